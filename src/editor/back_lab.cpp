#include "editor/back_lab.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/custom_editor.h"

TMVBackLab::TMVBackLab(TMVCustomEditor* editor, QWidget* parent) : QWidget(parent), FEditor(editor) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  SetCanvasSize({300, 200});
}

void TMVBackLab::SetCanvasSize(TSize size) {
  const QSize s(size.cx, size.cy);
  resize(s);
  if (FBackScreen.size() == s) return;
  FBackScreen = QImage(s, QImage::Format_RGB32);
  FBackScreen.fill(Qt::white);
}

void TMVBackLab::paintEvent(QPaintEvent*) {
  FEditor->ComposeFrame();
  QPainter(this).drawImage(0, 0, FBackScreen);
}

void TMVBackLab::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FEditor->LabelMouseMove(at.x(), at.y());
}
