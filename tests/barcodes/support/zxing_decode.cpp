/*
 * Reads barcodes back with zxing-cpp. The format overload fills hints (try harder, try rotate,
 * pure as asked) and hands them to the hints overload. That overload converts the picture to 8-bit
 * gray, reads it and copies the result fields into TDecoded. MatrixImage and PatternImage draw the
 * white pictures with black modules or bars that these readers take.
 */
#include "barcodes/support/zxing_decode.h"

#include <ZXing/ReadBarcode.h>

TDecoded DecodeImage(const QImage& image, ZXing::BarcodeFormats formats, bool pure) {
  ZXing::DecodeHints hints;
  hints.setFormats(formats);
  hints.setTryHarder(true);
  hints.setTryRotate(true);
  hints.setIsPure(pure);
  return DecodeImage(image, hints);
}

TDecoded DecodeImage(const QImage& image, const ZXing::DecodeHints& hints) {
  // The ImageView points into `gray`'s pixels rather than owning them, so `gray` must outlive
  // ReadBarcode. The stride is passed separately because Qt scan lines can be padded.
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(gray.bytesPerLine()));
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  TDecoded d;
  d.Ok = r.isValid();
  // On failure, only Ok is meaningful; every other field keeps its default.
  if (!d.Ok) return d;
  d.Text = r.text();
  d.Bytes.assign(r.bytes().begin(), r.bytes().end());
  d.Format = r.format();
  d.SymbologyIdentifier = r.symbologyIdentifier();
  d.EcLevel = r.ecLevel();
  return d;
}

QImage MatrixImage(int width, int height, const std::function<bool(int, int)>& dark, int scale, int quiet) {
  // A 21 by 21 matrix at scale 2 with a quiet zone of 4 gives (21 + 8) * 2 = 58 pixels on each
  // side.
  QImage image((width + 2 * quiet) * scale, (height + 2 * quiet) * scale, QImage::Format_Grayscale8);
  image.fill(255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (dark(x, y))
        for (int dy = 0; dy < scale; ++dy) {
          uchar* line = image.scanLine((y + quiet) * scale + dy);
          for (int dx = 0; dx < scale; ++dx) line[(x + quiet) * scale + dx] = 0;
        }
  return image;
}

QImage PatternImage(const std::string& widths, int scale, int height, int quiet) {
  int modules = 0;
  // Each character is one digit counting modules, so "2112" spans 6 modules.
  for (const char c : widths) modules += c - '0';
  QImage image((modules + 2 * quiet) * scale, height, QImage::Format_Grayscale8);
  image.fill(255);
  int x = quiet * scale;
  // Widths alternate bar and space, bars first. Spaces are simply skipped because the fill already
  // made them white.
  bool bar = true;
  for (const char c : widths) {
    const int w = (c - '0') * scale;
    if (bar)
      for (int y = 0; y < height; ++y) std::fill_n(image.scanLine(y) + x, w, uchar{0});
    x += w;
    bar = !bar;
  }
  return image;
}
