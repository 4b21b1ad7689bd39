#include <array>

#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Full (1) and half (0) bars of each digit (POSTNET digit table).
constexpr std::array<std::string_view, 10> kPostnet = {"11000", "00011", "00101", "00110", "01001",
                                                       "01010", "01100", "10001", "10010", "10100"};

}  // namespace

// Frame bar, five bars per digit and the closing frame bar, each bar followed
// by a space.
std::string PostnetPattern(std::string_view digits) {
  std::string out = "51";
  out.reserve(10 * digits.size() + 3);
  for (const char c : digits) {
    if (DigitValue(c) < 0) continue;
    for (const char bar : kPostnet[DigitValue(c)]) out += bar == '1' ? "51" : "A1";
  }
  return out + "5";
}

}  // namespace linear
