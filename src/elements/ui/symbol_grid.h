#pragma once

// The predefined symbols in rows of cells, each drawn by the symbol
// element's own drawing; the element's current symbol is framed in the
// editor's mark colour. The mouse and the keyboard (arrows, Enter, Space)
// pick one.

#include <QWidget>

#include "surface/color.h"

class TMVSymbol;

class TSymbolGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCell = 80;
  static constexpr int kGap = 10;
  static constexpr int kColumns = 6;

  TSymbolGrid(const TMVSymbol& symbol, TColor markColor, QWidget* parent = nullptr);

  // The cell of symbol number (1 ... 48).
  QRect CellRect(int number) const;
  // The symbol the keyboard stands on.
  int Current() const { return FCurrent; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void Picked(int number);
  // The keyboard moved to another cell.
  void CurrentMoved(const QRect& cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int NumberAt(QPoint p) const;

  const TMVSymbol& FSymbol;
  TColor FMarkColor;
  int FCurrent;
};
