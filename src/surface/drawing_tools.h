#pragma once

// Pen, brush and font settings of the drawing surface.

#include <QString>
#include <cstdint>

#include "surface/color.h"

// Ordinals are stored in label files.
enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenEnd : uint8_t { peRound, peSquare, peFlat };
enum class TPenJoin : uint8_t { pjRound, pjBevel, pjMiter };

struct TMVPen {
  TColor Color = clBlack;
  int32_t Width = 0;  // logical units; 0 is the thinnest line the device draws
  TPenStyle Style = TPenStyle::psSolid;
  TPenEnd End = TPenEnd::peRound;
  TPenJoin Join = TPenJoin::pjRound;
};

enum class TBrushStyle : uint8_t { bsSolid, bsClear };

// Which way a two-colour gradient runs across its rectangle: from the top
// edge down, from the left edge across, or from the rim of the inscribed
// circle in towards its centre.
enum class TGradientKind : uint8_t { gkDown, gkAcross, gkInward };

struct TMVBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TMVFont {
  QString Name = QStringLiteral("Arial");
  // > 0: cell height (ascent + descent) in logical units; < 0: character
  // height (cell height minus internal leading); 0: a default size.
  int32_t Height = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = clBlack;
  int32_t Escapement = 0;  // tenths of a degree, counter-clockwise
};

// Metrics of the selected font, logical units.
struct TTextMetric {
  int32_t Height = 0;  // cell height
  int32_t Ascent = 0;
  int32_t Descent = 0;
  int32_t InternalLeading = 0;
  int32_t ExternalLeading = 0;
  int32_t AveCharWidth = 0;
};
