// Dragging the inner column and row dividers of the selected layout: a
// divider moves strictly between its neighbours (or the layout's edges).

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "elements/layout/layout.h"
#include "model/custom_lab.h"

namespace {
// A divider is hit within this many pixels of its line.
constexpr int32_t kDividerSlack = 1;
}  // namespace

TMVDragType TMVCustomEditor::DividerAt(TPoint pt, int* index) const {
  const auto* layout = dynamic_cast<const TMVLayout*>(FSelectLayout);
  if (!layout || GetSelectedCount() != 1) return TMVDragType::dtMove;
  const TRect& b = layout->Border();
  if (pt.y >= b.Top && pt.y <= b.Bottom)
    for (int i = 0; i + 1 < layout->ColCount(); ++i)
      if (std::abs(pt.x - LabelToPixelX(layout->ColBand(i).Right)) <= kDividerSlack) {
        if (index) *index = i;
        return TMVDragType::dtColumn;
      }
  if (pt.x >= b.Left && pt.x <= b.Right)
    for (int i = 0; i + 1 < layout->RowCount(); ++i)
      if (std::abs(pt.y - LabelToPixelY(layout->RowBand(i).Bottom)) <= kDividerSlack) {
        if (index) *index = i;
        return TMVDragType::dtRow;
      }
  return TMVDragType::dtMove;
}

bool TMVCustomEditor::StartDividerDrag(TPoint pt) {
  int i = 0;
  const TMVDragType type = DividerAt(pt, &i);
  if (type == TMVDragType::dtMove) return false;
  // The column or row itself is selected while its divider moves, so the
  // inspector shows the size being dragged; its layout stays FSelectLayout.
  const auto* layout = dynamic_cast<const TMVLayout*>(FSelectLayout);
  TMVElement* divider = nullptr;
  if (type == TMVDragType::dtColumn)
    divider = layout->GetColumn(i + 1);
  else
    divider = layout->GetRow(i + 1);
  if (divider) SetSelect(divider);
  TMVBackLab& c = *FBackLab;
  c.DragType = type;
  c.ColRow = i;
  const bool column = type == TMVDragType::dtColumn;
  c.MinPos = column ? LabelToPixelX(FSelectLayout->ColBand(i).Left) : LabelToPixelY(FSelectLayout->RowBand(i).Top);
  c.MaxPos =
      column ? LabelToPixelX(FSelectLayout->ColBand(i + 1).Right) : LabelToPixelY(FSelectLayout->RowBand(i + 1).Bottom);
  BeginDrag(pt, {});
  return true;
}

void TMVCustomEditor::DividerTo(TPoint p) {
  auto* layout = dynamic_cast<TMVLayout*>(FSelectLayout);
  if (!layout) return;
  const TMVBackLab& c = *FBackLab;
  const bool column = c.DragType == TMVDragType::dtColumn;
  const int32_t pos = column ? p.x : p.y;
  if (pos <= c.MinPos || pos >= c.MaxPos) return;
  if (column)
    layout->DragColumn(c.ColRow, PixelToLabelX(pos) - layout->ColBand(c.ColRow).Left);
  else
    layout->DragRow(c.ColRow, PixelToLabelY(pos) - layout->RowBand(c.ColRow).Top);
  // The first move recorded the layout; the rest of the drag is that one step.
  FLab->SetUnReState(0, 0);
}

void TMVCustomEditor::EndDividerDrag() {
  const TMVElement* e = GetSelect();
  if (e && e->ElementType() == TMVEle::deColRowLay && FSelectLayout) SetSelect(FSelectLayout);
}
