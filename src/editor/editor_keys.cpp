// The keyboard on the canvas: Ctrl+arrow moves the selection by one grid
// step, Shift+arrow resizes it from its second point, Escape drops a drag
// in progress and returns to the selection tool.

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// The direction of an arrow key, or none.
TPoint ArrowDirection(int key) {
  switch (key) {
    case Qt::Key_Left:
      return {-1, 0};
    case Qt::Key_Right:
      return {1, 0};
    case Qt::Key_Up:
      return {0, -1};
    case Qt::Key_Down:
      return {0, 1};
    default:
      return {};
  }
}
}  // namespace

bool TMVCustomEditor::LabelKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Escape) {
    CancelDrag();
    SetDrawTool(TMVDrawTool::dwSelection);
    return true;
  }
  const TPoint dir = ArrowDirection(key);
  if (!FLab || !FAllowEdit || ElementsSelected.empty() || (dir.x == 0 && dir.y == 0)) return false;
  const TPoint step{dir.x * FGrid.IncXRaw(), dir.y * FGrid.IncYRaw()};
  if (modifiers.testFlag(Qt::ControlModifier)) {
    RecordStep(ElementsSelected, 0);
    for (TMVElement* e : ElementsSelected) e->ShiftBy(step.x, step.y);
  } else if (modifiers.testFlag(Qt::ShiftModifier)) {
    // Only elements with a second point are sized, and never turned inside out.
    std::vector<TMVElement*> sized;
    for (TMVElement* e : ElementsSelected) {
      const TPoint q = e->P2() + step;
      if (e->P2().x >= 0 && (step.x >= 0 || q.x > e->P1().x) && (step.y >= 0 || q.y > e->P1().y)) sized.push_back(e);
    }
    if (sized.empty()) return true;
    RecordStep(sized, 0);
    for (TMVElement* e : sized) e->SetPoint2(e->P2().x + step.x, e->P2().y + step.y);
  } else {
    return false;
  }
  FinishCommand();
  return true;
}
