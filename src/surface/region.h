#pragma once

// A clip region in logical units: rectangles and ellipses, and their unions.

#include <QPainterPath>

#include "surface/geometry.h"

class TMVRegion {
 public:
  static TMVRegion Rect(const TRect& r);
  static TMVRegion Elliptic(const TRect& r);

  TMVRegion United(const TMVRegion& other) const;
  TMVRegion Offset(int32_t dx, int32_t dy) const;
  bool Contains(TPoint p) const;
  bool IsEmpty() const { return FPath.isEmpty(); }
  const QPainterPath& Path() const { return FPath; }

 private:
  QPainterPath FPath;
};
