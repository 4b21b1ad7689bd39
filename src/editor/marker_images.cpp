/*
 * Draws the editor's marker pictures in code on transparent kMarkerSize squares. They include
 * framed squares and discs, a database drum, bars for the line tools' references and a join sign.
 * MarkerImage builds its ten shared pictures once, on its first call, and picks one by the
 * marker's value. GuideMarkerImage draws a new triangle on every call.
 */
#include "editor/marker_images.h"

#include <QPainter>
#include <array>

namespace {
QImage Blank() {
  QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Gives a one-pixel black border around the fill colour.
QImage Square(QColor fill) {
  QImage image = Blank();
  QPainter p(&image);
  p.fillRect(0, 0, kMarkerSize, kMarkerSize, Qt::black);
  p.fillRect(1, 1, kMarkerSize - 2, kMarkerSize - 2, fill);
  return image;
}

QImage Disc(QColor fill) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(fill);
  // The half-pixel inset keeps the antialiased one-pixel outline inside the image.
  p.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1, kMarkerSize - 1));
  return image;
}

// A small database drum.
QImage DataMarker() {
  QImage image = Blank();
  QPainter p(&image);
  const QColor blue(0, 90, 200);
  p.fillRect(1, 1, 5, 6, blue);
  p.setPen(QColor(170, 210, 255));
  p.drawLine(1, 2, 5, 2);
  p.drawLine(1, 4, 5, 4);
  return image;
}

// References of the line tools: a bar across the reference line, with the
// tool's sign in it.
QImage Reference(bool vertical, QColor color) {
  QImage image = Blank();
  QPainter p(&image);
  // The bar fills the whole picture, and the white stroke runs along the reference line's
  // orientation.
  p.fillRect(0, 0, kMarkerSize, kMarkerSize, color);
  p.setPen(Qt::white);
  if (vertical)
    p.drawLine(3, 1, 3, 5);
  else
    p.drawLine(1, 3, 5, 3);
  return image;
}

QImage Join() {
  QImage image = Blank();
  QPainter p(&image);
  p.fillRect(0, 0, kMarkerSize, kMarkerSize, QColor(0, 128, 0));
  p.setPen(Qt::white);
  p.drawLine(1, 1, 1, 5);
  p.drawLine(1, 5, 5, 5);
  return image;
}
}  // namespace

const QImage& MarkerImage(TMVMarker marker) {
  // In the order of TMVMarker.
  static const std::array<QImage, 10> images{
      Square(Qt::black),
      Disc(Qt::black),
      Square(Qt::gray),
      DataMarker(),
      Disc(Qt::gray),
      Reference(false, QColor(200, 0, 0)),
      Reference(true, QColor(200, 0, 0)),
      Reference(false, QColor(0, 0, 200)),
      Reference(true, QColor(0, 0, 200)),
      Join(),
  };
  // Only the ten marker values 0 to 9 index the table. The returned reference stays valid because
  // the table is static.
  return images[static_cast<size_t>(marker)];
}

QImage GuideMarkerImage(bool top) {
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 0, 0));
  // A triangle pointing at the canvas.
  const QPolygon down{QPoint(0, 0), QPoint(6, 0), QPoint(3, 6)};
  const QPolygon right{QPoint(0, 0), QPoint(0, 6), QPoint(6, 3)};
  // top selects the downward-pointing triangle; otherwise the triangle points right.
  p.drawPolygon(top ? down : right);
  return image;
}
