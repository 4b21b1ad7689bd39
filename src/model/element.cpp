/*
 * Implements what every label element shares: the placement rule for each kind, the base file
 * record, the published setters, and the helpers that derived elements call while drawing. Setters
 * go through the owning document: RecordUndo before the store, then a repaint request on the layer
 * that the selection state picks, then SetModified. Change bundles these steps for plain fields.
 * Units, the label size, grid steps and pixel conversion also come from the owner, and every
 * direct editor call here is skipped when no editor is linked.
 */
#include "model/element.h"

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/editor_link.h"
#include "model/enum_names.h"
#include "model/label_stream.h"
#include "model/outline.h"
#include "model/rotation.h"
#include "surface/surface.h"

TMVElement::TMVElement(TMVCustomLab* owner) : FOwner(owner) {}

TMVElement::~TMVElement() = default;

TMVPlacement TMVElement::Placement() const {
  // Any kind not listed takes both corners.
  switch (ElementType()) {
    case TMVEle::deLine:
      return TMVPlacement::plLine;
    case TMVEle::deBar:
    case TMVEle::deSymbol:
    case TMVEle::dePdf417:
    case TMVEle::deDataMatrix:
    case TMVEle::deQRCode:
      return TMVPlacement::plCorner;
    case TMVEle::deText:
    case TMVEle::deAddText:
    case TMVEle::deAskText:
    case TMVEle::dePolyText:
      return TMVPlacement::plTextAnchor;
    default:
      return TMVPlacement::plTwoPoints;
  }
}

const TMVPropList& TMVElement::Properties() const { return ClassProperties(); }

// The base class publishes nothing; each subclass adds IDProperty in its own list.
const TMVPropList& TMVElement::ClassProperties() {
  static const TMVPropList list;
  return list;
}

TMVPropInfo TMVElement::IDProperty() {
  return TMVProps<TMVElement>::String(QStringLiteral("ID"), &TMVElement::ID, &TMVElement::SetID);
}

// LoadFromStream reads no kind, so the reader must consume the kind written here to choose the
// class before loading.
void TMVElement::SaveToStream(TMVWriter& w) const {
  w.Enum(ElementType());
  WriteRecord(w);
}

// The field order must match ReadRecord exactly. Every field is written regardless of the reader's
// version checks, and FLocked, the selection and the boxes are not written.
void TMVElement::WriteRecord(TMVWriter& w) const {
  w.Color(FColor);
  w.Color(FBackColor);
  w.Color(FBorderColor);
  w.Enum(FPenStyle);
  w.Bool(FShowBorder);
  w.Bool(FTransparent);
  w.Bool(FPrint);
  w.Int32(FPenWidth);
  w.Point(FP1);
  w.Point(FP2);
  w.Int32(FAngle);
  w.Int32(FTextD);
  w.Int32(FMargin);
  w.Enum(FPLEleAlign);
  w.Point(FPadding);
  w.Int32(FFrameRadio);
  w.Narrow(FID);
}

void TMVElement::ReadRecord(TMVReader& r) {
  FColor = r.Color();
  FBackColor = r.Color();
  FBorderColor = r.Color();
  FPenStyle = r.Enum(TPenStyle::psInsideFrame, TPenStyle::psSolid);
  FShowBorder = r.Bool();
  FTransparent = r.Bool();
  FPrint = r.Bool();
  FPenWidth = r.Length();
  FP1 = r.LengthPoint();
  FP2 = r.LengthPoint();
  FAngle = NormalAngle(r.Int32());
  FTextD = r.Length();
  // Older files lack these fields, so they keep the values the element already holds, which are
  // the member defaults for a new element.
  if (r.Version() >= 20) {
    FMargin = r.Length();
    FPLEleAlign = r.Enum(TMVEleAlign::eaNone, TMVEleAlign::eaNone);
  }
  if (r.Version() >= kPaddingFileVersion) {
    FPadding = r.LengthPoint();
    FFrameRadio = r.Length();
  }
  FID = r.Narrow();
}

// Setters.

void TMVElement::SetID(const QString& id) {
  // An unchanged ID returns early, so the label is not marked modified; no repaint is asked.
  if (id == FID) return;
  FID = id;
  Modified();  // saved with the label, though never undone
}

void TMVElement::SetColor(TColor value) { Change(FColor, value, "Color"); }
void TMVElement::SetBackColor(TColor value) { Change(FBackColor, value, "BackColor"); }
void TMVElement::SetTransparent(bool value) { Change(FTransparent, value, "Transparent"); }
void TMVElement::SetBorderColor(TColor value) { Change(FBorderColor, value, "BorderColor"); }
void TMVElement::SetShowBorder(bool value) { Change(FShowBorder, value, "ShowBorder"); }

