/*
 * Builds what the image and symbol tests draw on and compare. It gives a document whose current
 * record is a map, a white canvas whose pixels each stand for a fixed number of label units,
 * sample pictures and their encoded bytes, and hand-written stream records. TUnitCanvas's surface
 * paints into its QImage, so Image and At end painting before reading pixels. Surface must not be
 * used after either of them.
 */
#include "image_symbol_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "elements/element_kinds.h"

TRecordLab::TRecordLab() { RegisterElementKinds(); }

TUnitCanvas::TUnitCanvas(int width, int height, int unitsPerPixel)
    : FImage(width, height, QImage::Format_RGB32), FUnits(unitsPerPixel) {
  // Starts white, so pixels nothing painted on read as kWhite.
  FImage.fill(Qt::white);
  FSurface = std::make_unique<TMVPainterSurface>(&FImage);
  // Maps unitsPerPixel label units to one pixel: at 10 units per pixel, point 700 falls on pixel
  // 70.
  FSurface->SetMapping({0, 0}, {unitsPerPixel, unitsPerPixel}, {0, 0}, {1, 1});
}

TUnitCanvas::~TUnitCanvas() = default;

const QImage& TUnitCanvas::Image() {
  // Destroying the surface ends painting, so the image holds every stroke. A second call resets an
  // empty pointer and does nothing.
  FSurface.reset();
  return FImage;
}

// Divides by the unit size and masks off alpha: At(100, 200) at 10 units per pixel reads pixel
// (10, 20).
QRgb TUnitCanvas::At(int32_t x, int32_t y) { return Image().pixel(x / FUnits, y / FUnits) & 0xFFFFFF; }

QImage QuarterPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(0, 0, w / 2, h / 2, QColor(kRed));
  // Right and bottom parts get the odd pixel: for w = 5 the left part is 2 wide and the right part
  // 3.
  p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(kGreen));
  p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(kBlue));
  p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(kYellow));
  return image;
}

QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray RedGif() {
  static const char bytes[] =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00"  // screen of 1 x 1, a table of two colours
      "\xFF\x00\x00\x00\x00\x00"            // red, black
      "\x21\xFE\x0A"
      "0123456789"
      "\x00"                                      // a comment, so the file has more than 44 bytes
      "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00"  // the image
      "\x02\x02\x44\x01\x00"                      // codes: clear, colour 0, end
      "\x3B";
  // The explicit length drops the literal's closing zero and keeps the zero bytes inside the data.
  return QByteArray(bytes, sizeof(bytes) - 1);
}

int Count(const QImage& image, const QRect& rect, QRgb rgb) {
  int n = 0;
  // Clipping to the image means a rectangle partly outside it counts only its inside pixels.
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += PixelIs(image, x, y, rgb, 40) ? 1 : 0;
  return n;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  // Creates nested folders such as old/Images/ first, so the file can be opened.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Fields are written in the order the reader expects, and some are added by version: margin and
// one byte from version 20, padding and corner radius from 2300, and a trailing byte from 19.
void WriteBaseAndData(TMVWriter& w, int32_t version) {
  w.Color(clBlack);
  w.Color(clWhite);
  w.Color(clRed);
  w.Byte(0);      // pen style
  w.Bool(false);  // show border
  w.Bool(true);   // transparent
  w.Bool(true);   // print
  w.Int32(1);     // pen width
  w.Point({10, 20});
  w.Point({90, 60});
  w.Int32(0);  // angle
  w.Int32(0);  // character spacing
  if (version >= 20) {
    w.Int32(0);  // margin
    w.Byte(14);  // eaNone
  }
  if (version >= 2300) {
    w.Point({0, 0});  // padding
    w.Int32(0);       // border corner radius
  }
  w.Narrow(QStringLiteral("Element1"));
  w.Narrow(QStringLiteral("Arial"));
  w.Narrow(QString());  // field name
  w.Int32(50);          // font height
  w.Bool(false);        // data
  if (version >= 19) w.Byte(1);
}
