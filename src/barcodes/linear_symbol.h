#pragma once

// The drawing of a linear barcode from its element-code pattern: background,
// full, guard and short bars, and the human-readable line below them. The
// barcode element draws through it, and so does the poly-text in barcode
// mode with its own geometry and text.

#include <QString>
#include <cstdint>
#include <string_view>

#include "barcodes/encoders/linear/bar_types.h"
#include "surface/color.h"
#include "surface/geometry.h"

class TMVSurface;

// Lengths in 1/100 mm.
struct TLinearSymbol {
  TMVBar CodeType = TMVBar::CODE39;
  int32_t BarWidth = 30;     // module
  int32_t Factor = 300;      // wide-to-narrow ratio x 100, already clamped
  int32_t BHeight = 1000;    // bar height
  int32_t LeftMargin = 300;  // quiet zone on each side
  int32_t TopMargin = 0;     // space above the bars
  bool ShowNumber = true;
  int32_t Distance = 0;  // extra space after each character of the text
  QString FontName = QStringLiteral("Arial");
  int32_t FontHeight = 300;
  TColor Color = clBlack;
  TColor BackColor = clWhite;
  bool Transparent = true;
  int Angle = 0;
};

// Width (quiet zones included) and height (text included) before turning.
TSize LinearSymbolSize(const TLinearSymbol& symbol, std::string_view pattern);

// Draws the symbol with its top-left at xy (target coordinates), turned
// about xy by the angle; text is the human-readable line.
void DrawLinearSymbol(TMVSurface& surface, TPoint xy, const TLinearSymbol& symbol, std::string_view pattern,
                      const QString& text);
