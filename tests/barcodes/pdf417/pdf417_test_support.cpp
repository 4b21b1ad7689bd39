#include "barcodes/pdf417/pdf417_test_support.h"

#include <sstream>

QImage Pdf417Image(const TPdf417Matrix& matrix) {
  constexpr int kRowHeight = 3;
  return MatrixImage(
      matrix.Width, matrix.Height * kRowHeight, [&](int x, int y) { return matrix.Dark(x, y / kRowHeight); }, 2, 4);
}

TDecoded DecodePdf417(const TPdf417Symbol& symbol) {
  return DecodeImage(Pdf417Image(symbol.Matrix), ZXing::BarcodeFormat::PDF417);
}

std::string Describe(const TPdf417Symbol& symbol) {
  std::ostringstream s;
  s << symbol.Rows << " rows x " << symbol.Columns << " columns, level " << symbol.ErrorLevel << ", used "
    << symbol.UsedCodewords << ", codewords:";
  for (const uint16_t c : symbol.Codewords) s << ' ' << c;
  return s.str();
}
