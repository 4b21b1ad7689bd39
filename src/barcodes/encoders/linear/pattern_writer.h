#pragma once

// Writing symbol characters into element codes, shared by the symbology
// builders.

#include <string>
#include <string_view>

namespace linear {

// Module widths "1"-"4", alternating bar and space: a space of k modules is
// code k - 1, a bar code k + 4.
void AppendModules(std::string& out, std::string_view widths, bool barFirst);
inline void AppendModules(std::string& out, std::string_view widths) { AppendModules(out, widths, true); }

// The codes a two-width symbology draws its narrow and wide elements with.
struct TTwoWidths {
  char NarrowBar, WideBar, NarrowSpace, WideSpace;
};
inline constexpr TTwoWidths kNarrowW0WideW1{'5', '6', '0', '1'};
inline constexpr TTwoWidths kNarrowW1WideW3{'6', '8', '1', '3'};

// Narrow/wide flags "0"/"1", alternating bar and space, bar first.
void AppendTwoWidth(std::string& out, std::string_view flags, const TTwoWidths& codes);

// 0-9 for a digit, -1 for anything else.
constexpr int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }
bool AllDigits(std::string_view text);

}  // namespace linear
