#pragma once

// A strip filled with one colour; the editor keeps the canvas's 12-pixel
// border right of and below it with two of them.

#include <QWidget>

#include "surface/color.h"

class TMVMargin : public QWidget {
  Q_OBJECT

 public:
  explicit TMVMargin(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

  void SetFillColor(TColor color) {
    FFillColor = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor FFillColor = clBtnFace;
};
