#pragma once

// The backslash escapes a text segment may hold: "\\", "\ddd" (a character
// by its decimal code), "\Xhh" (by its hexadecimal code), "\Cddd" (a codeword
// of its own) and "\Gdddddd" (an extended channel interpretation).

#include <cstddef>
#include <string_view>

enum class TEscapeKind { None, Character, Codeword, Eci, Malformed };

struct TTextEscape {
  TEscapeKind Kind = TEscapeKind::None;
  int Value = 0;
  size_t Length = 0;  // characters of the text it takes, the backslash included
};

// The escape starting at text[pos]; Kind None when that character is not a
// backslash or the backslash is an ordinary character.
TTextEscape ReadEscape(std::string_view text, size_t pos);
