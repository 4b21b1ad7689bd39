/*
 * Keeps a straight line's two ends ordered left to right and classified by direction, draws the
 * line, and hit-tests it in editor pixels. Every end setter and ReadRecord call the base class and
 * then NormalizePoints. NormalizePoints does nothing while either end's x is still -1, as the
 * constructor leaves both. Draw strokes the line. Only in the editor does it also queue marks and
 * store a box chosen by FDirection.
 */
#include "elements/line.h"

#include <cstdlib>

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "surface/surface.h"

namespace {
constexpr uint16_t kVertical = 1;
constexpr uint16_t kHorizontal = 2;
constexpr uint16_t kRising = 3;
constexpr uint16_t kFalling = 4;

// Whether v lies on the side of zero that d points to.
bool SameSide(int64_t v, int64_t d) { return v == 0 || (v > 0) == (d > 0); }
}  // namespace

TMVLine::TMVLine(TMVCustomLab* owner) : TMVBase1D(owner) {
  FP1.x = -1;
  FP2.x = -1;
  FSelType = TMVSelType::stLine;
}

const TMVPropList& TMVLine::ClassProperties() {
  using P = TMVProps<TMVElement>;
  static const TMVPropList list(
      TMVBase1D::ClassProperties(),
      {
          IDProperty(),
          P::Float(QStringLiteral("X2"), &TMVElement::X2, &TMVElement::SetX2),
          P::Float(QStringLiteral("Y2"), &TMVElement::Y2, &TMVElement::SetY2),
          P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
      });
  return list;
}

void TMVLine::SetX1(float value) {
  TMVBase1D::SetX1(value);
  NormalizePoints();
}

void TMVLine::SetY1(float value) {
  TMVBase1D::SetY1(value);
  NormalizePoints();
}

void TMVLine::SetX2(float value) {
  TMVBase1D::SetX2(value);
  NormalizePoints();
}

void TMVLine::SetY2(float value) {
  TMVBase1D::SetY2(value);
  NormalizePoints();
}

void TMVLine::SetPoint1(int32_t x, int32_t y) {
  TMVBase1D::SetPoint1(x, y);
  NormalizePoints();
}

void TMVLine::SetPoint2(int32_t x, int32_t y) {
  TMVBase1D::SetPoint2(x, y);
  NormalizePoints();
}

void TMVLine::NormalizePoints() {
  if (FP1.x == -1 || FP2.x == -1) return;
  // Orders the ends left to right, with ties broken by y. For example, (500,200) and (100,300)
  // swap to (100,300) and (500,200), and since 200 < 300 the line is kRising.
  if (FP2.x < FP1.x || (FP1.x == FP2.x && FP2.y < FP1.y)) std::swap(FP1, FP2);
  if (FP1.x == FP2.x)
    FDirection = kVertical;
  else if (FP1.y == FP2.y)
    FDirection = kHorizontal;
  else
    FDirection = FP2.y < FP1.y ? kRising : kFalling;
}

void TMVLine::ReadRecord(TMVReader& r) {
  TMVBase1D::ReadRecord(r);
  NormalizePoints();
}

void TMVLine::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType) {
  if (!ShouldDraw(drawType)) return;
  surface.SetPen({FColor, FPenWidth, TPenStyle::psSolid, TPenEnd::peSquare, TPenJoin::pjMiter});
  surface.MoveTo(FP1.x + po.x, FP1.y + po.y);
  surface.LineTo(FP2.x + po.x, FP2.y + po.y);
  if (drawType != TMVDrawType::tdLab) return;

  QueueEditorMarks();
  // At least 0.5 mm on each side, so a hairline can still be picked.
  const int32_t h = std::max(FPenWidth, 100) / 2;
  // A pen of 30 gives h of 50 and a pen of 240 gives 120. Only the vertical and horizontal boxes
  // are widened by h.
  switch (FDirection) {
    case kVertical:
      StoreEditorBox({FP1.x - h, FP1.y, FP2.x + h, FP2.y});
      break;
    case kHorizontal:
      StoreEditorBox({FP1.x, FP1.y - h, FP2.x, FP2.y + h});
      break;
    case kRising:
      // The top comes from FP2.y because a rising line's right end has the smaller y.
      StoreEditorBox({FP1.x, FP2.y, FP2.x, FP1.y});
      break;
    case kFalling:
      StoreEditorBox({FP1.x, FP1.y, FP2.x, FP2.y});
      break;
    default:
      break;  // not placed yet: the previous box stays
  }
}

// Marks are queued only for a selected line with an editor. Any non-vertical line, diagonals
// included, gets the horizontal kind of trim or extend reference.
void TMVLine::QueueEditorMarks() {
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor || !IsSelected()) return;
  const TPoint p1{editor->LabelToPixelX(FP1.x), editor->LabelToPixelY(FP1.y)};
  const TPoint p2{editor->LabelToPixelX(FP2.x), editor->LabelToPixelY(FP2.y)};
  const bool vertical = FDirection == kVertical;
  switch (FSelType) {
    case TMVSelType::stLine:
      FOwner->AddSelect(skLineEnds, p1, p2);
      break;
    case TMVSelType::stRefTrimLine:
      FOwner->AddRef(vertical ? rfTrimVertical : rfTrimHorizontal, p1, p2);
      break;
    case TMVSelType::stRefExtLine:
      FOwner->AddRef(vertical ? rfExtendVertical : rfExtendHorizontal, p1, p2);
      break;
    case TMVSelType::stRefJoinLine:
      FOwner->AddRef(rfReference, p1, p2);
      break;
    default:
      break;
  }
}

// Within 2 pixels of the line, measured across its main direction.
bool TMVLine::PointInObject(TPoint pu) const {
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return false;
  const int64_t x1 = editor->LabelToPixelX(FP1.x);
  const int64_t y1 = editor->LabelToPixelY(FP1.y);
  const int64_t dx = editor->LabelToPixelX(FP2.x) - x1;
  const int64_t dy = editor->LabelToPixelY(FP2.y) - y1;
  const int64_t px = pu.x - x1;
  const int64_t py = pu.y - y1;
  // c is the cross product, which is the distance from the line times its length. Divided by the
  // main-axis span, it gives the offset across that axis, so c <= 2 times that span keeps a point
  // within 2 pixels. For (0,0) to (100,10), the point (50,7) gives c = 200, a hit, and (50,8)
  // gives 300, a miss.
  const int64_t c = std::llabs(dx * py - dy * px);
  // Mostly horizontal lines are measured by x and the rest, 45 degrees included, by y. The point
  // must also lie within the segment's span on that axis; a line whose ends map to one pixel is
  // never hit.
  if (dx != 0 && std::llabs(dy) < std::llabs(dx))
    return SameSide(px, dx) && std::llabs(px) <= std::llabs(dx) && c <= 2 * std::llabs(dx);
  if (dy != 0) return SameSide(py, dy) && std::llabs(py) <= std::llabs(dy) && c <= 2 * std::llabs(dy);
  return false;
}
