#pragma once

// Word layout of a paragraph: words filled into lines that fit the frame
// (or the chord of a round label's circle), aligned, justified, cut at the
// bottom, and turned with the paragraph.

#include <QString>
#include <optional>

#include "model/model_types.h"
#include "surface/geometry.h"

class TMVSurface;

struct TMVCircle {
  TPoint Centre;
  double Radius = 0;
};

struct TMVLineFrame {
  TRect Box;               // lines are laid out inside, unturned
  int32_t LineHeight = 0;  // also the pitch between lines
  TTextFormat Alignment = TTextFormat::tfLeft;
  int32_t Angle = 0;  // each line's origin is turned about Turn
  TPoint Turn;
  std::optional<TMVCircle> Round;  // in the unturned frame's coordinates
};

// Draws text with the surface's current font, top-left reference point.
void DrawParagraphLines(TMVSurface& surface, const QString& text, const TMVLineFrame& frame);
