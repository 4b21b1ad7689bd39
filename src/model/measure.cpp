/*
 * Holds and edits a label's sheet geometry in internal hundredths of a millimetre, converting to
 * and from the document's unit through the owning label on each published get and set. The
 * unit-based setters clamp their input: sizes to at least 500, margins and gaps to at least 0,
 * counts to at least 1. They mark the owner modified, and size changes also notify an attached
 * editor. The property list exposes these accessors by name. Switching to or from a circle keeps
 * width and height equal and resets background styles that do not belong to the new shape.
 */
#include "model/measure.h"

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/enum_names.h"

namespace {
// Smallest label or paper side in internal units, i.e. 5 mm.
constexpr int32_t kMinSize = 500;
}

// Copies every stored value but not the owner, so the copy keeps converting and notifying through
// its own label.
void TMVMeasure::Assign(const TMVMeasure& s) {
  FHeight = s.FHeight;
  FWidth = s.FWidth;
  FMarLeft = s.FMarLeft;
  FMarTop = s.FMarTop;
  FDiHor = s.FDiHor;
  FDiVer = s.FDiVer;
  FNuHor = s.FNuHor;
  FNuVer = s.FNuVer;
  FPaperHeight = s.FPaperHeight;
  FPaperWidth = s.FPaperWidth;
  FInnerCircle = s.FInnerCircle;
  FPaperName = s.FPaperName;
  FLabelName = s.FLabelName;
  FLabelType = s.FLabelType;
}

const TMVPropList& TMVMeasure::Properties() const {
  using P = TMVProps<TMVMeasure>;
  // Built once on first use and shared by all instances; entries bind accessors by member pointer,
  // so they act on whichever measure they are given.
  static const TMVPropList list({
      P::Float(QStringLiteral("Height"), &TMVMeasure::Height, &TMVMeasure::SetHeight),
      P::Float(QStringLiteral("Width"), &TMVMeasure::Width, &TMVMeasure::SetWidth),
      P::Float(QStringLiteral("MarLeft"), &TMVMeasure::MarLeft, &TMVMeasure::SetMarLeft),
      P::Float(QStringLiteral("MarTop"), &TMVMeasure::MarTop, &TMVMeasure::SetMarTop),
      P::Float(QStringLiteral("DiHor"), &TMVMeasure::DiHor, &TMVMeasure::SetDiHor),
      P::Float(QStringLiteral("DiVer"), &TMVMeasure::DiVer, &TMVMeasure::SetDiVer),
      P::Int(QStringLiteral("NuHor"), &TMVMeasure::NuHor, &TMVMeasure::SetNuHor),
      P::Int(QStringLiteral("NuVer"), &TMVMeasure::NuVer, &TMVMeasure::SetNuVer),
      P::Float(QStringLiteral("PaperHeight"), &TMVMeasure::PaperHeight, &TMVMeasure::SetPaperHeight),
      P::Float(QStringLiteral("PaperWidth"), &TMVMeasure::PaperWidth, &TMVMeasure::SetPaperWidth),
      P::Float(QStringLiteral("InnerCircle"), &TMVMeasure::InnerCircle, &TMVMeasure::SetInnerCircle),
      P::WString(QStringLiteral("PaperName"), &TMVMeasure::PaperName, &TMVMeasure::SetPaperName),
      P::WString(QStringLiteral("LabelName"), &TMVMeasure::LabelName, &TMVMeasure::SetLabelName),
      P::Enum(QStringLiteral("LabelType"), QStringLiteral("TMVLabelType"), kLabelTypeNames, &TMVMeasure::LabelType,
              &TMVMeasure::SetLabelType),
  });
  return list;
}

int32_t TMVMeasure::Convert(float v) const { return FOwner->UnitsToInternal(v); }

float TMVMeasure::Height() const { return FOwner->InternalToUnits(FHeight); }
float TMVMeasure::Width() const { return FOwner->InternalToUnits(FWidth); }
float TMVMeasure::MarLeft() const { return FOwner->InternalToUnits(FMarLeft); }
float TMVMeasure::MarTop() const { return FOwner->InternalToUnits(FMarTop); }
float TMVMeasure::DiHor() const { return FOwner->InternalToUnits(FDiHor); }
float TMVMeasure::DiVer() const { return FOwner->InternalToUnits(FDiVer); }
float TMVMeasure::PaperHeight() const { return FOwner->InternalToUnits(FPaperHeight); }
float TMVMeasure::PaperWidth() const { return FOwner->InternalToUnits(FPaperWidth); }
float TMVMeasure::InnerCircle() const { return FOwner->InternalToUnits(FInnerCircle); }

void TMVMeasure::SizeChanged() {
  if (TMVEditorLink* editor = FOwner->Editor()) editor->LabelSizeChanged();
  FOwner->SetModified(true);
}