// Unlike Change, this marks nothing modified, and FLocked is not part of the record.
void TMVElement::SetLocked(bool value) {
  if (FLocked == value) return;
  RecordUndo();
  FLocked = value;
  Repaint("Locked");
}

// No repaint is asked for the print flag.
void TMVElement::SetPrint(bool value) { Change(FPrint, value, "Print", false); }

float TMVElement::PenWidth() const { return ToUnits(FPenWidth); }
void TMVElement::SetPenWidth(float value) { Change(FPenWidth, ToInternal(value), "PenWidth"); }

float TMVElement::BorderRadio() const { return ToUnits(FFrameRadio); }
// Radius and padding repaint only while the border is shown.
void TMVElement::SetBorderRadio(float value) { Change(FFrameRadio, ToInternal(value), "BorderRadio", FShowBorder); }

float TMVElement::PaddingX() const { return ToUnits(FPadding.x); }
float TMVElement::PaddingY() const { return ToUnits(FPadding.y); }

void TMVElement::SetPaddingX(float value) {
  // Negative padding is stored as 0.
  Change(FPadding.x, std::max(0, ToInternal(value)), "PaddingX", FShowBorder);
}

void TMVElement::SetPaddingY(float value) {
  Change(FPadding.y, std::max(0, ToInternal(value)), "PaddingY", FShowBorder);
}

void TMVElement::SetAngle(int32_t value) {
  // The value is compared after NormalAngle, so an angle that normalises to the stored one is no
  // change. Layout members then move their text anchor to match the cell.
  value = NormalAngle(value);
  if (FAngle == value) return;
  RecordUndo();
  FAngle = value;
  if (IDLayout > 0) MatchTextAlign();
  Repaint("Angle");
  Modified();
}

float TMVElement::Margin() const { return ToUnits(FMargin); }

// Change is not used here because a layout member must be placed again after the margin is stored
// and before the repaint. The comparison is in internal units, so two values rounding to the same
// internal value are no change.
void TMVElement::SetMargin(float value) {
  const int32_t v = ToInternal(value);
  if (v == FMargin) return;
  RecordUndo();
  FMargin = v;
  if (IDLayout > 0) ApplyEleAlign(false);
  Repaint("Margin");
  Modified();
}

void TMVElement::SetEleAlign(TMVEleAlign value) {
  if (value == FPLEleAlign) return;
  // Undo is recorded before the layout is touched. Any element but a layout first tries to join a
  // layout, and its membership is cleared if that fails. eaNone also leaves the current layout,
  // when found; any other value places the element again.
  RecordUndo();
  if (ElementType() != TMVEle::deLayout && !FOwner->AssignToLayout(this)) ClearLayout();
  FPLEleAlign = value;
  if (value == TMVEleAlign::eaNone) {
    if (IDLayout > 0)
      if (TMVCustomLayout* layout = FOwner->FindLayout(IDLayout)) layout->RemoveMember(this);
    ClearLayout();
  } else {
    ApplyEleAlign(true);
  }
  Repaint("Alignment");
  Modified();
}

float TMVElement::X1() const { return ToUnits(FP1.x); }
float TMVElement::Y1() const { return ToUnits(FP1.y); }
float TMVElement::X2() const { return ToUnits(FP2.x); }
float TMVElement::Y2() const { return ToUnits(FP2.y); }

// There is no equality check here or in SetY1, SetX2 and SetY2: each call records undo, asks a
// repaint with a bitmap refresh and marks the label modified, even when the value is unchanged.
void TMVElement::SetX1(float value) {
  RecordUndo();
  FP1.x = ToInternal(value);
  Repaint("X1", true);
  Modified();
}

void TMVElement::SetY1(float value) {
  RecordUndo();
  FP1.y = ToInternal(value);
  Repaint("Y1", true);
  Modified();
}

void TMVElement::SetX2(float value) {
  RecordUndo();
  FP2.x = ToInternal(value);
  Repaint("X2", true);
  Modified();
}

void TMVElement::SetY2(float value) {
  RecordUndo();
  FP2.y = ToInternal(value);
  Repaint("Y2", true);
  Modified();
}

// The new pixel box is turned back into points first, and then the element is detached from
// alignment and layout. No undo, repaint or modified mark is made here.
void TMVElement::SetBorder(const TRect& r) {
  if (r == FBorder) return;
  FBorder = r;
  UpdateFromBorder();
  FPLEleAlign = TMVEleAlign::eaNone;
  IDLayout = 0;
}

// Helpers of the setter pattern.

void TMVElement::RecordUndo() { FOwner->RecordUndo(0, this); }

void TMVElement::Repaint(const char* propName, bool bitmap) {
  // A selected element with bitmap asks for rkSelectionBitmap, and an unselected one without it
  // asks for rkElements; redraw is always true.
  FOwner->RequestRepaint(LayerRepaint(IsSelected(), bitmap), true, QLatin1String(propName));
}

void TMVElement::Modified() { FOwner->SetModified(true); }

