#pragma once

// A page of characters of one font in a grid: the cell at column c and row
// r holds the character FirstCode + r x Columns + c. The mouse and the
// keyboard (arrows, Enter, Space) pick a cell; a pick past the top or the
// bottom of the page asks for the neighbouring page.

#include <QFont>
#include <QWidget>

class TMvCharGrid : public QWidget {
  Q_OBJECT

 public:
  TMvCharGrid(int columns, int rows, int cellSize, QWidget* parent = nullptr);

  int Columns() const { return FColumns; }
  int Rows() const { return FRows; }
  int CodesPerPage() const { return FColumns * FRows; }
  // The code of the first cell; the page shown is FirstCode / CodesPerPage.
  int FirstCode() const { return FFirstCode; }
  void SetFirstCode(int code);
  // The characters' font, drawn charPixels high.
  void SetCharFont(const QFont& font, int charPixels);
  // The cell the keyboard works on, from 0.
  int Current() const { return FCurrent; }
  void SetCurrent(int cell);
  // The code of a cell, -1 when no character can stand there.
  int CodeAt(int column, int row) const;
  // The cell's rectangle in the widget.
  QRect CellRect(int column, int row) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void Picked(int code);
  // The code under the mouse or the keyboard's cell.
  void Pointed(int code);
  // Up from the first row or down from the last: the page before or after.
  void PageStep(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int CellAt(QPoint p) const;
  int CodeOfCell(int cell) const { return CodeAt(cell % FColumns, cell / FColumns); }

  int FColumns;
  int FRows;
  int FCell;
  int FFirstCode = 0;
  int FCurrent = 0;
  QFont FFont;
};

// The text of a character code; empty for control characters and for the
// codes a 16-bit character cannot hold on its own (surrogates and those
// above the basic plane).
QString CharText(int code);
