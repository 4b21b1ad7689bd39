/*
 * Clip regions held as Qt painter paths; every operation builds and returns a new region and
 * leaves its operands unchanged.
 */
#include "surface/region.h"

TMVRegion TMVRegion::Rect(const TRect& r) {
  TMVRegion region;
  region.FPath.addRect(r.Left, r.Top, r.Width(), r.Height());
  return region;
}

TMVRegion TMVRegion::Elliptic(const TRect& r) {
  TMVRegion region;
  region.FPath.addEllipse(r.Left, r.Top, r.Width(), r.Height());
  return region;
}

TMVRegion TMVRegion::United(const TMVRegion& other) const {
  TMVRegion region;
  region.FPath = FPath.united(other.FPath);
  return region;
}

TMVRegion TMVRegion::Offset(int32_t dx, int32_t dy) const {
  TMVRegion region;
  region.FPath = FPath.translated(dx, dy);
  return region;
}

// Tests the pixel's centre (x + 0.5, y + 0.5), so with a path rectangle from 0 to 10, pixel 9 is
// inside and pixel 10 is outside.
bool TMVRegion::Contains(TPoint p) const { return FPath.contains(QPointF(p.x + 0.5, p.y + 0.5)); }
