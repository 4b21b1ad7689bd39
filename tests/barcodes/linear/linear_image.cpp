/*
 * Draws a linear pattern into an 8-bit grey picture the way the barcode element fills its bars,
 * and reads such pictures back with zxing-cpp. LinearImage walks the pattern once, advancing a
 * position in internal units by each code's width and blackening only bar codes, with ToPixel
 * mapping each edge to a pixel; ReadLinear hands the picture's bytes to ZXing::ReadBarcode.
 * PatternModules and PatternHeights turn a pattern into strings to compare with published
 * examples.
 */
#include "barcodes/linear/linear_image.h"

#include <ZXing/ReadBarcode.h>

#include "common/arith.h"

namespace {
// MulDiv rounds halves away from zero, so 305 units at 10 per pixel land on pixel 31.
int ToPixel(int32_t units, int unitsPerPixel) { return MulDiv(units, 1, unitsPerPixel); }
}  // namespace

QImage LinearImage(std::string_view pattern, const TBarWidths& widths, int unitsPerPixel,
                   const TBarGeometry& geometry) {
  const int32_t width = PatternWidth(pattern, widths, geometry.LeftMargin);
  // Defaults give 1000 + 225 = 1225, so guard bars end at pixel 123 of the 130-pixel height.
  const int32_t guardBottom = geometry.BHeight + MulDiv(geometry.FontHeight, 3, 4);
  QImage image(ToPixel(width, unitsPerPixel), ToPixel(geometry.BHeight + geometry.FontHeight, unitsPerPixel),
               QImage::Format_Grayscale8);
  image.fill(255);
  int32_t x = geometry.LeftMargin;
  for (const char code : pattern) {
    const int32_t w = CodeWidth(code, widths);
    int32_t top = 0;
    int32_t bottom = geometry.BHeight;
    switch (CodeKind(code)) {
      case TBarKind::bkGuardBar:
        bottom = guardBottom;
        break;
      case TBarKind::bkShortBar:
        // Short bars keep the lower 2/5: with BHeight 1000 they run from 600 to 1000.
        top = geometry.BHeight - geometry.BHeight * 2 / 5;
        break;
      case TBarKind::bkBar:
        break;
      default:
        // Spaces and other codes get an empty row range and only advance x.
        bottom = top;
    }
    // Right and bottom edges excluded, as the surface fills rectangles.
    const int left = ToPixel(x, unitsPerPixel);
    // A 30-unit bar at x = 300 with 10 units per pixel gives left 30 and right ToPixel(329) = 33,
    // so std::fill blackens pixels 30 to 32.
    const int right = ToPixel(x + w - 1, unitsPerPixel);
    for (int y = ToPixel(top, unitsPerPixel); y < ToPixel(bottom, unitsPerPixel); ++y)
      std::fill(image.scanLine(y) + left, image.scanLine(y) + right, uchar{0});
    x += w;
  }
  return image;
}

TLinearRead ReadLinear(const QImage& image, const ZXing::DecodeHints& hints) {
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(gray.bytesPerLine()));
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  TLinearRead read;
  read.Ok = r.isValid();
  if (!read.Ok) return read;
  read.Text = r.text();
  read.Format = r.format();
  read.SymbologyIdentifier = r.symbologyIdentifier();
  return read;
}

std::string PatternModules(std::string_view pattern, const TBarWidths& widths) {
  std::string modules;
  for (const char code : pattern) {
    const TBarKind kind = CodeKind(code);
    if (kind == TBarKind::bkNone) continue;
    modules.append(CodeWidth(code, widths), kind == TBarKind::bkSpace ? '0' : '1');
  }
  return modules;
}

std::string PatternHeights(std::string_view pattern) {
  std::string heights;
  for (const char code : pattern) {
    if (CodeKind(code) == TBarKind::bkBar) heights += '|';
    if (CodeKind(code) == TBarKind::bkShortBar) heights += '.';
  }
  return heights;
}