int32_t TMVElement::ToInternal(double v) const { return FOwner->UnitsToInternal(v); }

float TMVElement::ToUnits(int32_t v) const { return FOwner->InternalToUnits(v); }

TSize TMVElement::LabelSize() const { return {FOwner->Measure().WidthRaw(), FOwner->Measure().HeightRaw()}; }

bool TMVElement::EditorSnaps() const {
  const TMVEditorLink* editor = FOwner->Editor();
  return editor && editor->SnapsToGrid();
}

// Rounds to the nearest grid line: with step 1000, 1499 gives 1000 and 1600 gives 2000. Without an
// editor, or with a step of 0 or less, x is returned as is.
int32_t TMVElement::SnapX(int32_t x) const {
  const int32_t step = FOwner->Editor() ? FOwner->Editor()->GridStepX() : 0;
  return step > 0 ? RoundHalfUp(static_cast<double>(x) / step) * step : x;
}

int32_t TMVElement::SnapY(int32_t y) const {
  const int32_t step = FOwner->Editor() ? FOwner->Editor()->GridStepY() : 0;
  return step > 0 ? RoundHalfUp(static_cast<double>(y) / step) * step : y;
}

// Drawing contract.

bool TMVElement::ShouldDraw(TMVDrawType drawType) const {
  // The editor draws every element, printable or not. Printing needs the driver print kind and the
  // Print flag, while the preview and the open dialog follow the Print flag alone.
  switch (drawType) {
    case TMVDrawType::tdLab:
      return true;
    case TMVDrawType::tdPrint:
      return FOwner->CurrentPrint == TMVPrintKind::pkDriver && FPrint;
    case TMVDrawType::tdPreview:
    case TMVDrawType::tdOpenDialog:
      return FPrint;
  }
  return false;
}

void TMVElement::StoreEditorBox(const TRect& frame) {
  // The label-unit box is stored even without an editor; the pixel box then keeps its last value.
  FFrame = frame.Normalized();
  if (const TMVEditorLink* editor = FOwner->Editor())
    FBorder = {editor->LabelToPixelX(FFrame.Left), editor->LabelToPixelY(FFrame.Top),
               editor->LabelToPixelX(FFrame.Right), editor->LabelToPixelY(FFrame.Bottom)};
}

void TMVElement::FinishEditorDraw(TMVSurface& surface, const TRect& frame, bool data, bool handles, bool cross) {
  StoreEditorBox(frame);
  TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return;
  TMVSelectionMarks marks;
  marks.Selected = IsSelected();
  marks.Data = data;
  marks.Angle = FAngle;
  marks.Frame = FFrame;
  marks.Border = FBorder;
  marks.Handles = handles;
  marks.Cross = cross;
  editor->DrawSelectionMarks(*this, surface, marks);
}

void TMVElement::DrawBorderBox(TMVSurface& surface, const TRect& box) const {
  // Transparent elements get a clear brush through BackBrush; the pen width and radius are passed
  // as raw internal values.
  DrawOutline(surface, box.Normalized(),
              {.Color = FBorderColor, .Width = FPenWidth, .Brush = BackBrush(), .Radius = FFrameRadio});
}

void TMVElement::DrawLockMark(TMVSurface& surface, TPoint at) const {
  constexpr int32_t kLockMarkPixels = 8;
  constexpr TColor kLockOuter = 0x000080;
  constexpr TColor kLockInner = 0x00FFFF;
  const TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return;
  // Side s is 8 pixels converted to label units, taken as a difference so the canvas offset
  // cancels. For example, s = 40 places the outer square from at to at+40 and the inner one from
  // at+10 to at+30.
  const int32_t s = editor->PixelToLabelX(kLockMarkPixels) - editor->PixelToLabelX(0);
  surface.SetBrush({kLockOuter, TBrushStyle::bsSolid});
  surface.FillRect({at.x, at.y, at.x + s, at.y + s});
  surface.SetBrush({kLockInner, TBrushStyle::bsSolid});
  surface.FillRect({at.x + s / 4, at.y + s / 4, at.x + s - s / 4, at.y + s - s / 4});
}

void TMVElement::DrawAnchorCross(TMVSurface& surface, TPoint p) const {
  const TMVEditorLink* editor = FOwner->Editor();
  // Nothing is drawn without an editor or while marks are hidden. The cross uses the editor's mark
  // colour at pen width 0 and reaches kReach label units to each side of p.
  if (!editor || !editor->ShowMarks()) return;
  constexpr int32_t kReach = 50;
  surface.SetPen({editor->MarkColor(), 0, TPenStyle::psSolid});
  surface.MoveTo(p.x - kReach, p.y);
  surface.LineTo(p.x + kReach, p.y);
  surface.MoveTo(p.x, p.y - kReach);
  surface.LineTo(p.x, p.y + kReach);
}
