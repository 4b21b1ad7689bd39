/*
 * Helpers for the PDF417 tests: draw a symbol matrix as an image, read it back with zxing-cpp,
 * check that codewords form a Reed-Solomon codeword over GF(929), and print a symbol for failure
 * messages.
 */
#include "barcodes/pdf417/pdf417_test_support.h"

#include <sstream>

QImage Pdf417Image(const TPdf417Matrix& matrix) {
  constexpr int kRowHeight = 3;
  // Image row y maps to matrix row y / 3, so each module row is drawn three pixels high.
  return MatrixImage(
      matrix.Width, matrix.Height * kRowHeight, [&](int x, int y) { return matrix.Dark(x, y / kRowHeight); }, 2, 4);
}

TDecoded DecodePdf417(const TPdf417Symbol& symbol) {
  return DecodeImage(Pdf417Image(symbol.Matrix), ZXing::BarcodeFormat::PDF417);
}

// Horner evaluation mod 929 with the first codeword as the highest power; every value and product
// stays well inside int.
bool VanishesAtTheRoots(const std::vector<uint16_t>& codewords, int k) {
  int root = 1;
  for (int i = 1; i <= k; ++i) {
    // Powers of 3 mod 929: 3, 9, 27, ... for i = 1 to k.
    root = root * 3 % 929;
    int value = 0;
    for (const uint16_t c : codewords) value = (value * root + c) % 929;
    // A single nonzero value at any root fails the whole check.
    if (value != 0) return false;
  }
  return true;
}

std::string Describe(const TPdf417Symbol& symbol) {
  std::ostringstream s;
  s << symbol.Rows << " rows x " << symbol.Columns << " columns, level " << symbol.ErrorLevel << ", used "
    << symbol.UsedCodewords << ", codewords:";
  // All codewords, including pads and error correction, in symbol order.
  for (const uint16_t c : symbol.Codewords) s << ' ' << c;
  return s.str();
}
