#pragma once

// Drawing of bars and modules turned by a right angle about the element's
// anchor: 90 degrees is a quarter turn counter-clockwise on the page. The
// four code elements and the poly-text in barcode mode draw through this.

#include <cstdint>
#include <functional>
#include <vector>

#include "surface/drawing_tools.h"
#include "surface/geometry.h"

class TMVSurface;

// Coordinates are kept within 100 m either way, the longest length a label
// file holds, so that turning and adding offsets never leaves 32 bits and a
// size computed in drawing is stored as it is read back, whatever a damaged
// file holds.
int32_t Coord(int64_t v);
// p moved by po, both as stored in a label.
TPoint Offset(TPoint p, TPoint po);

class TTurn {
 public:
  TTurn(TPoint anchor, int angle);

  TPoint Anchor() const { return FAnchor; }
  // Bars and modules are drawn at 0, 90, 180 and 270 degrees only.
  bool RightAngle() const;
  TPoint Point(int64_t x, int64_t y) const;
  // The rectangle left..right x top..bottom turned and normalised.
  TRect Rect(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
  // Fills the turned rectangle with the surface's brush, right and bottom
  // edges excluded; nothing at other angles.
  void Fill(TMVSurface& surface, int64_t left, int64_t top, int64_t right, int64_t bottom) const;
  void Line(TMVSurface& surface, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;

 private:
  TPoint FAnchor;
  int FAngle;
};

// Turned rectangles gathered and filled together with the surface's brush:
// one fill per symbol instead of one per bar or module.
class TTurnedFills {
 public:
  explicit TTurnedFills(const TTurn& turn) : FTurn(turn) {}
  // As TTurn::Fill, once Fill runs.
  void Add(int64_t left, int64_t top, int64_t right, int64_t bottom);
  void Fill(TMVSurface& surface);

 private:
  const TTurn& FTurn;
  std::vector<TRect> FRects;
};

// A grid of modules, dark or light, addressed (column, row).
struct TModuleGrid {
  int Cols = 0;
  int Rows = 0;
  std::function<bool(int col, int row)> Dark;
};

// Fills every run of dark modules of a row as one rectangle, so that
// neighbouring modules leave no seam, and the same run on the rows below
// as part of it; origin is the top-left of module (0, 0).
void DrawModules(TMVSurface& surface, const TTurn& turn, TPoint origin, int32_t moduleWidth, int32_t moduleHeight,
                 const TModuleGrid& grid);

// The invalid-data mark: a white box with both diagonals in the pen, and
// its outline too when outline is set.
void DrawInvalidMark(TMVSurface& surface, const TRect& box, const TMVPen& pen, bool outline);
