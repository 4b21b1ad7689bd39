// The inspector's mouse and keys: choosing rows, acting on values and
// dragging the column split.

#include <QKeyEvent>
#include <QMouseEvent>

#include "editor/custom_inspector.h"

void TMVCustomInspector::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int x = event->position().toPoint().x();
  FClickX = x;
  if (std::abs(x - FSplit) <= 1) {
    FSplitMove = true;
    return;
  }
  if (FPropArray.empty()) return;
  const int row = RowAt(event->position().toPoint().y());
  if (row >= Count()) return;
  const TMvProp& pressed = FPropArray[static_cast<size_t>(row)];
  if (x < FSplit && TextDialogEnabled(pressed)) {
    // The caption of a text row belongs to the text dialog: the row only
    // becomes current, without its in-place editor.
    FreeEditControl();
    FActiveProp = row;
    ScrollIntoView();
    if (FInspectMode == TMVInspectMode::imClick) ShowElementProp(pressed);
    return;
  }
  SelectRow(row);
  if (FInspectMode == TMVInspectMode::imClick && x > FSplit + 2) ValueAction();
}

void TMVCustomInspector::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (FSplitMove) {
    SetSplitPos(p.x());
    return;
  }
  viewport()->setCursor(std::abs(p.x() - FSplit) <= 1 ? Qt::SplitHCursor : Qt::ArrowCursor);
  if ((event->buttons() & Qt::LeftButton) && hasFocus() && !FPropArray.empty() && RowAt(p.y()) < Count())
    SelectRow(RowAt(p.y()));
}

void TMVCustomInspector::mouseReleaseEvent(QMouseEvent*) { FSplitMove = false; }

void TMVCustomInspector::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !FPropArray.empty() && event->position().x() > FSplit + 2) ValueAction();
}

void TMVCustomInspector::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ShiftModifier || FPropArray.empty()) {
    TMVBaseInspector::keyPressEvent(event);
    return;
  }
  const int current = std::max(0, FActiveProp);
  switch (event->key()) {
    case Qt::Key_PageUp:
      SelectRow(std::max(0, current - VisibleRows() + 1));
      return;
    case Qt::Key_PageDown:
      SelectRow(current + VisibleRows() - 1);
      return;
    case Qt::Key_Up:
      SelectRow(std::max(0, current - 1));
      return;
    case Qt::Key_Down:
      SelectRow(FActiveProp < 0 ? 0 : current + 1);
      return;
    default:
      TMVBaseInspector::keyPressEvent(event);
  }
}

bool TMVCustomInspector::focusNextPrevChild(bool next) {
  // Tab goes from the list into the row's editor.
  if (next && FEditControl && hasFocus()) {
    FEditControl->setFocus();
    return true;
  }
  return TMVBaseInspector::focusNextPrevChild(next);
}
