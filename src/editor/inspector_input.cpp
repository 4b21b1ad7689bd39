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
  ShowHoverHints(p);
  if ((event->buttons() & Qt::LeftButton) && hasFocus() && !FPropArray.empty() && RowAt(p.y()) < Count())
    SelectRow(RowAt(p.y()));
}

void TMVCustomInspector::ShowHoverHints(QPoint p) {
  using K = TMVElementProp;
  const int i = RowAt(p.y());
  const TMvProp* row = i < Count() ? &Row(i) : nullptr;
  const bool inValue = p.x() > FSplit + 2;
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (std::abs(p.x() - FSplit) <= 1)
    shape = Qt::SplitHCursor;
  else if (row && inValue && row->Kind >= K::epChar)
    shape = Qt::PointingHandCursor;  // the value opens a picker or a dialog
  else if (row && !inValue && TextDialogEnabled(*row))
    shape = Qt::DragMoveCursor;  // the caption opens the text dialog
  if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
  // Texts that may not fit their cell show whole as the hint.
  QString hint;
  if (row && (row->Kind == K::epString || row->Kind == K::epFontName || row->Kind == K::epText ||
              row->Kind == K::epFieldName || row->Kind == K::epFileImage))
    hint = row->Valor.toString();
  // A caption cut by the split shows whole as the hint.
  if (hint.isEmpty() && row && !inValue && fontMetrics().horizontalAdvance(RowCaption(*row)) > FSplit - 4)
    hint = RowCaption(*row);
  if (viewport()->toolTip() != hint) viewport()->setToolTip(hint);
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
