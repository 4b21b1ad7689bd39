#pragma once

// What the predefined symbols draw with: a square of side W placed at an
// anchor, with coordinates on a 100 x 100 grid over it, turned with the
// symbol's angle about the anchor, and the symbol's colours.

#include <span>
#include <vector>

#include "surface/color.h"
#include "surface/geometry.h"

class TMVSurface;

// A point of the 100 x 100 grid of a symbol's square.
struct TGridPoint {
  int16_t x;
  int16_t y;
};

// FColor draws, BColor fills the square unless transparent, Hole fills the
// openings inside a sign (the label's background colour on labels).
struct TSymbolColors {
  TColor Fore = clBlack;
  TColor Back = clWhite;
  TColor Hole = clWhite;
  bool Transparent = false;
};

class TSymbolCanvas {
 public:
  TSymbolCanvas(TMVSurface& surface, TPoint anchor, int32_t width, int angle, const TSymbolColors& colors);

  int32_t Width() const { return FWidth; }
  const TSymbolColors& Colors() const { return FColors; }
  // The label point of grid point (gx, gy), offset by (dx, dy) grid units.
  TPoint At(int gx, int gy) const;
  std::vector<TPoint> At(std::span<const TGridPoint> points, int dx = 0, int dy = 0) const;
  TRect Box(int left, int top, int right, int bottom) const;

  // A solid pen of the colour, width in grid units (0: one label unit).
  void Pen(TColor color, int gridWidth);
  void NoPen();
  void Brush(TColor color);
  void NoBrush();
  // BColor as brush, or none for a transparent symbol.
  void BackBrush();

  // The square filled with BColor unless the symbol is transparent.
  void Background();
  // The square outlined with FColor, pen width W / 20, over BColor.
  void OutlinedSquare();

  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int radius);
  void Ellipse(int left, int top, int right, int bottom);
  // The ellipse inscribed in the square shrunk by inset label units on every side.
  void InscribedEllipse(int32_t inset);
  // Counter-clockwise as seen, from the radial through start to the radial through end.
  void Pie(int left, int top, int right, int bottom, TGridPoint start, TGridPoint end);
  void Arc(int left, int top, int right, int bottom, TGridPoint start, TGridPoint end);
  void Line(int x1, int y1, int x2, int y2);
  // Separate line segments: points taken two by two.
  void Segments(std::span<const TGridPoint> points);
  void Polyline(std::span<const TGridPoint> points, int dx = 0, int dy = 0);
  void Polygon(std::span<const TGridPoint> points, int dx = 0, int dy = 0);
  // A closed Bézier path (start point, then three points per segment),
  // filled with the brush and stroked with the pen.
  void BezierShape(std::span<const TGridPoint> points, int dx = 0, int dy = 0);
  void Bezier(std::span<const TGridPoint> points);
  // Bold Arial text of height W / 4 with its top-left corner at the grid point.
  void Text(int gx, int gy, const QString& text);

 private:
  int32_t Scale(int grid) const;

  TMVSurface& FSurface;
  TPoint FAnchor;
  int32_t FWidth;
  int FAngle;
  TSymbolColors FColors;
  float FUnit;  // W / 100, single precision as the grid has always been scaled
};
