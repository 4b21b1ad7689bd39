/*
 * Renders a QR matrix as text for failure messages and as a picture that zxing-cpp decodes, and
 * turns the decoded bytes into a comparable string.
 */
#include "barcodes/qr/qr_test_support.h"

std::string MatrixText(const qr::TByteMatrix& m) {
  std::string text;
  for (int y = 0; y < m.Height(); ++y) {
    for (int x = 0; x < m.Width(); ++x) {
      const uint8_t v = m.Get(x, y);
      // Any value that is neither dark nor light prints as '?', which exposes modules the encoder
      // never set.
      text += v == qr::TByteMatrix::kDark ? '#' : v == qr::TByteMatrix::kLight ? '.' : '?';
    }
    text += '\n';
  }
  return text;
}

TDecoded DecodeSymbol(const qr::TQRCode& code, int scale, bool pure) {
  const qr::TByteMatrix& m = code.Matrix;
  // Only modules equal to kDark are drawn black, inside a quiet zone four modules wide.
  const QImage image = MatrixImage(
      m.Width(), m.Height(), [&m](int x, int y) { return m.Get(x, y) == qr::TByteMatrix::kDark; }, scale, 4);
  return DecodeImage(image, ZXing::BarcodeFormat::QRCode, pure);
}

std::string AsString(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
