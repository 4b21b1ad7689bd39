#pragma once

// Linear symbols drawn the way the barcode element draws them, and read back
// with zxing-cpp.

#include <ZXing/DecodeHints.h>

#include <QImage>
#include <string>
#include <string_view>

#include "barcodes/encoders/linear/element_codes.h"

// The element's default geometry in internal units (1/100 mm).
struct TBarGeometry {
  int32_t LeftMargin = 300;
  int32_t BHeight = 1000;
  int32_t FontHeight = 300;
};

// A white picture of the pattern at angle 0, one pixel per unitsPerPixel
// internal units: full bars over BHeight, guard bars 3/4 of FontHeight
// longer, short bars the lower 2/5; every bar one unit narrower than its width.
QImage LinearImage(std::string_view pattern, const TBarWidths& widths, int unitsPerPixel = 10,
                   const TBarGeometry& geometry = {});

struct TLinearRead {
  bool Ok = false;
  std::string Text;
  ZXing::BarcodeFormat Format = ZXing::BarcodeFormat::None;
  std::string SymbologyIdentifier;
};

TLinearRead ReadLinear(const QImage& image, const ZXing::DecodeHints& hints);

// The pattern as its modules, "1" for bar and "0" for space units, with the
// given widths; POSTNET bars as "|" (full) and "." (short), spaces left out.
std::string PatternModules(std::string_view pattern, const TBarWidths& widths);
std::string PatternHeights(std::string_view pattern);
