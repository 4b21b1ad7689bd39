// Inserting elements with the drawing tools: the point tools place a new
// element where the user clicks, the band tools fill the band the user
// draws. Each insertion is one undo step and leaves the new element
// selected; the tool stays active.

#include <array>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "elements/image/image.h"
#include "elements/table/table.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// The element kind each drawing tool inserts, by the tool's ordinal (the
// selection and line tools insert none).
constexpr std::array kToolKinds{TMVEle::deLine,      TMVEle::deRect,       TMVEle::deText,    TMVEle::deBar,
                                TMVEle::dePoint,     TMVEle::deSymbol,     TMVEle::deAddText, TMVEle::deImage,
                                TMVEle::deParagraph, TMVEle::deTable,      TMVEle::deAskText, TMVEle::dePolyText,
                                TMVEle::deLayout,    TMVEle::dePoint,      TMVEle::dePoint,   TMVEle::dePoint,
                                TMVEle::dePdf417,    TMVEle::deDataMatrix, TMVEle::deQRCode};
static_assert(kToolKinds.size() == static_cast<size_t>(TMVDrawTool::dwQRCode) + 1);

// Tables and layouts are never drawn smaller than this (1/100 mm).
constexpr int32_t kMinCells = 150;
}  // namespace

TMVElement* TMVCustomEditor::CreateForTool() {
  const TMVEle kind = kToolKinds[static_cast<size_t>(FDrawTool)];
  return kind == TMVEle::dePoint ? nullptr : FLab->CreateElement(kind);
}

void TMVCustomEditor::InsertAtPoint(TPoint p) {
  FLab->SetUnReState(0, 0);
  TMVElement* e = CreateForTool();
  if (!e) {
    EndStep();
    return;
  }
  e->SetP1Raw({PixelToLabelX(p.x), PixelToLabelY(p.y)});
  InsertElement(e);
}

void TMVCustomEditor::InsertBand(TPoint org, TPoint end) {
  FLab->SetUnReState(0, 0);
  TMVElement* e = CreateForTool();
  if (!e) {
    EndStep();
    UpdateEditor(true);
    return;
  }
  const TPoint a{PixelToLabelX(org.x), PixelToLabelY(org.y)};
  const TPoint b{PixelToLabelX(end.x), PixelToLabelY(end.y)};
  if (FDrawTool == TMVDrawTool::dwLine) {
    e->SetPoint1(a.x, a.y);
    e->SetPoint2(b.x, b.y);
  } else {
    const TRect r = RectFromPoints(a, b);
    TPoint q = r.BottomRight();
    if (FDrawTool == TMVDrawTool::dwTable || FDrawTool == TMVDrawTool::dwLayout)
      q = {std::max(q.x, r.Left + kMinCells), std::max(q.y, r.Top + kMinCells)};
    e->SetP1Raw(r.TopLeft());
    e->SetP2Raw(q);
    if (auto* table = dynamic_cast<TMVTable*>(e)) table->CalcColumns();
  }
  // A picture element exists only once the user has chosen its picture.
  if (auto* image = dynamic_cast<TMVImage*>(e); image && !image->ChoosePicture()) {
    FLab->SetUnReState(-1, 0);
    FLab->RemoveElement(e, false);
    FLab->SetUnReState(1, 0);
    EndStep();
    UpdateEditor(true);
    return;
  }
  InsertElement(e);
}

void TMVCustomEditor::InsertElement(TMVElement* e) {
  FLab->SetModified(true);
  BeginUpdate();
  if (OnBeforeInsert) OnBeforeInsert(this, e);
  RecordStep({e}, 1);
  SetSelect(e);
  EndUpdate(true);
  if (OnInserted) OnInserted(this, e);
}
