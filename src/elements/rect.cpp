/*
 * Draws a rectangle, rounded rectangle or ellipse between the element's two points, and decides
 * whether an editor click hits it. Drawing hands the radius and ellipse flag to the shared outline
 * routine, then in the editor adds a lock mark and either the selection frame or a reference
 * rectangle's middle lines. Hit testing narrows the box test to an unfilled outline's pen band or
 * to an ellipse's curve.
 */
#include "elements/rect.h"

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/label_stream.h"
#include "model/outline.h"
#include "surface/surface.h"

namespace {
double Square(double v) { return v * v; }
}  // namespace

TMVRect::TMVRect(TMVCustomLab* owner) : TMVBaseEx2D(owner) { FSelType = TMVSelType::stRect; }

const TMVPropList& TMVRect::ClassProperties() {
  using P = TMVProps<TMVRect>;
  static const TMVPropList list(
      TMVBaseEx2D::ClassProperties(),
      {
          IDProperty(),
          P::Float(QStringLiteral("Radio"), &TMVRect::Radio, &TMVRect::SetRadio),
          P::Bool(QStringLiteral("Ellipse"), &TMVRect::Ellipse, &TMVRect::SetEllipse),
          P::Bool(QStringLiteral("Locked"), &TMVElement::Locked, &TMVElement::SetLocked),
          P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
      });
  return list;
}

float TMVRect::Radio() const { return ToUnits(FRadio); }

// Kept while the element is an ellipse, and used when it is a rectangle again.
void TMVRect::SetRadio(float value) {
  // An undo step is taken even while the radius has no visible effect.
  RecordUndo();
  FRadio = ToInternal(value);
  if (FEllipse) return;
  Repaint("Radius");
  Modified();
}

void TMVRect::SetEllipse(bool value) {
  RecordUndo();
  // Setting the current value again neither repaints nor marks the label modified.
  if (value == FEllipse) return;
  FEllipse = value;
  Repaint("Circle");
  Modified();
}

void TMVRect::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType) {
  if (!ShouldDraw(drawType)) return;
  // Both corners are shifted by the target offset; the editor frame below stays in label
  // coordinates.
  DrawOutline(surface, RectFromPoints(FP1 + po, FP2 + po),
              {.Color = FColor, .Width = FPenWidth, .Brush = BackBrush(), .Radius = FRadio, .Ellipse = FEllipse});
  if (drawType != TMVDrawType::tdLab) return;

  if (FLocked) DrawLockMark(surface, FP1 + po);
  const TRect frame{FP1.x, FP1.y, FP2.x, FP2.y};
  if (!IsSelected() || FSelType != TMVSelType::stRefRect) {
    FinishEditorDraw(surface, frame, false);
    return;
  }
  // The reference rectangle of a line tool shows its two middle lines instead of handles.
  StoreEditorBox(frame);
  // StoreEditorBox must run first: the middle lines are taken from the FBorder box it stores.
  const int32_t y = FBorder.Top + (FBorder.Bottom - FBorder.Top) / 2 - 3;
  const int32_t x = FBorder.Left + (FBorder.Right - FBorder.Left) / 2 - 3;
  FOwner->AddRef(rfReference, {FBorder.Left, y}, {FBorder.Right, y});
  FOwner->AddRef(rfReference, {x, FBorder.Top}, {x, FBorder.Bottom});
}

bool TMVRect::PointInObject(TPoint pu) const {
  // Outside the box, or when locked, the plain box test decides, so a locked rectangle is hit
  // anywhere in its box.
  if (!TMVBaseEx2D::PointInObject(pu) || FLocked) return TMVBaseEx2D::PointInObject(pu);
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return true;
  if (FEllipse) return HitsEllipse(pu);
  // An outline without fill is picked on the outline only.
  if (!FTransparent || FPenWidth <= 0) return true;
  // Pen width in editor pixels, with the origin's own mapping subtracted and at least 2, so a
  // hairline still leaves a band to click.
  const int32_t pen = std::max(2, editor->LabelToPixelX(FPenWidth) - editor->LabelToPixelX(0));
  return !FBorder.Inflate(-pen, -pen).Contains(pu);
}

bool TMVRect::HitsEllipse(TPoint pu) const {
  const TMVEditorLink* editor = FOwner->Editor();
  const TRect r = RectFromPoints(FP1, FP2);
  const int32_t rx = r.Width() / 2;
  const int32_t ry = r.Height() / 2;
  if (rx <= 0 || ry <= 0) return true;  // a flat ellipse is its box
  // Label units relative to the centre, tested by the normalised ellipse equation: in a 200 by 100
  // box, 50 right and 25 below the centre gives 0.25 + 0.25 = 0.5, inside.
  const double x = editor->PixelToLabelX(pu.x) - (r.Left + rx);
  const double y = editor->PixelToLabelY(pu.y) - (r.Top + ry);
  if (Square(x / rx) + Square(y / ry) > 1) return false;
  if (!FTransparent || FPenWidth <= 0) return true;
  // The hole of a transparent ring, its semi-axes shrunk by one and a half pen widths: with pen
  // 10, innerX is 85 and innerY 35, and the point above gives 0.35 + 0.51, below 1, so it misses.
  const double innerX = (static_cast<double>(r.Width()) - 3.0 * FPenWidth) / 2;
  const double innerY = (static_cast<double>(r.Height()) - 3.0 * FPenWidth) / 2;
  if (innerX <= 0 || innerY <= 0) return true;  // all ring
  return Square(x / innerX) + Square(y / innerY) > 1;
}

void TMVRect::WriteRecord(TMVWriter& w) const {
  TMVBaseEx2D::WriteRecord(w);
  // Written after the base record; ReadRecord takes the same two fields in this order.
  w.Int32(FRadio);
  w.Bool(FEllipse);
}

void TMVRect::ReadRecord(TMVReader& r) {
  TMVBaseEx2D::ReadRecord(r);
  FRadio = r.Length();
  FEllipse = r.Bool();
}
