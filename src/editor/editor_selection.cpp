// The editor's ordered selection; the first entry is the primary element.

#include <algorithm>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/element.h"

namespace {
// The element type is checked before the cast; null or any other element gives null.
TMVCustomLayout* AsLayout(TMVElement* e) {
  return e && e->ElementType() == TMVEle::deLayout ? dynamic_cast<TMVCustomLayout*>(e) : nullptr;
}
}  // namespace

// Positions are 1-based, 1 being the primary element; anything outside 1..count gives null.
TMVElement* TMVCustomEditor::GetSelected(int n) const {
  if (n < 1 || n > GetSelectedCount()) return nullptr;
  return ElementsSelected[static_cast<size_t>(n - 1)];
}

// The alignment lines are refreshed before listeners hear of the change.
void TMVCustomEditor::RaiseSelectChange() {
  RefreshAlignLines();
  if (OnSelectChange) OnSelectChange(this);
}

void TMVCustomEditor::AddToSelection(TMVElement* element) {
  // A null element, a missing lab or an element that is already selected is ignored.
  if (!element || !FLab || std::ranges::find(ElementsSelected, element) != ElementsSelected.end()) return;
  element->SetIsSelected(true);
  ElementsSelected.push_back(element);
  MarkLayers(true, true);
  // OnSelect fires, and a layout becomes FSelectLayout, only when this element is the sole
  // selection.
  if (GetSelectedCount() == 1) {
    FSelectLayout = AsLayout(element);
    if (OnSelect) OnSelect(this);
  } else {
    FSelectLayout = nullptr;
  }
  ShowSelectionOnRulers();
  RaiseSelectChange();
}

bool TMVCustomEditor::DeleteFromSelection(TMVElement* element) {
  if (!element) return false;
  // The selected flag is cleared even when the element is not in the list, in which case false is
  // returned and nothing repaints.
  element->SetIsSelected(false);
  const auto it = std::ranges::find(ElementsSelected, element);
  if (it == ElementsSelected.end()) return false;
  ElementsSelected.erase(it);
  MarkLayers(true, true);
  // With one element left, FSelectLayout stays as it was unless the removed element was that
  // layout.
  if (element == FSelectLayout || GetSelectedCount() != 1) FSelectLayout = nullptr;
  ShowSelectionOnRulers();
  RaiseSelectChange();
  return true;
}

void TMVCustomEditor::ClearSelection() {
  const bool any = !ElementsSelected.empty();
  for (TMVElement* e : ElementsSelected) e->SetIsSelected(false);
  ElementsSelected.clear();
  if (FLab) FLab->SelectArray.clear();
  FSymbolSelArray.clear();
  FBackLab->R = {};
  if (any) MarkLayers(true, true);
  FSelectLayout = nullptr;
  // The change event is raised even when the selection was already empty; the layers repaint only
  // if it was not.
  RaiseSelectChange();
}

void TMVCustomEditor::SelectElements(const std::vector<TMVElement*>& elements) {
  // A single element goes through SetSelect and so replaces the selection. Several are appended to
  // whatever is already selected, skipping nulls and elements already selected, with no OnSelect.
  if (elements.size() == 1) {
    SetSelect(elements.front());
    return;
  }
  // Many at once, as a rubber band selects: one repaint and one event.
  for (TMVElement* e : elements) {
    if (!e || e->IsSelected()) continue;
    e->SetIsSelected(true);
    ElementsSelected.push_back(e);
  }
  FSelectLayout = nullptr;
  MarkLayers(true, true);
  ShowSelectionOnRulers();
  RaiseSelectChange();
}

void TMVCustomEditor::SetSelect(TMVElement* element) {
  if (!element || !FLab) return;
  // Replaces the whole selection with this element.
  for (TMVElement* e : ElementsSelected) e->SetIsSelected(false);
  ElementsSelected.assign(1, element);
  element->SetIsSelected(true);
  MarkLayers(true, true);
  if (OnSelect) OnSelect(this);
  // A row or column of the selected layout keeps that layout selected.
  const bool partOfLayout = element->ElementType() == TMVEle::deColRowLay && FSelectLayout &&
                            element->IDLayout == FSelectLayout->LayoutNumber();
  // Any other element sets FSelectLayout to itself when it is a layout, and to null otherwise.
  if (!partOfLayout) FSelectLayout = AsLayout(element);
  UpdateEditor(true);
  RaiseSelectChange();
}
