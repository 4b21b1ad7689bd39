/*
 * Rotates points about an anchor: right angles by exact integer swaps, three angles by fixed
 * cosine and sine pairs, others by computed ones.
 */
#include "model/rotation.h"

#include <cmath>
#include <numbers>

namespace {
// Each of the four products is truncated toward zero separately before summing, so results can
// differ by one from rounding the sum.
TPoint Turn(TPoint p, TPoint a, double c, double s) {
  const double dx = p.x - a.x;
  const double dy = p.y - a.y;
  return {a.x + static_cast<int32_t>(std::trunc(dx * c)) - static_cast<int32_t>(std::trunc(dy * s)),
          a.y + static_cast<int32_t>(std::trunc(dx * s)) + static_cast<int32_t>(std::trunc(dy * c))};
}
}  // namespace

TPoint RotatePoint(TPoint p, TPoint a, int angle) {
  switch (angle) {
    case 0:
      return p;
    case 90:
      // E.g. anchor (0,0) and p (10,0) gives (0,-10), upwards on the label.
      return {a.x + (p.y - a.y), a.y - (p.x - a.x)};
    case 180:
      return {2 * a.x - p.x, 2 * a.y - p.y};
    case 270:
      return {a.x - (p.y - a.y), a.y + (p.x - a.x)};
    case 30:
      return Turn(p, a, 0.866025403784439, 0.5);
    case 45:
      return Turn(p, a, 0.707106781186548, 0.707106781186548);
    case 120:
      return Turn(p, a, -0.5, 0.866025403784439);
    default: {
      // Any other angle turns about the anchor the same way, not to the
      // label's corner.
      const double radians = angle * std::numbers::pi / 180.0;
      return Turn(p, a, std::cos(radians), std::sin(radians));
    }
  }
}

int32_t NormalAngle(int32_t degrees) { return (degrees % 360 + 360) % 360; }
