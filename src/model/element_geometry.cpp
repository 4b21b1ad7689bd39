// Geometry of elements: anchor points from rectangles, snapping, clamping,
// moving, alignment to guides and hit testing.

#include <array>

#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/editor_link.h"
#include "model/element.h"

namespace {
// Which coordinate of the rectangle a text anchor takes: P side, centre or Q side.
enum Side : uint8_t { kP, kC, kQ };
// Which side of the rectangle each axis of a text anchor takes; one entry of kTextAnchors.
struct AnchorSides {
  Side X;
  Side Y;
};

// Text anchors by TTextAlign (rows) and angle 0, 90, 180, 270 (columns).
constexpr std::array<std::array<AnchorSides, 4>, 9> kTextAnchors = {{
    {{{kP, kQ}, {kQ, kQ}, {kQ, kP}, {kP, kP}}},  // taLeBo
    {{{kC, kQ}, {kQ, kC}, {kC, kP}, {kP, kC}}},  // taCeBo
    {{{kQ, kQ}, {kQ, kP}, {kP, kP}, {kP, kQ}}},  // taRiBo
    {{{kP, kP}, {kP, kQ}, {kQ, kQ}, {kQ, kP}}},  // taLeTo
    {{{kC, kP}, {kP, kC}, {kC, kQ}, {kQ, kC}}},  // taCeTo
    {{{kQ, kP}, {kP, kP}, {kP, kQ}, {kQ, kQ}}},  // taRiTo
    {{{kP, kC}, {kC, kQ}, {kQ, kC}, {kC, kP}}},  // taLeCe
    {{{kC, kC}, {kC, kC}, {kC, kC}, {kC, kC}}},  // taCeCe
    {{{kQ, kC}, {kC, kP}, {kP, kC}, {kC, kQ}}},  // taRiCe
}};

// Gives the kTextAnchors column for the four right angles. Any other angle gives -1, and the
// caller then keeps the current points.
int RightAngleIndex(int angle) {
  switch (angle) {
    case 0:
      return 0;
    case 90:
      return 1;
    case 180:
      return 2;
    case 270:
      return 3;
    default:
      return -1;
  }
}

// kC gives the midpoint as p + (q - p) / 2; for example p = 10, q = 21 gives 10 + 5 = 15. The last
// return is reached only for a value outside the enum.
int32_t Pick(Side side, int32_t p, int32_t q) {
  switch (side) {
    case kP:
      return p;
    case kQ:
      return q;
    case kC:
      return p + (q - p) / 2;
  }
  return p;
}
}  // namespace

// Maps a dragged rectangle p..q to the element's two points by placement kind. For lines, h is
// half the pen width with a floor of 100 (pen 40 gives h = 50). FDirection 1 gives a vertical line
// at p.x + h, 2 a horizontal line at p.y + h, 3 runs from (p.x, q.y) to (q.x, p.y), and 4 runs
// from p to q. Corner and text-anchor placements set only P1 and keep P2. An unknown direction,
// angle or alignment returns the current points.
TMVPoints TMVElement::PointsFromRect(TPoint p, TPoint q) const {
  switch (Placement()) {
    case TMVPlacement::plTwoPoints:
      return {p, q};
    case TMVPlacement::plLine: {
      const int32_t h = std::max(FPenWidth, 100) / 2;
      switch (FDirection) {
        case 1:
          return {{p.x + h, p.y}, {p.x + h, q.y}};
        case 2:
          return {{p.x, p.y + h}, {q.x, p.y + h}};
        case 3:
          return {{p.x, q.y}, {q.x, p.y}};
        case 4:
          return {p, q};
        default:
          return {FP1, FP2};
      }
    }
    case TMVPlacement::plCorner:
      switch (FAngle) {
        case 0:
          return {p, FP2};
        case 90:
          return {{p.x, q.y}, FP2};
        case 180:
          return {q, FP2};
        case 270:
          return {{q.x, p.y}, FP2};
        default:
          return {FP1, FP2};
      }
    // The anchor is looked up by alignment row and angle column. For example, taCeBo at angle 0 is
    // {kC, kQ}, so p = (0,0) and q = (100,40) give P1 = (50,40).
    case TMVPlacement::plTextAnchor: {
      const int a = RightAngleIndex(FAngle);
      const auto align = static_cast<size_t>(FAlign);
      if (a < 0 || align >= kTextAnchors.size()) return {FP1, FP2};
      const AnchorSides s = kTextAnchors[align][static_cast<size_t>(a)];
      return {{Pick(s.X, p.x, q.x), Pick(s.Y, p.y, q.y)}, FP2};
    }
  }
  return {FP1, FP2};
}

