#include "editor/inspector_pictures.h"

#include <QPainter>
#include <array>

#include "elements/symbol/symbol_number.h"
#include "surface/painter_surface.h"

namespace {
const QColor kFrame(128, 128, 128);
const QColor kMark(0, 0, 128);
const QColor kHighlight(200, 0, 0);

QImage Blank() {
  QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A framed square; highlighted, its inside is lit.
QImage Framed(bool highlighted) {
  QImage image = Blank();
  QPainter p(&image);
  p.fillRect(1, 1, kPictureSize - 2, kPictureSize - 2, highlighted ? QColor(255, 255, 200) : QColor(Qt::white));
  p.setPen(highlighted ? kHighlight : kFrame);
  p.drawRect(0, 0, kPictureSize - 1, kPictureSize - 1);
  return image;
}

// Column and row (0 ... 2) of each position in the 3 x 3 pictures.
struct TCell {
  int Col;
  int Row;
};
// In the order of TTextAlign.
constexpr std::array<TCell, 9> kTextCells{{{0, 2}, {1, 2}, {2, 2}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}};
// In the order of TMVEleAlign from eaLeftTop.
constexpr std::array<TCell, 9> kElementCells{{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};
}  // namespace

QImage CheckPicture(bool on) {
  QImage image = Framed(false);
  if (!on) return image;
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 2));
  p.drawPolyline(QPolygon{QPoint(3, 6), QPoint(5, 9), QPoint(10, 3)});
  return image;
}

QImage ParaAlignPicture(TTextFormat format, bool highlighted) {
  QImage image = Framed(highlighted);
  QPainter p(&image);
  p.setPen(highlighted ? kHighlight : kMark);
  // Four lines of text, long and short, as the alignment sets them.
  constexpr std::array<int, 4> lengths{9, 5, 9, 6};
  for (int i = 0; i < 4; ++i) {
    const int length = format == TTextFormat::tfJustify && i < 3 ? 9 : lengths[static_cast<size_t>(i)];
    int left = 2;
    if (format == TTextFormat::tfRight) left = 11 - length;
    if (format == TTextFormat::tfCenter) left = 2 + (9 - length) / 2;
    const int y = 3 + 2 * i;
    p.drawLine(left, y, left + length - 1, y);
  }
  return image;
}

QImage TextPosPicture(TTextAlign align, bool highlighted) {
  QImage image = Framed(highlighted);
  QPainter p(&image);
  p.setPen(highlighted ? kHighlight : kMark);
  // Two short lines of text in the corner, side or centre.
  const TCell c = kTextCells[static_cast<size_t>(align) % kTextCells.size()];
  const int x = 2 + 2 * c.Col;
  const int y = 2 + 3 * c.Row;
  p.drawLine(x, y, x + 4, y);
  p.drawLine(x, y + 2, x + 4, y + 2);
  return image;
}

QImage ElementPosPicture(TMVEleAlign align, bool highlighted) {
  QImage image = Framed(highlighted);
  QPainter p(&image);
  const int index = static_cast<int>(align) - static_cast<int>(TMVEleAlign::eaLeftTop);
  if (index < 0 || index >= static_cast<int>(kElementCells.size())) {
    // No position: the box crossed out.
    p.setPen(kHighlight);
    p.drawLine(3, 9, 9, 3);
    return image;
  }
  // A block in one of nine places of the box.
  const TCell c = kElementCells[static_cast<size_t>(index)];
  p.fillRect(2 + 3 * c.Col, 2 + 3 * c.Row, 3, 3, highlighted ? kHighlight : kMark);
  return image;
}

QImage TablePicture() {
  QImage image = Framed(false);
  QPainter p(&image);
  p.fillRect(1, 1, kPictureSize - 2, 3, kMark);
  p.setPen(kFrame);
  p.drawLine(1, 7, 11, 7);
  p.drawLine(1, 10, 11, 10);
  p.drawLine(4, 4, 4, 11);
  p.drawLine(8, 4, 8, 11);
  return image;
}

QImage SymbolPicture(int number) {
  QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  // Drawn ten times finer than the pixels, so the small shapes stay round.
  constexpr int32_t kScale = 10;
  constexpr int32_t side = kPictureSize * kScale;
  TMVPainterSurface surface(&image);
  surface.SetMapping({0, 0}, {side, side}, {0, 0}, {kPictureSize, kPictureSize});
  DrawPredefinedSymbol(surface, {kScale, kScale}, side - 2 * kScale, number, {}, 0);
  return image;
}
