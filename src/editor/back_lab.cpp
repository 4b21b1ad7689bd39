/*
 * TMVBackLab is the canvas widget for a TMVCustomEditor. It hands paints, mouse events and keys to
 * the editor: each paint first asks the editor to compose the frame and then to draw it. Mouse
 * positions go over as widget-local x and y, and presses and releases also carry the global
 * position.
 */
#include "editor/back_lab.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/custom_editor.h"

TMVBackLab::TMVBackLab(TMVCustomEditor* editor, QWidget* parent) : QWidget(parent), FEditor(editor) {
  // Qt does not erase the background before paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Move events arrive even with no button pressed, so LabelMouseMove sees hovering too.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  resize(300, 200);
}

void TMVBackLab::paintEvent(QPaintEvent*) {
  FEditor->ComposeFrame();
  QPainter p(this);
  FEditor->PaintFrame(p);
}

void TMVBackLab::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FEditor->LabelMouseDown(event->button(), event->modifiers(), at.x(), at.y(), event->globalPosition().toPoint());
}

void TMVBackLab::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FEditor->LabelMouseMove(at.x(), at.y());
}

void TMVBackLab::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FEditor->LabelMouseUp(event->button(), at.x(), at.y(), event->globalPosition().toPoint());
}

void TMVBackLab::mouseDoubleClickEvent(QMouseEvent*) { FEditor->LabelDblClick(); }

void TMVBackLab::keyPressEvent(QKeyEvent* event) {
  // Keys the editor does not handle (false) get QWidget's default handling.
  if (!FEditor->LabelKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}