// Snapping follows the placement mapping, so the stored points land on the grid rather than the
// dragged corners. A layout then realigns its members to the new rectangle.
void TMVElement::SetFromRect(TPoint p, TPoint q, bool snap) {
  const TMVPoints points = PointsFromRect(p, q);
  FP1 = points.P1;
  FP2 = points.P2;
  if (snap && EditorSnaps()) {
    FP1 = {SnapX(FP1.x), SnapY(FP1.y)};
    FP2 = {SnapX(FP2.x), SnapY(FP2.y)};
  }
  Modified();
  if (auto* layout = dynamic_cast<TMVCustomLayout*>(this)) layout->RealignMembers();
}

// keep shifts the pixel rectangle back onto the canvas without resizing it, fixing the left and
// top edges first. A rectangle wider than the canvas ends with a negative left. For example,
// -10..120 on a 100-wide canvas becomes 0..130 and then -30..100. The method does nothing without
// an editor.
void TMVElement::SetBoundsPixels(TRect rect, bool keep, bool snap) {
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return;
  if (keep) {
    const TSize canvas = editor->CanvasSize();
    if (rect.Left < 0) rect = rect.Offset(-rect.Left, 0);
    if (rect.Right > canvas.cx) rect = rect.Offset(canvas.cx - rect.Right, 0);
    if (rect.Top < 0) rect = rect.Offset(0, -rect.Top);
    if (rect.Bottom > canvas.cy) rect = rect.Offset(0, canvas.cy - rect.Bottom);
  }
  SetFromRect({editor->PixelToLabelX(rect.Left), editor->PixelToLabelY(rect.Top)},
              {editor->PixelToLabelX(rect.Right), editor->PixelToLabelY(rect.Bottom)}, snap);
}

// Each edge of FBorder is clamped on its own, so the border can shrink; Left -5 becomes 0. The
// upper bound is kept at least 0 so std::clamp always gets lo <= hi. Elements that are not layouts
// then reapply their EleAlign, which can move the points again.
void TMVElement::UpdateFromBorder() {
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return;
  const TSize canvas = editor->CanvasSize();
  auto clampX = [&](int32_t v) { return std::clamp(v, 0, std::max(0, canvas.cx)); };
  auto clampY = [&](int32_t v) { return std::clamp(v, 0, std::max(0, canvas.cy)); };
  FBorder = {clampX(FBorder.Left), clampY(FBorder.Top), clampX(FBorder.Right), clampY(FBorder.Bottom)};
  FP1 = {editor->PixelToLabelX(FBorder.Left), editor->PixelToLabelY(FBorder.Top)};
  FP2 = {editor->PixelToLabelX(FBorder.Right), editor->PixelToLabelY(FBorder.Bottom)};
  if (EditorSnaps()) {
    FP1 = {SnapX(FP1.x), SnapY(FP1.y)};
    FP2 = {SnapX(FP2.x), SnapY(FP2.y)};
  }
  if (auto* layout = dynamic_cast<TMVCustomLayout*>(this))
    layout->RealignMembers();
  else
    ApplyEleAlign(false);
}

// Snaps first and clamps second, so a snapped value past the edge still ends inside 0..label size.
TPoint TMVElement::ClampToLabel(int32_t x, int32_t y) const {
  if (EditorSnaps()) {
    x = SnapX(x);
    y = SnapY(y);
  }
  const TSize label = LabelSize();
  return {std::clamp(x, 0, label.cx), std::clamp(y, 0, label.cy)};
}

void TMVElement::SetPoint1(int32_t x, int32_t y) {
  FP1 = ClampToLabel(x, y);
  Modified();
}

void TMVElement::SetPoint2(int32_t x, int32_t y) {
  FP2 = ClampToLabel(x, y);
  Modified();
}

// Swaps each axis on its own so P1 holds the smaller coordinates. For example, (30,5),(10,20)
// becomes (10,5),(30,20).
void TMVElement::NormalizePoints() {
  if (FP1.x > FP2.x) std::swap(FP1.x, FP2.x);
  if (FP1.y > FP2.y) std::swap(FP1.y, FP2.y);
}

// The offsets are converted with ToInternal and added to both points with no snapping or clamping.
void TMVElement::Move(double dx, double dy) {
  const int32_t ix = ToInternal(dx);
  const int32_t iy = ToInternal(dy);
  FP1 = FP1 + TPoint{ix, iy};
  FP2 = FP2 + TPoint{ix, iy};
  Modified();
}

