/*
 * Builds a Code 39 narrow/wide pattern from the start character "*", each known character and the
 * stop "*". A narrow '0' gap follows the start and every data character, but not the stop.
 * Mod43Char gives the modulo 43 check character from the same character values.
 */
#include <algorithm>
#include <array>

#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Code 39 character set in check-value order (0-42).
constexpr std::string_view kCode39Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Code 39 character patterns, bar/space alternating from a bar, 1 = wide
// (Code 39 character set table), in the order of kCode39Chars.
constexpr std::array<std::string_view, 43> kCode39Patterns = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101", "100100100",
    "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000", "000001101", "100001100",
    "001001100", "000011100", "100000011", "001000011", "101000010", "000010011", "100010010", "001010010", "000000111",
    "100000110", "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000", "011010000",
    "010000101", "110000100", "011000100", "010101000", "010100010", "010001010", "000101010",
};
// Code39Value's index selects the pattern, so both tables must stay the same length and order.
static_assert(kCode39Chars.size() == kCode39Patterns.size());

// Start and stop character "*".
constexpr std::string_view kStartStop = "010010100";

}  // namespace

int Code39Value(char c) {
  const size_t i = kCode39Chars.find(c);
  // Returns -1 for any character outside the 43-character set, lowercase letters included.
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

char Mod43Char(std::string_view text) {
  int sum = 0;
  // Unknown characters add 0. For "AB" the sum is 10 + 11 = 21, which gives 'L'.
  for (const char c : text) sum = (sum + std::max(Code39Value(c), 0)) % 43;
  return kCode39Chars[sum];
}

std::string Code39Pattern(std::string_view text) {
  std::string out;
  out.reserve(10 * (text.size() + 2));
  AppendTwoWidth(out, kStartStop, kNarrowW0WideW1);
  out += '0';
  for (const char c : text) {
    const int v = Code39Value(c);
    // Characters outside the set are dropped silently, with no gap left for them.
    if (v < 0) continue;
    AppendTwoWidth(out, kCode39Patterns[v], kNarrowW0WideW1);
    out += '0';
  }
  AppendTwoWidth(out, kStartStop, kNarrowW0WideW1);
  return out;
}

}  // namespace linear
