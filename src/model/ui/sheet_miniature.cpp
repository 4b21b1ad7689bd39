/*
 * Draws a sheet of labels as a small fixed-size widget and maps clicks back to label cells.
 * MiniatureSize gives the widget the paper's proportions. paintEvent scales every length by the
 * widget width divided by the paper's extent across, and CellAt uses that same scale and cell
 * pitch to turn a point back into a cell.
 */
#include "model/ui/sheet_miniature.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// A tall sheet is fitted by its height, any other by its width.
constexpr double kTallRatio = 0.7;
// A tall sheet becomes 276 pixels high, and any other sheet 192 pixels wide.
constexpr int kTallHeight = 276;
constexpr int kWideWidth = 192;
// Light yellow paper (0x96FFFF as a colour value) and the starting cell in cyan.
const QColor kPaper(0xFF, 0xFF, 0x96);
const QColor kFirstCell(Qt::cyan);

// Pixels per unit of the sheet across the miniature.
double Scale(const TMVSheetPicture& sheet, QSize size) {
  // For example, paper 210 across on a widget 192 wide gives about 0.914 pixels per unit; paper
  // with no width gives 0.
  return sheet.Across() > 0 ? size.width() / sheet.Across() : 0;
}

// Rows and columns count from 1, and each step adds a label plus its gap. With the defaults,
// column 2 starts at 5 + 64 = 69 units.
QRectF Cell(const TMVSheetPicture& s, double scale, int row, int col) {
  return QRectF((s.MarLeft + (col - 1) * (s.Width + s.DiHor)) * scale,
                (s.MarTop + (row - 1) * (s.Height + s.DiVer)) * scale, s.Width * scale, s.Height * scale);
}
}  // namespace

TMVSheetMiniature::TMVSheetMiniature(QWidget* parent) : QWidget(parent), FSize(MiniatureSize(FSheet)) {
  setFixedSize(FSize);
}

QSize TMVSheetMiniature::MiniatureSize(const TMVSheetPicture& sheet) {
  // The default A4 portrait ratio, 210/297 ≈ 0.707, is not below 0.7, so the sheet is fitted by
  // width: 192 × 272. A ratio of 0.5 gives 138 × 276.
  const double r = sheet.Down() > 0 ? sheet.Across() / sheet.Down() : 1;
  // A zero, NaN or infinite ratio falls back to a 192 square.
  if (!(r > 0) || !std::isfinite(r)) return {kWideWidth, kWideWidth};
  if (r < kTallRatio) return {std::max(1, static_cast<int>(std::lround(kTallHeight * r))), kTallHeight};
  return {kWideWidth, std::max(1, static_cast<int>(std::lround(kWideWidth / r)))};
}

std::optional<QPoint> TMVSheetMiniature::CellAt(const TMVSheetPicture& s, QSize size, QPoint at) {
  const double scale = Scale(s, size);
  const double pitchX = (s.Width + s.DiHor) * scale;
  const double pitchY = (s.Height + s.DiVer) * scale;
  // Labels with no size, or pitches that are not positive, would divide by zero, so no cell is
  // given.
  if (!(s.Width * scale > 0) || !(s.Height * scale > 0) || !(pitchX > 0) || !(pitchY > 0)) return std::nullopt;
  const auto index = [](double offset, double pitch, int count) {
    // The index is floor(offset / pitch) + 1, clamped from 1 to the count. A click in a gap
    // belongs to the cell before it, and a click inside the margin belongs to cell 1.
    const double i = std::floor(offset / pitch) + 1;
    return static_cast<int>(std::clamp(i, 1.0, static_cast<double>(std::max(count, 1))));
  };
  // x is a column, limited by NuVer (labels in a row), and y is a row, limited by NuHor.
  return QPoint(index(at.x() - s.MarLeft * scale, pitchX, s.NuVer), index(at.y() - s.MarTop * scale, pitchY, s.NuHor));
}

void TMVSheetMiniature::SetSheet(const TMVSheetPicture& sheet) {
  FSheet = sheet;
  FSize = MiniatureSize(sheet);
  setFixedSize(FSize);
  update();
}

void TMVSheetMiniature::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::gray);
  p.setBrush(kPaper);
  // The half-pixel inset puts the one-pixel border exactly on pixel rows.
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  const double scale = Scale(FSheet, size());
  p.setPen(Qt::black);
  // Cells beyond the paper are not drawn; a hand-made sheet can hold many.
  for (int row = 1; row <= FSheet.NuHor; ++row) {
    for (int col = 1; col <= FSheet.NuVer; ++col) {
      const QRectF cell = Cell(FSheet, scale, row, col);
      // Columns that start past the right edge end the row; the row loop stops once a row starts
      // below the bottom.
      if (cell.left() > width()) break;
      p.setBrush(row == FSheet.FirstRow && col == FSheet.FirstCol ? kFirstCell : QColor(Qt::white));
      if (FSheet.Round)
        p.drawEllipse(cell);
      else
        p.drawRect(cell);
    }
    if (Cell(FSheet, scale, row, 1).top() > height()) break;
  }
  if (FSheet.Printable) {
    const QRectF& area = *FSheet.Printable;
    p.setPen(QPen(ToQColor(FMarginColor), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // The printable area is in sheet units, so it is scaled just like the cells.
    p.drawRect(QRectF(area.topLeft() * scale, area.size() * scale));
  }
}

void TMVSheetMiniature::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Only the left button picks a cell, and the position is rounded to whole pixels.
  if (const std::optional<QPoint> cell = CellAt(FSheet, size(), event->position().toPoint())) emit CellClicked(*cell);
}
