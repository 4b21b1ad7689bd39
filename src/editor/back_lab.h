#pragma once

// The label canvas: shows the frame the editor composes from its layers,
// keeps the handles of the selection, and reports the mouse to the editor.

#include <QImage>
#include <QWidget>
#include <array>

#include "editor/editor_types.h"
#include "surface/geometry.h"

class TMVCustomEditor;

class TMVBackLab : public QWidget {
  Q_OBJECT

 public:
  TMVBackLab(TMVCustomEditor* editor, QWidget* parent);

  // Resizes the control and its composition bitmap.
  void SetCanvasSize(TSize size);
  QImage& BackScreen() { return FBackScreen; }
  const QImage& BackScreen() const { return FBackScreen; }

  // Drag state the editor sets for the selection.
  TMVDrag DragMod = TMVDrag::drgNone;
  TRect DragRect;
  std::array<TRect, 4> R;  // side handles: left, right, top, bottom
  TRect RP1;               // line-end handles
  TRect RP2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TMVCustomEditor* FEditor;
  QImage FBackScreen;
};
