#pragma once

// The outline elements draw around their box: a rectangle, rounded or not,
// or an ellipse, with the pen kept inside the figure.

#include <cstdint>

#include "surface/color.h"
#include "surface/drawing_tools.h"
#include "surface/geometry.h"

class TMVSurface;

struct TMVOutline {
  TColor Color = clBlack;
  int32_t Width = 0;
  // At width 0 the thinnest line of the device instead of no line.
  bool HairlineAtZero = false;
  TMVBrush Brush{clWhite, TBrushStyle::bsClear};
  int32_t Radius = 0;  // corner ellipse width and height; 0 = square corners
  bool Ellipse = false;
  // The box's right and bottom edges are part of the figure.
  bool FarEdges = true;
};

// `box` in target coordinates; an ellipse fills exactly the box.
void DrawOutline(TMVSurface& surface, const TRect& box, const TMVOutline& outline);
