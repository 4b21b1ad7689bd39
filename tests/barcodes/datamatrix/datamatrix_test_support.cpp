/*
 * Draws an encoded matrix as an image for zxing-cpp to read back, and prints it as rows of text
 * when a round trip fails.
 */
#include "barcodes/datamatrix/datamatrix_test_support.h"

TDecoded DecodeDM(const TECC200Matrix& m) {
  const QImage image = MatrixImage(
      m.Cols, m.Rows, [&](int x, int y) { return m.Dark(y, x); }, 3, 4);
  return DecodeImage(image, ZXing::BarcodeFormat::DataMatrix);
}

std::string MatrixText(const TECC200Matrix& m) {
  std::string s = std::to_string(m.Rows) + " x " + std::to_string(m.Cols) + "\n";
  for (int r = 0; r < m.Rows; ++r) {
    for (int c = 0; c < m.Cols; ++c) s += m.Dark(r, c) ? '#' : '.';
    s += '\n';
  }
  return s;
}
