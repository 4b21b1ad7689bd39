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

// How much of the text its lines could hold.
struct TMVLinesFit {
  int Words = 0;
  int DroppedWords = 0;  // left over when the frame ran out of lines
  int32_t Overflow = 0;  // how far the widest line runs past its bounds
};

// Draws text with the surface's current font, top-left reference point.
TMVLinesFit DrawParagraphLines(TMVSurface& surface, const QString& text, const TMVLineFrame& frame);
