#pragma once

// The sheet miniature: the paper with its long side fitted, every label
// cell on it and the cell printing starts at. A click names a cell.

#include <QWidget>

#include "model/ui/sheet_picture.h"
#include "surface/color.h"

class TMVSheetMiniature : public QWidget {
  Q_OBJECT

 public:
  explicit TMVSheetMiniature(QWidget* parent = nullptr);

  // Resizes to the paper's proportions and repaints.
  void SetSheet(const TMVSheetPicture& sheet);
  void SetMarginColor(TColor color) { FMarginColor = color; }

  QSize sizeHint() const override { return FSize; }
  QSize minimumSizeHint() const override { return FSize; }

  // The size the miniature takes for a sheet.
  static QSize MiniatureSize(const TMVSheetPicture& sheet);
  // The cell under a point of the miniature, limited to the sheet's rows
  // and columns; nothing when a label has no width or height.
  static std::optional<QPoint> CellAt(const TMVSheetPicture& sheet, QSize size, QPoint at);

 signals:
  // Column x and row y (from 1) of the cell the user clicked.
  void CellClicked(QPoint cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TMVSheetPicture FSheet;
  QSize FSize;
  TColor FMarginColor = clRed;
};
