#pragma once

// Reads barcodes back from pictures with zxing-cpp, the independent decoder
// every barcode test trusts over our own expectations.

#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

struct TDecoded {
  bool Ok = false;
  std::string Text;            // UTF-8 as the decoder interprets the content
  std::vector<uint8_t> Bytes;  // the raw content bytes
  ZXing::BarcodeFormat Format = ZXing::BarcodeFormat::None;
  std::string SymbologyIdentifier;  // e.g. "]C1" for GS1-128
  std::string EcLevel;
};

TDecoded DecodeImage(const QImage& image, ZXing::BarcodeFormats formats, bool pure = false);
// With hints of the caller's own (Code 39 full ASCII, check characters).
TDecoded DecodeImage(const QImage& image, const ZXing::DecodeHints& hints);

// A picture of a module matrix: black where dark(x, y), `scale` pixels per
// module, a white quiet zone of `quiet` modules on every side.
QImage MatrixImage(int width, int height, const std::function<bool(int x, int y)>& dark, int scale = 4, int quiet = 4);

// A picture of a linear pattern given as module widths bars-first
// ("2112..."), `scale` pixels per module, `height` pixels tall, quiet zone of
// `quiet` modules left and right.
QImage PatternImage(const std::string& widths, int scale = 3, int height = 80, int quiet = 12);
