// The selection commands: alignment, equal sizes, even spacing, stacking
// order and deletion. Each is one undo step over the elements it changes.

#include <algorithm>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// The kinds whose width and height are their own (not set by their content).
bool IsSized(const TMVElement* e) {
  switch (e->ElementType()) {
    case TMVEle::deLine:
    case TMVEle::deRect:
    case TMVEle::deImage:
    case TMVEle::deParagraph:
    case TMVEle::deTable:
    case TMVEle::deLayout:
      return true;
    default:
      return false;
  }
}

// One axis of the anchor points: x when horizontal, else y.
struct TAxis {
  bool Horizontal;
  int32_t Start(const TMVElement* e) const { return Horizontal ? e->P1().x : e->P1().y; }
  int32_t End(const TMVElement* e) const { return Horizontal ? e->P2().x : e->P2().y; }
  // Moves the element along the axis so that its start becomes `start`;
  // one-point elements keep their unplaced second point.
  void MoveTo(TMVElement* e, int32_t start) const {
    const int32_t d = start - Start(e);
    const TPoint shift = Horizontal ? TPoint{d, 0} : TPoint{0, d};
    e->SetP1Raw(e->P1() + shift);
    if (e->P2().x >= 0) e->SetP2Raw(e->P2() + shift);
  }
  void SetEnd(TMVElement* e, int32_t end) const {
    e->SetP2Raw(Horizontal ? TPoint{end, e->P2().y} : TPoint{e->P2().x, end});
  }
};
}  // namespace

void TMVCustomEditor::FinishCommand() {
  EndStep();
  FLab->SetModified(true);
  MarkLayers(false, true);
  if (FDraw) UpdateEditor(true);
  RefreshAlignLines();
}

void TMVCustomEditor::AlignPos(TMVAlignPos algPos) {
  if (!FLab || ElementsSelected.empty()) return;
  const TMVElement* first = GetSelect();
  int32_t pos = -1;
  switch (algPos) {
    case TMVAlignPos::epFirstLeft:
      pos = first->P1().x;
      break;
    case TMVAlignPos::epFirstTop:
      pos = first->P1().y;
      break;
    case TMVAlignPos::epFirstRight:
      pos = first->P2().x;
      break;
    case TMVAlignPos::epFirstBottom:
      pos = first->P2().y;
      break;
    default:
      break;
  }
  std::vector<TMVElement*> moved = ElementsSelected;
  if (pos >= 0) moved.erase(moved.begin());
  if (moved.empty()) return;
  RecordStep(moved, 0);
  for (TMVElement* e : moved) e->AlignPos(algPos, std::max(0, pos), false);
  FinishCommand();
}

void TMVCustomEditor::SameSize(bool width) {
  if (!FLab || ElementsSelected.empty()) return;
  const TAxis axis{width};
  RecordStep(ElementsSelected, 0);
  const auto first = std::ranges::find_if(ElementsSelected, IsSized);
  const int32_t size = first == ElementsSelected.end() ? 0 : axis.End(*first) - axis.Start(*first);
  if (size > 0)
    for (auto it = std::next(first); it != ElementsSelected.end(); ++it)
      if (IsSized(*it)) axis.SetEnd(*it, axis.Start(*it) + size);
  EndStep();
  if (size <= 0) return;
  FinishCommand();
}

void TMVCustomEditor::SameWidth() { SameSize(true); }
void TMVCustomEditor::SameHeight() { SameSize(false); }

void TMVCustomEditor::Space(bool horizontal) {
  if (!FLab || GetSelectedCount() <= 2) return;
  const TAxis axis{horizontal};
  RecordStep(ElementsSelected, 0);
  std::vector<TMVElement*> order = ElementsSelected;
  std::ranges::stable_sort(order, {}, [&](const TMVElement* e) { return axis.Start(e); });
  const int32_t d = (axis.Start(order.back()) - axis.Start(order.front())) / static_cast<int32_t>(order.size() - 1);
  for (size_t i = 1; i + 1 < order.size(); ++i) axis.MoveTo(order[i], axis.Start(order[i - 1]) + d);
  FinishCommand();
}

void TMVCustomEditor::Space(bool horizontal, float gap) {
  if (!FLab || GetSelectedCount() <= 1) return;
  const TAxis axis{horizontal};
  const int32_t g = FLab->UnitsToInternal(gap);
  RecordStep(ElementsSelected, 0);
  // The primary element stays first; the others follow by their position.
  std::vector<TMVElement*> order = ElementsSelected;
  std::stable_sort(order.begin() + 1, order.end(),
                   [&](const TMVElement* a, const TMVElement* b) { return axis.Start(a) < axis.Start(b); });
  for (size_t i = 1; i < order.size(); ++i) axis.MoveTo(order[i], axis.Start(order[i - 1]) + g);
  FinishCommand();
}

void TMVCustomEditor::SpaceHorizontal() { Space(true); }
void TMVCustomEditor::SpaceVertical() { Space(false); }
void TMVCustomEditor::SpaceHorizontal(float gap) { Space(true, gap); }
void TMVCustomEditor::SpaceVertical(float gap) { Space(false, gap); }

void TMVCustomEditor::MoveInStack(bool front) {
  TMVElement* e = GetSelect();
  if (!FLab || !e) return;
  const int index = front ? 0 : FLab->ElementCount() - 1;
  if (FLab->IndexOf(e) == index) return;
  RecordStep({e}, 3);
  FLab->MoveElement(e, index);
  FinishCommand();
}

void TMVCustomEditor::SelecBringToFront() { MoveInStack(true); }
void TMVCustomEditor::SelecSendToBack() { MoveInStack(false); }

void TMVCustomEditor::SelectAll() {
  if (!FLab) return;
  SetDrawTool(TMVDrawTool::dwSelection);
  SelectInBand({0, 0, FCanvas.cx, FCanvas.cy}, true);
}

void TMVCustomEditor::DeleteSelection() {
  if (!FLab || ElementsSelected.empty()) return;
  FSelectLayout = nullptr;
  // Removing an element takes it out of the selection, so work on a copy.
  const std::vector<TMVElement*> doomed(ElementsSelected.rbegin(), ElementsSelected.rend());
  // Every element is recorded before any is removed: removing a layout
  // frees its members, and their entries must still name it.
  RecordStep(doomed, 2);
  FLab->SetUnReState(-1, 0);
  for (TMVElement* e : doomed) FLab->RemoveElement(e, false);
  EndStep();
  ElementsSelected.clear();
  ClearSelection();
  ClearRulerSelection();
  FLab->SetModified(true);
  UpdateEditor(true);
}
