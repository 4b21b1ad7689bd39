/*
 * Draws the predefined symbols, numbered from 1 to kPredefinedSymbols, in rows of kColumns square
 * cells spaced by kGap, and lets the user pick one. CellRect maps a number to its cell; painting,
 * hit testing, the size hint and CurrentMoved all rely on it. FCurrent is the keyboard's cell and
 * is kept apart from the symbol's own number, which the grid only reads to frame it. A pick emits
 * Picked and leaves the change to the listener.
 */
#include "elements/ui/symbol_grid.h"

#include <QKeyEvent>
#include <QPainter>

#include "elements/symbol/symbol.h"
#include "elements/symbol/symbol_number.h"
#include "surface/painter_surface.h"

namespace {
// Rounds up, so a partly filled last row still counts. For example, 48 symbols in 6 columns make 8
// rows, and 49 would make 9.
constexpr int kRows = (kPredefinedSymbols + TSymbolGrid::kColumns - 1) / TSymbolGrid::kColumns;
// The drawings are made in hundredths of a pixel, so that the fractions of
// their side keep their shape in a cell this small.
constexpr int32_t kFine = 100;
// Room between a cell's frame and its drawing.
constexpr int kInset = 8;
}  // namespace

TSymbolGrid::TSymbolGrid(const TMVSymbol& symbol, TColor markColor, QWidget* parent)
    : QWidget(parent), FSymbol(symbol), FMarkColor(markColor), FCurrent(std::max(1, symbol.Number())) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRect TSymbolGrid::CellRect(int number) const {
  const int i = number - 1;
  // Number 8 gives i = 7, which is column 1 and row 1. Its cell is then at x = 10 + 1 × 90 = 100
  // and y = 100, and is 80 × 80 pixels.
  return {kGap + (i % kColumns) * (kCell + kGap), kGap + (i / kColumns) * (kCell + kGap), kCell, kCell};
}

QSize TSymbolGrid::sizeHint() const { return {kGap + kColumns * (kCell + kGap), kGap + kRows * (kCell + kGap)}; }

int TSymbolGrid::NumberAt(QPoint p) const {
  // A linear scan; a point in a gap or outside the grid gives 0.
  for (int n = 1; n <= kPredefinedSymbols; ++n)
    if (CellRect(n).contains(p)) return n;
  return 0;
}

void TSymbolGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  for (int n = 1; n <= kPredefinedSymbols; ++n) {
    const QRect cell = CellRect(n);
    p.save();
    {
      // The braces end the surface before restore, so the frames below are drawn with the
      // painter's own state.
      TMVPainterSurface surface(p);
      surface.SetMapping({0, 0}, {kFine, kFine}, {0, 0}, {1, 1});
      // With kCell 80 and kInset 8, the side is 64 pixels, or 6400 in kFine units.
      const int32_t side = (kCell - 2 * kInset) * kFine;
      FSymbol.DrawSymbolNumber(surface, (cell.left() + kInset) * kFine, (cell.top() + kInset) * kFine, side, n, clBlack,
                               clWhite, false, false);
    }
    p.restore();
    const bool current = n == FSymbol.Number();
    p.setBrush(Qt::NoBrush);
    p.setPen(current ? QPen(ToQColor(FMarkColor), 2) : QPen(ToQColor(clSilver), 1));
    // Shrunk by one pixel so the frame's right and bottom edges stay inside the cell.
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    if (n == FCurrent && hasFocus()) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
      p.drawRect(cell.adjusted(3, 3, -4, -4));
    }
  }
}

void TSymbolGrid::mousePressEvent(QMouseEvent* event) {
  const int n = NumberAt(event->position().toPoint());
  // Non-left clicks, and clicks between cells, are ignored.
  if (event->button() != Qt::LeftButton || n == 0) return;
  FCurrent = n;
  emit Picked(n);
  update();
}

void TSymbolGrid::keyPressEvent(QKeyEvent* event) {
  int n = FCurrent;
  switch (event->key()) {
    case Qt::Key_Left:
      --n;
      break;
    case Qt::Key_Right:
      ++n;
      break;
    case Qt::Key_Up:
      n -= kColumns;
      break;
    case Qt::Key_Down:
      n += kColumns;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Enter and Space pick the keyboard's cell without moving it.
      emit Picked(FCurrent);
      update();
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Numbering runs row by row, so Left on a row's first cell goes to the previous row's last cell.
  // For example, 7 goes to 6. Moves past 1 or kPredefinedSymbols are ignored.
  if (n < 1 || n > kPredefinedSymbols) return;
  FCurrent = n;
  emit CurrentMoved(CellRect(n));
  update();
}
