#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {

// MSI writes each digit as its four bits, most significant first: a 0 bit is
// a narrow bar and a wide space, a 1 bit a wide bar and a narrow space.
std::string MsiPattern(std::string_view digits) {
  std::string out;
  out.reserve(8 * digits.size() + 5);
  AppendTwoWidth(out, "10", kNarrowW1WideW3);
  for (const char c : digits) {
    const int d = DigitValue(c);
    for (int bit = 3; bit >= 0 && d >= 0; --bit) AppendTwoWidth(out, (d >> bit) & 1 ? "10" : "01", kNarrowW1WideW3);
  }
  AppendTwoWidth(out, "010", kNarrowW1WideW3);
  return out;
}

}  // namespace linear