// A non-zero shift clears EleAlign and the layout, so a later ApplyEleAlign keeps the new position
// instead of moving the element back.
void TMVElement::ShiftBy(int32_t dx, int32_t dy) {
  const TSize label = LabelSize();
  const bool snap = EditorSnaps();
  // Moves one axis of both points, snapped, then back inside 0..limit
  // without changing the element's extent.
  auto shift = [&](int32_t& a, int32_t& b, int32_t d, int32_t limit, int32_t (TMVElement::*snapTo)(int32_t) const) {
    if (d == 0) return;
    a += d;
    b += d;
    if (snap) {
      a = (this->*snapTo)(a);
      b = (this->*snapTo)(b);
    }
    // Pushing back keeps b - a unchanged; for example, a = -3, b = 7 becomes 0, 10.
    if (a < 0) {
      b -= a;
      a = 0;
    }
    // When the element is larger than limit, b ends at limit and a ends negative.
    if (b > limit) {
      a -= b - limit;
      b = limit;
    }
  };
  shift(FP1.x, FP2.x, dx, label.cx, &TMVElement::SnapX);
  shift(FP1.y, FP2.y, dy, label.cy, &TMVElement::SnapY);
  if (dx != 0 || dy != 0) {
    FPLEleAlign = TMVEleAlign::eaNone;
    IDLayout = 0;
  }
  Modified();
  if (auto* layout = dynamic_cast<TMVCustomLayout*>(this)) layout->RealignMembers();
}

// d is how far a frame edge lies past a guide (epLeft..epBottom, taken from the background) or
// past pos (the epFirst cases), and the frame is moved back by d. epRight and epBottom compare the
// right and bottom edges against the left and top guides. For example, Left 120 with guide 100
// gives d.x = 20, moving the element 20 to the left.
void TMVElement::AlignPos(TMVAlignPos algPos, int32_t pos, bool updateEditor) {
  if (updateEditor) RecordUndo();
  const TMVBackSurf& back = FOwner->BackSurf();
  TPoint d;
  switch (algPos) {
    case TMVAlignPos::epLeft:
      d.x = FFrame.Left - back.AlignLeftRaw();
      break;
    case TMVAlignPos::epTop:
      d.y = FFrame.Top - back.AlignTopRaw();
      break;
    case TMVAlignPos::epRight:
      d.x = FFrame.Right - back.AlignLeftRaw();
      break;
    case TMVAlignPos::epBottom:
      d.y = FFrame.Bottom - back.AlignTopRaw();
      break;
    case TMVAlignPos::epFirstLeft:
      d.x = FFrame.Left - pos;
      break;
    case TMVAlignPos::epFirstTop:
      d.y = FFrame.Top - pos;
      break;
    case TMVAlignPos::epFirstRight:
      d.x = FFrame.Right - pos;
      break;
    case TMVAlignPos::epFirstBottom:
      d.y = FFrame.Bottom - pos;
      break;
  }
  if (d.x > 0 || d.y > 0) {
    FPLEleAlign = TMVEleAlign::eaNone;
    IDLayout = 0;
  }
  const TRect moved = FFrame.Offset(-d.x, -d.y);
  // Passes false for snap, so the grid cannot pull the frame off the guide.
  SetFromRect(moved.TopLeft(), moved.BottomRight(), false);
  if (updateEditor) {
    if (TMVEditorLink* editor = FOwner->Editor()) {
      editor->RequestRepaint(TMVRepaintKind::rkSelection, true, QString());
      editor->UpdateEditor(true);
    }
  }
}

// A locked element reports a hit only inside an 8 by 8 square at its border's top-left corner.
bool TMVElement::PointInObject(TPoint pu) const {
  if (FLocked) return TRect{FBorder.Left, FBorder.Top, FBorder.Left + 8, FBorder.Top + 8}.Contains(pu);
  return FBorder.Contains(pu);
}

// Computes handle pixels by converting rect to label units, running PointsFromRect and converting
// back. {-1,-1} means no handle, and both handles are {-1,-1} without an editor. For two-point
// elements, the second handle is rect's bottom-right corner as given.
TMVPoints TMVElement::GetHandlePoints(const TRect& rect) const {
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return {{-1, -1}, {-1, -1}};
  const TPoint p{editor->PixelToLabelX(rect.Left), editor->PixelToLabelY(rect.Top)};
  const TPoint q{editor->PixelToLabelX(rect.Right), editor->PixelToLabelY(rect.Bottom)};
  const TMVPoints points = PointsFromRect(p, q);
  auto toPixels = [&](TPoint l) { return TPoint{editor->LabelToPixelX(l.x), editor->LabelToPixelY(l.y)}; };
  switch (Placement()) {
    case TMVPlacement::plLine:
      return {toPixels(points.P1), toPixels(points.P2)};
    case TMVPlacement::plTwoPoints:
      return {toPixels(points.P1), rect.BottomRight()};
    default:
      return {toPixels(points.P1), {-1, -1}};
  }
}
