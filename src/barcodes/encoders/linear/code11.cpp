#include <array>

#include "barcodes/encoders/linear/check_digits.h"
#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

constexpr std::string_view kCode11Chars = "0123456789-";

// Code 11 character patterns, bar/space alternating from a bar, 1 = wide
// (Code 11 character set table), in the order of kCode11Chars.
constexpr std::array<std::string_view, 11> kCode11Patterns = {
    "00001", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "10000", "00100",
};
static_assert(kCode11Chars.size() == kCode11Patterns.size());

constexpr std::string_view kStartStop = "00110";

// Symbols of ten or more characters carry the second check character K.
constexpr size_t kLengthForK = 10;

}  // namespace

bool IsCode11Data(char c) { return kCode11Chars.find(c) != std::string_view::npos; }

std::string Code11WithCheck(std::string_view text) {
  std::string out(text);
  out += Code11Check(out, 10);
  if (text.size() >= kLengthForK) out += Code11Check(out, 9);
  return out;
}

std::string Code11Pattern(std::string_view text) {
  std::string out;
  out.reserve(6 * (text.size() + 2));
  AppendTwoWidth(out, kStartStop, kNarrowW1WideW3);
  out += '1';
  for (const char c : text) {
    if (!IsCode11Data(c)) continue;
    AppendTwoWidth(out, kCode11Patterns[kCode11Chars.find(c)], kNarrowW1WideW3);
    out += '1';
  }
  AppendTwoWidth(out, kStartStop, kNarrowW1WideW3);
  return out;
}

}  // namespace linear
