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

std::array<TMatrixUtil::TCell, 30> TMatrixUtil::FormatInformationCells(int size) {
  std::array<TCell, 30> cells{};
  const auto cell = [](int x, int y) { return TCell{static_cast<uint8_t>(x), static_cast<uint8_t>(y)}; };
  for (int i = 0; i < 15; ++i) {
    // First copy around the top-left finder, skipping the timing patterns;
    // the second split between the other two finders.
    cells[static_cast<size_t>(i)] = i < 6 ? cell(8, i) : i < 8 ? cell(8, i + 1) : i == 8 ? cell(7, 8) : cell(14 - i, 8);
    cells[15 + static_cast<size_t>(i)] = i < 8 ? cell(size - 1 - i, 8) : cell(8, size - 15 + i);
  }
  return cells;
}

void TMatrixUtil::EmbedFormatInformation(int bits, TByteMatrix& m) {
  const std::array<TCell, 30> cells = FormatInformationCells(m.Width());
  for (size_t i = 0; i < cells.size(); ++i) m.Set(cells[i].X, cells[i].Y, static_cast<uint8_t>((bits >> (i % 15)) & 1));
}

}  // namespace qr
