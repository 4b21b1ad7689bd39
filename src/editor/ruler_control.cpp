/*
 * Implements the ruler widget. It caches the ruler picture in FOffScreen, which DrawRuler repaints
 * whenever the data ruler fires this ruler's event, the scroll position changes or the widget is
 * resized. paintEvent copies that picture and adds the mouse mark. A press on the guide marker's
 * rectangle starts a drag. Moves then set the guide's coordinate, and the release passes the mouse
 * button to the data ruler's event.
 */
#include "editor/ruler_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/cursors.h"
#include "editor/data_ruler.h"
#include "editor/ruler_drawing.h"

TMVRulerControl::TMVRulerControl(bool top, QWidget* parent) : QWidget(parent), FTop(top) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

// Detaching clears the data ruler's callback. That callback captures this and would otherwise call
// a destroyed widget.
TMVRulerControl::~TMVRulerControl() { SetData(nullptr); }

void TMVRulerControl::SetData(TMVDataRuler* data) {
  if (FData) (FTop ? FData->FDataTopRulerEvent : FData->FDataLeftRulerEvent) = nullptr;
  FData = data;
  if (FData) (FTop ? FData->FDataTopRulerEvent : FData->FDataLeftRulerEvent) = [this] { Redraw(); };
  Redraw();
}

void TMVRulerControl::SetPosT(int v) {
  // Uses the same origin as RulerOrigin. Example: v = 10, border 5, scroll 0 on a top ruler 20
  // high gives 10 + 5 + 12 + 20 = 47.
  const int mark = v < 0 ? -1 : v + (FData ? FData->SizeBorder : 0) - FFirstPos + 12 + (FTop ? height() : 0);
  if (mark == FPos) return;
  FPos = mark;
  update();
}

void TMVRulerControl::SetFirstPos(int pos) {
  FFirstPos = pos;
  Redraw();
}

void TMVRulerControl::Redraw() {
  // expandedTo keeps the bitmap at least 1×1, so a widget of zero size still has a non-null image
  // to draw into.
  if (FOffScreen.size() != size()) FOffScreen = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  if (FData)
    FAlRect = DrawRuler(FOffScreen, *FData, FTop, FFirstPos);
  else
    FOffScreen.fill(Qt::white);
  update();
}

void TMVRulerControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The old mark was placed for the old size, so it is dropped until the next SetPosT.
  FPos = -1;
  Redraw();
}

void TMVRulerControl::paintEvent(QPaintEvent*) {
  if (Thickness() <= 0) return;
  QPainter p(this);
  p.drawImage(0, 0, FOffScreen);
  if (FPos < 0) return;
  const int t = Thickness();
  p.setPen(FData ? ToQColor(FData->MarkColor) : QColor(Qt::red));
  if (FTop)
    p.drawLine(FPos, 2, FPos, t - 2);
  else
    p.drawLine(2, FPos, t - 2, FPos);
}

void TMVRulerControl::mouseMoveEvent(QMouseEvent* event) {
  if (!FData || !FData->ShowAlign) return;
  const QPoint at = event->position().toPoint();
  if (FDraging) {
    const int t = Thickness();
    // Reverses the origin: the pixel, less the thickness, border and 12-pixel offset, divided by
    // pixels per unit and never below 0.
    if (FTop && at.x() > t)
      FData->SetAlignX(
          static_cast<float>(std::max(0.0, (at.x() + FFirstPos - t - FData->SizeBorder - 12) / FData->ConvX())));
    else if (!FTop && at.y() > 0)
      FData->SetAlignY(
          static_cast<float>(std::max(0.0, (at.y() + FFirstPos - FData->SizeBorder - 12) / FData->ConvY())));
    return;
  }
  // Outside a drag only the cursor changes, showing the guide cursor over the marker.
  const bool over = FData->AdjustAligns && FAlRect.contains(at);
  setCursor(EditorCursor(over ? (FTop ? crAlignX : crAlignY) : 0));
}

void TMVRulerControl::mousePressEvent(QMouseEvent* event) {
  if (!FData || !FData->ShowAlign || !FData->AdjustAligns) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  if (!FAlRect.contains(event->position().toPoint())) return;
  // The selection event runs when the drag starts; the element event runs at release and receives
  // the released button.
  if (FData->FAlignToSelecEvent) FData->FAlignToSelecEvent(FData);
  FDraging = true;
}

void TMVRulerControl::mouseReleaseEvent(QMouseEvent* event) {
  if (!FDraging) return;
  FDraging = false;
  if (FData && FData->FAlignToElementEvent) FData->FAlignToElementEvent(FData, event->button());
}
