// Drawing a layout: background, dividers, outline, then its members on top.

#include <algorithm>

#include "elements/layout/layout.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/label_stream.h"
#include "model/outline.h"
#include "surface/surface.h"

namespace {
// Keeps a divider position within twice kMaxLength either side of zero before narrowing it to
// int32_t, so a very large running sum of extents still converts to a definite coordinate.
int32_t ClampLine(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -2 * kMaxLength, 2 * kMaxLength)); }
}  // namespace

// Each divider sits at the axis start plus the sum of its own extent and all earlier ones. With
// Start 1000 and extents 500 and 700, lines fall at 1500 and 2200; if End is 2000, only the first
// is drawn. Print and preview skip dividers whose Print flag is off.
void TMVLayout::DrawDividers(TMVSurface& surface, TPoint po, TAxis a, TMVDrawType drawType) {
  const bool printing = drawType == TMVDrawType::tdPrint || drawType == TMVDrawType::tdPreview;
  const TMVEditorLink* editor = drawType == TMVDrawType::tdLab ? FOwner->Editor() : nullptr;
  int64_t offset = 0;
  for (const auto& d : Dividers(a)) {
    offset += d->Extent();
    const int32_t at = ClampLine(Start(a) + offset);
    if (at < End(a) && (!printing || d->Print())) {
      surface.SetPen({d->Color(), d->PenWidthRaw(), TPenStyle::psSolid, TPenEnd::peFlat, TPenJoin::pjMiter});
      // Lines stop short of the outline by its width.
      if (a == TAxis::Rows) {
        surface.MoveTo(FP1.x + FPenWidth + po.x, at + po.y);
        surface.LineTo(FP2.x - FPenWidth + po.x, at + po.y);
      } else {
        surface.MoveTo(at + po.x, FP1.y + FPenWidth + po.y);
        surface.LineTo(at + po.x, FP2.y - FPenWidth + po.y);
      }
    }
    // In the editor every divider gets a pixel position, including those at or past End that were
    // not drawn.
    if (editor) d->SetPixelPos(a == TAxis::Rows ? editor->LabelToPixelY(at) : editor->LabelToPixelX(at));
  }
}

void TMVLayout::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  // The layout's own lines do not depend on its Print flag; its members' do.
  if (drawType == TMVDrawType::tdPrint && FOwner->CurrentPrint != TMVPrintKind::pkDriver) return;
  const bool inEditor = drawType == TMVDrawType::tdLab;
  const bool printing = drawType == TMVDrawType::tdPrint || drawType == TMVDrawType::tdPreview;
  const TPoint p1 = FP1 + po;
  const TPoint p2 = FP2 + po;

  const TMVEditorLink* editor = FOwner->Editor();
  // In the editor a reference rectangle is only a dotted outline in the selection colour;
  // background, dividers and outline are left out.
  if (inEditor && FIsRefRect && editor) {
    surface.SetPen({editor->FileSettings().SelColor, 1, TPenStyle::psDot});
    surface.SetBrush({clWhite, TBrushStyle::bsClear});
    surface.Rectangle({p1.x, p1.y, p2.x, p2.y});
  } else {
    // The background is never filled for print or preview, only for other draw types.
    if (!FTransparent && !printing) {
      surface.SetBrush({FBackColor, TBrushStyle::bsSolid});
      surface.FillRect({p1.x, p1.y, p2.x, p2.y});
    }
    if (RowCount() >= 2) DrawDividers(surface, po, TAxis::Rows, drawType);
    if (ColCount() >= 2) DrawDividers(surface, po, TAxis::Cols, drawType);
    DrawOutline(surface, {p1.x, p1.y, p2.x, p2.y}, {.Color = FColor, .Width = FPenWidth});
    if (inEditor && FLocked) DrawLockMark(surface, p1);
  }
  if (inEditor) FinishEditorDraw(surface, {FP1.x, FP1.y, FP2.x, FP2.y}, false);

  // The editor draws selected members on its selection layer.
  const std::vector<TMVElement*> members = Elements();
  // Walking the list backwards draws the first member last, so it ends up on top.
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (inEditor && (*it)->IsSelected()) continue;
    const TMVSavedState saved(surface);
    (*it)->Draw(surface, po, drawType, fill);
  }
}

bool TMVLayout::PointInObject(TPoint pu) const {
  if (!TMVCustomLayout::PointInObject(pu)) return false;
  const TMVEditorLink* editor = FOwner->Editor();
  if (FPenWidth < 1 || !editor) return true;
  // Only near the outline, so that clicks inside reach the members.
  const int32_t pen = std::max(2, editor->LabelToPixelX(FPenWidth) - editor->LabelToPixelX(0));
  // A point inside FBorder shrunk by that band misses the layout, even though the base test
  // passed.
  return !FBorder.Inflate(-pen, -pen).Contains(pu);
}
