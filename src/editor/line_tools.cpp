/*
 * Each line tool is solved for one orientation only. The other orientation is reached through T,
 * which swaps x and y in points, lines and rectangles: the case is swapped, solved and swapped
 * back. Each public function checks the orientations first and returns its input unchanged for any
 * pair it does not handle. Ends are taken as ordered, with P1 before P2.
 */
#include "editor/line_tools.h"

#include <utility>

namespace {
// A single point is neither vertical nor horizontal, so zero-length lines are left alone.
bool Vertical(const TMVPoints& l) { return l.P1.x == l.P2.x && l.P1.y != l.P2.y; }
bool Horizontal(const TMVPoints& l) { return l.P1.y == l.P2.y && l.P1.x != l.P2.x; }

// Every rule is written for one orientation; the other is the same with x
// and y exchanged.
TPoint T(TPoint p) { return {p.y, p.x}; }
TMVPoints T(const TMVPoints& l) { return {T(l.P1), T(l.P2)}; }
TRect T(const TRect& r) { return {r.Top, r.Left, r.Bottom, r.Right}; }

// Reference horizontal at y = r.y, target vertical.
TMVPoints ExtendVertical(TMVPoints t, const TMVPoints& r) {
  const int32_t y = r.P1.y;
  // Nothing changes when the reference does not span the target's x, or when it already crosses
  // the target strictly inside. Otherwise the nearer end moves onto y. For example, a target at x
  // 5 over y 10..20 with a reference at y 30 over x 0..10 gets P2.y of 30.
  if (t.P1.x < r.P1.x || t.P1.x > r.P2.x || (t.P1.y < y && y < t.P2.y)) return t;
  if (t.P2.y < y) t.P2.y = y;
  if (y < t.P1.y) t.P1.y = y;
  return t;
}

// Target vertical within the rectangle's x range.
TMVPoints ExtendVerticalToRect(TMVPoints t, const TRect& r) {
  if (t.P1.x < r.Left || t.P1.x > r.Right) return t;
  int32_t& y1 = t.P1.y;
  int32_t& y2 = t.P2.y;
  // A line starting above the rectangle reaches the top side, or the bottom side if it ends
  // inside. A line starting inside comes to span at least top to bottom. A line starting below has
  // its upper end moved up to the bottom side.
  if (y1 < r.Top) {
    if (y2 < r.Top)
      y2 = r.Top;
    else if (y2 < r.Bottom)
      y2 = r.Bottom;
  } else if (y1 <= r.Bottom) {
    if (y2 < r.Bottom) y2 = r.Bottom;
    y1 = r.Top;
  } else {
    y1 = r.Bottom;
  }
  return t;
}

// Reference vertical at x = r.x, target horizontal.
TMVPoints TrimHorizontal(TMVPoints t, const TMVPoints& r, TPoint click) {
  const int32_t x = r.P1.x;
  // Only a target crossed strictly inside, at a y within the reference's span, is cut. The end on
  // the click's side moves to x: a line over x 0..10 cut at x 6 and clicked at x 3 becomes 6..10.
  if (!(t.P1.x < x && x < t.P2.x) || t.P1.y < r.P1.y || t.P1.y > r.P2.y) return t;
  if (click.x < x)
    t.P1.x = x;
  else
    t.P2.x = x;
  return t;
}

// Clips the parts of a vertical target outside the rectangle's y range. A line wholly above,
// wholly below or already inside is left as it is.
TMVPoints TrimVerticalToRect(TMVPoints t, const TRect& r) {
  if (t.P1.x < r.Left || t.P1.x > r.Right) return t;
  int32_t& y1 = t.P1.y;
  int32_t& y2 = t.P2.y;
  if (y1 < r.Top && y2 > r.Bottom) {
    y1 = r.Top;
    y2 = r.Bottom;
  } else if (y1 < r.Top && y2 > r.Top && y2 <= r.Bottom) {
    y1 = r.Top;
  } else if (y1 >= r.Top && y1 < r.Bottom && y2 > r.Bottom) {
    y2 = r.Bottom;
  }
  return t;
}

// Brings one end of the range lo..hi to v: outside it grows, strictly
// inside the end on the side away from `side` is cut.
void Meet(int32_t& lo, int32_t& hi, int32_t v, int32_t side) {
  // For the range 0..10: a v of 4 with side 8 gives 4..10, and with side 2 gives 0..4. A v of 15
  // gives 0..15, and a v of 0 or 10 leaves the range as it is.
  if (v < lo)
    lo = v;
  else if (v > hi)
    hi = v;
  else if (v > lo && v < hi)
    (v < side ? lo : hi) = v;
}
}  // namespace

TMVPoints ExtendToLine(TMVPoints target, TMVPoints reference) {
  if (Horizontal(reference) && Vertical(target)) return ExtendVertical(target, reference);
  if (Vertical(reference) && Horizontal(target)) return T(ExtendVertical(T(target), T(reference)));
  return target;
}

TMVPoints ExtendToRect(TMVPoints target, const TRect& reference) {
  if (Vertical(target)) return ExtendVerticalToRect(target, reference);
  if (Horizontal(target)) return T(ExtendVerticalToRect(T(target), T(reference)));
  return target;
}

TMVPoints TrimAtLine(TMVPoints target, TMVPoints reference, TPoint click) {
  if (Vertical(reference) && Horizontal(target)) return TrimHorizontal(target, reference, click);
  if (Horizontal(reference) && Vertical(target)) return T(TrimHorizontal(T(target), T(reference), T(click)));
  return target;
}

TMVPoints TrimToRect(TMVPoints target, const TRect& reference) {
  if (Vertical(target)) return TrimVerticalToRect(target, reference);
  if (Horizontal(target)) return T(TrimVerticalToRect(T(target), T(reference)));
  return target;
}

// A horizontal reference with a vertical target is swapped into the vertical-reference case. The
// reference is brought to the target's y, keeping the part on the first click's side. The target
// is brought to the reference's x, keeping the part on the second click's side.
TMVJoined JoinLines(TMVPoints reference, TMVPoints target, TPoint first, TPoint second) {
  if (Horizontal(reference) && Vertical(target)) {
    const TMVJoined j = JoinLines(T(reference), T(target), T(first), T(second));
    return {T(j.Reference), T(j.Target)};
  }
  // Any other pair of orientations comes back unchanged.
  if (!Vertical(reference) || !Horizontal(target)) return {reference, target};
  Meet(reference.P1.y, reference.P2.y, target.P1.y, first.y);
  Meet(target.P1.x, target.P2.x, reference.P1.x, second.x);
  return {reference, target};
}
