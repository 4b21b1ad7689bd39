/*
 * Draws one page of a font's characters and turns mouse and key input into signals. CellAt maps a
 * point to a cell, CodeAt maps a cell to a code, and CharText decides whether that code is drawn.
 * Paging is left to whoever listens to PageStep; the keyboard handler only checks whether
 * FirstCode changed.
 */
#include "elements/ui/char_grid.h"

#include <QKeyEvent>
#include <QPainter>

#include "surface/color.h"

namespace {
// The highest code of a 16-bit character.
constexpr int kLastCode = 0xFFFF;
constexpr TColor kOutline = 0x808080;
}  // namespace

QString CharText(int code) {
  // Negative codes and codes past 0xFFFF give the empty text, which is also what CodeAt's -1 turns
  // into when painted.
  if (code < 0 || code > kLastCode) return {};
  const QChar c(static_cast<char16_t>(code));
  // Control characters have no picture, and a lone surrogate is no character.
  if (c.isSurrogate() || c.category() == QChar::Other_Control) return {};
  return QString(c);
}

TMvCharGrid::TMvCharGrid(int columns, int rows, int cellSize, QWidget* parent)
    : QWidget(parent), FColumns(columns), FRows(rows), FCell(cellSize) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TMvCharGrid::SetFirstCode(int code) {
  FFirstCode = code;
  update();
}

void TMvCharGrid::SetCharFont(const QFont& font, int charPixels) {
  FFont = font;
  FFont.setPixelSize(charPixels);
  update();
}

void TMvCharGrid::SetCurrent(int cell) {
  FCurrent = std::clamp(cell, 0, CodesPerPage() - 1);
  update();
}

int TMvCharGrid::CodeAt(int column, int row) const {
  // With 16 columns and a first code of 32, column 3 of row 2 is 32 + 32 + 3 = 67.
  const int code = FFirstCode + row * FColumns + column;
  return CharText(code).isEmpty() ? -1 : code;
}

QRect TMvCharGrid::CellRect(int column, int row) const { return {column * FCell, row * FCell, FCell, FCell}; }

// One pixel more, so the outline drawn at FColumns x FCell still falls inside the widget.
QSize TMvCharGrid::sizeHint() const { return {FColumns * FCell + 1, FRows * FCell + 1}; }

int TMvCharGrid::CellAt(QPoint p) const {
  const int column = p.x() / FCell;
  const int row = p.y() / FCell;
  // Division truncates toward zero, so an x in (-FCell, 0) gives column 0; the sign test rejects
  // such points.
  if (p.x() < 0 || p.y() < 0 || column >= FColumns || row >= FRows) return -1;
  return row * FColumns + column;
}

void TMvCharGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(ToQColor(clSilver));
  // Only inner lines here; the outer frame is the rectangle drawn next.
  for (int c = 1; c < FColumns; ++c) p.drawLine(c * FCell, 0, c * FCell, FRows * FCell);
  for (int r = 1; r < FRows; ++r) p.drawLine(0, r * FCell, FColumns * FCell, r * FCell);
  p.setPen(ToQColor(kOutline));
  p.drawRect(0, 0, FColumns * FCell, FRows * FCell);
  p.setFont(FFont);
  p.setPen(Qt::black);
  for (int r = 0; r < FRows; ++r)
    for (int c = 0; c < FColumns; ++c) p.drawText(CellRect(c, r), Qt::AlignCenter, CharText(CodeAt(c, r)));
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(CellRect(FCurrent % FColumns, FCurrent / FColumns).adjusted(1, 1, -1, -1));
  }
}

void TMvCharGrid::mouseMoveEvent(QMouseEvent* event) {
  const int cell = CellAt(event->position().toPoint());
  // Cells without a character still report, with code -1.
  if (cell >= 0) emit Pointed(CodeOfCell(cell));
}

void TMvCharGrid::mousePressEvent(QMouseEvent* event) {
  const int cell = CellAt(event->position().toPoint());
  // Any click inside the grid moves the keyboard cell, but only a cell with a character emits
  // Picked.
  if (event->button() != Qt::LeftButton || cell < 0) return;
  SetCurrent(cell);
  if (const int code = CodeOfCell(cell); code >= 0) emit Picked(code);
}

void TMvCharGrid::keyPressEvent(QKeyEvent* event) {
  int cell = FCurrent;
  switch (event->key()) {
    case Qt::Key_Left:
      --cell;
      break;
    case Qt::Key_Right:
      ++cell;
      break;
    case Qt::Key_Up:
      cell -= FColumns;
      break;
    case Qt::Key_Down:
      cell += FColumns;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (const int code = CodeOfCell(FCurrent); code >= 0) emit Picked(code);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Walking off the page turns it and keeps the column; at the first or
  // the last page the keyboard stays where it is.
  if (cell < 0 || cell >= CodesPerPage()) {
    const int before = FFirstCode;
    emit PageStep(cell < 0 ? -1 : 1);
    // Listeners turn the page by changing FirstCode; if it is unchanged, the page is at an end and
    // the key is dropped.
    if (FFirstCode == before) return;
    // With 16 x 7 = 112 cells, Up from cell 3 gives -13, which wraps to 99 (last row, column 3);
    // Down from cell 101 gives 113, which wraps to 1.
    cell = (cell + CodesPerPage()) % CodesPerPage();
  }
  SetCurrent(cell);
  // The preview follows the keyboard as it does the mouse.
  emit Pointed(CodeOfCell(FCurrent));
}
