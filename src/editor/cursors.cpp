/*
 * Supplies the editor's cursors by number. The move and guide numbers map to Qt's standard shapes.
 * Every tool number from crText to crQRCode gets a 32 by 32 pixmap with a cross centred on the hot
 * spot and a tool sign below right of it. Any other number gets the arrow.
 */
#include "editor/cursors.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kSize = 32;
// The hot spot is the centre of the cross; the tool's sign sits below right.
constexpr int kHot = 7;

void Sign(QPainter& p, int number) {
  // Spans pixels 15 to 28 on both axes, just past the cross, whose arms end at 14.
  const QRect box(15, 15, 14, 14);
  switch (number) {
    case crRect:
      p.drawRect(box.adjusted(0, 2, 0, -2));
      break;
    case crLine:
      p.drawLine(box.bottomLeft(), box.topRight());
      break;
    case crBarCode:
      // The bar offsets reach 13 at most, so every bar stays inside the 14-pixel-wide box.
      for (int x : {0, 2, 3, 6, 8, 11, 13}) p.drawLine(box.left() + x, box.top(), box.left() + x, box.bottom());
      break;
    case crPdf417:
      // Draws rows at offsets 0, 4, 8 and 12, then frames them with the box.
      for (int y = 0; y < 14; y += 4) p.drawLine(box.left(), box.top() + y, box.right(), box.top() + y);
      p.drawRect(box);
      break;
    case crQRCode:
      for (const QPoint corner :
           {box.topLeft(), QPoint(box.right() - 5, box.top()), QPoint(box.left(), box.bottom() - 5)})
        p.drawRect(QRect(corner, QSize(5, 5)));
      p.drawPoint(box.right() - 2, box.bottom() - 2);
      break;
    case crImage:
      p.drawRect(box);
      p.drawPolyline(QPolygon{box.bottomLeft(), QPoint(box.left() + 5, box.top() + 6),
                              QPoint(box.left() + 9, box.bottom() - 3), QPoint(box.left() + 11, box.bottom() - 5),
                              box.bottomRight()});
      break;
    case crTable:
    case crLayout:
      p.drawRect(box);
      p.drawLine(box.left(), box.center().y(), box.right(), box.center().y());
      p.drawLine(box.center().x(), box.top(), box.center().x(), box.bottom());
      if (number == crTable) p.drawLine(box.left(), box.top() + 3, box.right(), box.top() + 3);
      break;
    case crRefLine:
      p.drawLine(box.left(), box.center().y(), box.right(), box.center().y());
      p.drawLine(box.right(), box.top(), box.right(), box.bottom());
      break;
    default: {
      // The text tools carry a letter.
      static const QHash<int, QString> letters{
          {crText, QStringLiteral("T")},           {crAddText, QStringLiteral("T+")},
          {crAskText, QStringLiteral("?")},        {crPolyText, QStringLiteral("Tt")},
          {crParagraph, QStringLiteral("\u00B6")}, {crSymbol, QStringLiteral("\u03A9")}};
      QFont font = p.font();
      font.setPixelSize(13);
      font.setBold(true);
      p.setFont(font);
      // Each number that reaches here has an entry, because crAlignX and crAlignY return earlier
      // in EditorCursor.
      p.drawText(box, Qt::AlignCenter, letters.value(number));
    }
  }
}

QCursor Draw(int number) {
  QPixmap pixmap(kSize, kSize);
  // The pixmap starts transparent so that only the strokes show over the label.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Black strokes on a white halo, readable on any label.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    // Each arm runs from 0 to 14, so both arms cross at (7, 7), which is the hot spot given to
    // QCursor.
    p.drawLine(kHot, 0, kHot, 2 * kHot);
    p.drawLine(0, kHot, 2 * kHot, kHot);
    Sign(p, number);
  }
  return QCursor(pixmap, kHot, kHot);
}
}  // namespace

QCursor EditorCursor(int number) {
  switch (number) {
    case crMoveLeft:
      return QCursor(Qt::SizeHorCursor);
    case crMoveTop:
      return QCursor(Qt::SizeVerCursor);
    case crMove:
      return QCursor(Qt::SizeAllCursor);
    case crAlignX:
      return QCursor(Qt::SplitHCursor);
    case crAlignY:
      return QCursor(Qt::SplitVCursor);
    default:
      break;
  }
  // The numbers 20 and 21 lie inside this range, but the switch above has already returned for
  // them.
  if (number < crText || number > crQRCode) return QCursor(Qt::ArrowCursor);
  return Draw(number);
}
