#include <array>

#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

constexpr std::string_view kCodabarChars = "0123456789-$:/.+ABCD";
// Data characters: everything but the start/stop letters.
constexpr std::string_view kCodabarData = kCodabarChars.substr(0, 16);

// Codabar character patterns, bar/space alternating from a bar, 1 = wide
// (Codabar character set table), in the order of kCodabarChars.
constexpr std::array<std::string_view, 20> kCodabarPatterns = {
    "0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001", "0100100", "0110000", "1001000",
    "0001100", "0011000", "1000101", "1010001", "1010100", "0010101", "0011010", "0101001", "0001011", "0001110",
};
static_assert(kCodabarChars.size() == kCodabarPatterns.size());

void AppendCharacter(std::string& out, char c) {
  AppendTwoWidth(out, kCodabarPatterns[kCodabarChars.find(c)], kNarrowW0WideW1);
}

}  // namespace

bool IsCodabarData(char c) { return kCodabarData.find(c) != std::string_view::npos; }

std::string CodabarPattern(std::string_view text) {
  std::string out;
  out.reserve(8 * (text.size() + 2));
  AppendCharacter(out, 'A');
  out += '0';
  for (const char c : text) {
    if (!IsCodabarData(c)) continue;
    AppendCharacter(out, c);
    out += '0';
  }
  AppendCharacter(out, 'B');
  return out;
}

}  // namespace linear