void TMVMeasure::SetWidth(float v) {
  // Values below the minimum are raised to it; a circle also gets the same height, so both sides
  // change.
  FWidth = std::max(kMinSize, Convert(v));
  if (FLabelType == TMVLabelType::ltCircle) FHeight = FWidth;
  SizeChanged();
}

void TMVMeasure::SetHeight(float v) {
  // Mirrors SetWidth: on a circle the width follows the new height.
  FHeight = std::max(kMinSize, Convert(v));
  if (FLabelType == TMVLabelType::ltCircle) FWidth = FHeight;
  SizeChanged();
}

void TMVMeasure::SetMarLeft(float v) {
  // Negative margins become 0; unlike size changes, the editor is not notified.
  FMarLeft = std::max(0, Convert(v));
  FOwner->SetModified(true);
}

void TMVMeasure::SetMarTop(float v) {
  FMarTop = std::max(0, Convert(v));
  FOwner->SetModified(true);
}

void TMVMeasure::SetDiHor(float v) {
  FDiHor = std::max(0, Convert(v));
  FOwner->SetModified(true);
}

void TMVMeasure::SetDiVer(float v) {
  FDiVer = std::max(0, Convert(v));
  FOwner->SetModified(true);
}

void TMVMeasure::SetNuHor(int32_t v) {
  v = std::max(1, v);
  // Compared after clamping, so an unchanged count leaves the modified flag alone.
  if (v == FNuHor) return;
  FNuHor = v;
  FOwner->SetModified(true);
}

void TMVMeasure::SetNuVer(int32_t v) {
  v = std::max(1, v);
  if (v == FNuVer) return;
  FNuVer = v;
  FOwner->SetModified(true);
}

void TMVMeasure::SetPaperWidth(float v) {
  FPaperWidth = std::max(kMinSize, Convert(v));
  FOwner->SetModified(true);
}

void TMVMeasure::SetPaperHeight(float v) {
  FPaperHeight = std::max(kMinSize, Convert(v));
  FOwner->SetModified(true);
}

void TMVMeasure::SetInnerCircle(float v) {
  // Limited to 0 through the current width; a repaint is requested only for circle labels.
  FInnerCircle = std::clamp(Convert(v), 0, FWidth);
  if (FLabelType == TMVLabelType::ltCircle)
    FOwner->RequestRepaint(TMVRepaintKind::rkBackground, true, QStringLiteral("InnerCircle"));
  FOwner->SetModified(true);
}

void TMVMeasure::SetLabelType(TMVLabelType v) {
  // Setting the same type returns early, so the background style and inner circle are kept.
  if (v == FLabelType) return;
  FLabelType = v;
  TMVBackSurf& back = FOwner->BackSurf();
  const TMVBackStyle style = back.Style();
  if (v == TMVLabelType::ltCircle) {
    FHeight = FWidth;
    // A circle cannot keep a horizontal or vertical gradient; its height is forced to its width
    // first.
    if (style == TMVBackStyle::biGradHor || style == TMVBackStyle::biGradVer) back.SetStyleRaw(TMVBackStyle::biNone);
  } else {
    FInnerCircle = 0;
    // Styles from biGraCircle onward in enumeration order are cleared on rectangles, and the inner
    // circle is reset.
    if (style >= TMVBackStyle::biGraCircle) back.SetStyleRaw(TMVBackStyle::biNone);
  }
  SizeChanged();
}

void TMVMeasure::SetPaperName(const QString& v) {
  if (v == FPaperName) return;
  FPaperName = v;
  FOwner->SetModified(true);
}

void TMVMeasure::SetLabelName(const QString& v) {
  if (v == FLabelName) return;
  FLabelName = v;
  FOwner->SetModified(true);
}

void TMVMeasure::SetLabelSizeMM(double mmWidth, double mmHeight) {
  // Millimetres times 100, rounded, e.g. 62.5 mm gives 6250; no minimum applies and circles are
  // not squared.
  FWidth = static_cast<int32_t>(RoundHalfEven(mmWidth * 100));
  FHeight = static_cast<int32_t>(RoundHalfEven(mmHeight * 100));
  SizeChanged();
}

void TMVMeasure::SetPaperSizeMM(double mmWidth, double mmHeight) {
  FPaperWidth = static_cast<int32_t>(RoundHalfEven(mmWidth * 100));
  FPaperHeight = static_cast<int32_t>(RoundHalfEven(mmHeight * 100));
  FOwner->SetModified(true);
}

TPoint TMVMeasure::LabelPosition(int row, int col) const {
  // Each step adds one label and one gap; with the defaults, row 2 column 3 starts at x = 500 + 2
  // × (6000 + 400) = 13300 and y = 1000 + 1 × (3500 + 400) = 4900.
  return {FMarLeft + (col - 1) * (FWidth + FDiHor), FMarTop + (row - 1) * (FHeight + FDiVer)};
}
