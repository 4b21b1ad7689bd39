#include "barcodes/encoders/qr/matrix_util.h"

namespace qr {
namespace {

// Remainder of value * x^degree divided by the generator polynomial of that
// degree: the BCH check of ISO/IEC 18004 Annex C (format) and D (version).
int BchRemainder(int value, int degree, int generator) {
  int rem = value << degree;
  for (int shift = 30; shift >= degree; --shift)
    if (rem & (1 << shift)) rem ^= generator << (shift - degree);
  return rem;
}

// Format bits are masked so that no combination is all light.
constexpr int kFormatMask = 0b101010000010010;

}  // namespace

int TMatrixUtil::FormatInformation(TErrorCorrectionLevel level, int maskPattern) {
  const int data = level.Bits() << 3 | maskPattern;
  return ((data << 10) | BchRemainder(data, 10, 0b10100110111)) ^ kFormatMask;
}

int TMatrixUtil::VersionInformation(int version) { return version << 12 | BchRemainder(version, 12, 0b1111100100101); }

void TMatrixUtil::EmbedFormatInformation(int bits, TByteMatrix& m) {
  const int size = m.Width();
  const auto bit = [bits](int i) { return static_cast<uint8_t>((bits >> i) & 1); };
  // First copy around the top-left finder, skipping the timing patterns.
  for (int i = 0; i <= 5; ++i) m.Set(8, i, bit(i));
  m.Set(8, 7, bit(6));
  m.Set(8, 8, bit(7));
  m.Set(7, 8, bit(8));
  for (int i = 9; i < 15; ++i) m.Set(14 - i, 8, bit(i));
  // Second copy split between the other two finders.
  for (int i = 0; i < 8; ++i) m.Set(size - 1 - i, 8, bit(i));
  for (int i = 8; i < 15; ++i) m.Set(8, size - 15 + i, bit(i));
}

}  // namespace qr
