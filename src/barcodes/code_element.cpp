/*
 * Helpers shared by the code elements: millimetre and ratio conversion to clamped hundredths,
 * narrow text through the CP1252 conversion, the crossed placeholder, the background fill and the
 * editor's frame and margin marks. DrawInvalid and FinishSymbol both end in StoreFrame, which acts
 * only when drawing in the editor. There it sets FP2 from the size and hands the turned box to the
 * editor frame. Margin marks are drawn only in the editor, and only when the editor link exists
 * and shows marks.
 */
#include "barcodes/code_element.h"

#include <algorithm>
#include <cmath>

#include "barcodes/turned_drawing.h"
#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "platform/code_page.h"
#include "surface/surface.h"

namespace {
// The placeholder is 20 mm wide.
constexpr int32_t kInvalidWidth = 2000;
}  // namespace

TMVCodeElement::TMVCodeElement(TMVCustomLab* owner) : TMVData(owner) {}

TMVPropInfo TMVCodeElement::AngleProperty() {
  return TMVProps<TMVElement>::Int(QStringLiteral("Angle"), &TMVElement::Angle, &TMVElement::SetAngle);
}

// Non-finite input gives 0. The clamp to ±2e7 keeps the product at or below 2e9, inside the int32
// range. Halves go to even: 0.125 mm gives 12.5, which is stored as 12.
int32_t TMVCodeElement::Hundredths(double mm) {
  if (!std::isfinite(mm)) return 0;
  return static_cast<int32_t>(RoundHalfEven(std::clamp(mm, -2.0e7, 2.0e7) * 100));
}

QByteArray TMVCodeElement::NarrowBytes(const QString& text) { return ToCp1252(text); }

void TMVCodeElement::RefreshProperty(const char* propName) {
  FOwner->RequestRepaint(LayerRepaint(IsSelected()), false, QLatin1String(propName));
}

// The height comes from the caller, but the width is always replaced by kInvalidWidth.
void TMVCodeElement::DrawInvalid(TMVSurface& surface, TPoint po, TMVDrawType drawType, TSize size) {
  // Only the editor turns the element back: printing and previewing must not
  // change the design (an undo step, a modified label) by drawing it.
  if (drawType == TMVDrawType::tdLab) SetAngle(0);
  size.cx = kInvalidWidth;
  const TPoint xy = Offset(FP1, po);
  // Corners are summed in 64 bits before Coord so that a position near the coordinate limit does
  // not overflow the int addition.
  DrawInvalidMark(surface, {xy.x, xy.y, Coord(int64_t{xy.x} + size.cx), Coord(int64_t{xy.y} + size.cy)},
                  {clRed, 10, TPenStyle::psDot}, false);
  StoreFrame(surface, drawType, size);
}

// A transparent element leaves whatever is under it untouched.
void TMVCodeElement::FillBackground(TMVSurface& surface, const TTurn& turn, TSize size) const {
  if (FTransparent) return;
  const TPoint xy = turn.Anchor();
  surface.SetPen({FBackColor, 0, TPenStyle::psClear});
  surface.SetBrush({FBackColor, TBrushStyle::bsSolid});
  turn.Fill(surface, xy.x, xy.y, int64_t{xy.x} + size.cx, int64_t{xy.y} + size.cy);
}

void TMVCodeElement::FinishSymbol(TMVSurface& surface, TPoint po, TMVDrawType drawType, TSize size,
                                  const TMarginMarks& marks) {
  // The frame is stored for every draw type, but StoreFrame returns at once outside the editor, so
  // printing and previewing leave FP2 alone.
  StoreFrame(surface, drawType, size);
  if (drawType != TMVDrawType::tdLab) return;
  if (marks.WhenSelected || !IsSelected()) DrawMarginMarks(surface, TTurn(Offset(FP1, po), FAngle), size, marks);
}

void TMVCodeElement::StoreFrame(TMVSurface& surface, TMVDrawType drawType, TSize size) {
  if (drawType != TMVDrawType::tdLab) return;
  // The second point keeps the size for placement inside the label or a
  // layout cell; the frame is the symbol's box turned with it.
  FP2 = {Coord(int64_t{FP1.x} + size.cx), Coord(int64_t{FP1.y} + size.cy)};
  const TTurn turn(FP1, FAngle);
  FinishEditorDraw(surface, turn.Rect(FP1.x, FP1.y, FP2.x, FP2.y), FDatabase, false);
}

void TMVCodeElement::DrawMarginMarks(TMVSurface& surface, const TTurn& turn, TSize size,
                                     const TMarginMarks& marks) const {
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor || !editor->ShowMarks()) return;
  const TPoint xy = turn.Anchor();
  // With no margins (Left below 1 and Top not positive), only a cross at the turned anchor is
  // drawn instead of the box edges.
  if (marks.Left < 1 && marks.Top <= 0) {
    DrawAnchorCross(surface, xy);
    return;
  }
  const int64_t right = int64_t{xy.x} + size.cx;
  const int64_t bottom = int64_t{xy.y} + size.cy;
  surface.SetPen({editor->MarkColor(), 0, TPenStyle::psDot});
  // Lines go through the turn so they rotate with the symbol. A left margin marks the two vertical
  // edges and a top margin the two horizontal ones, so both together give the full box.
  if (marks.Left >= 1) {
    turn.Line(surface, xy.x, xy.y, xy.x, bottom);
    turn.Line(surface, right, xy.y, right, bottom);
  }
  if (marks.Top > 0) {
    turn.Line(surface, xy.x, xy.y, right, xy.y);
    turn.Line(surface, xy.x, bottom, right, bottom);
  }
}
