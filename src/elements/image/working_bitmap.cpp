#include "elements/image/working_bitmap.h"

#include <algorithm>

namespace {
// Channel c over the background b with alpha a, all 0..255.
int Over(int c, int b, int a) { return (c * a + b * (255 - a) + 127) / 255; }

// round(0.114 B + 0.587 G + 0.299 R) in whole numbers, halves to even.
int Grey(int r, int g, int b) {
  const int thousandths = 114 * b + 587 * g + 299 * r;
  const int whole = thousandths / 1000;
  const int rest = thousandths % 1000;
  return whole + ((rest > 500 || (rest == 500 && whole % 2 == 1)) ? 1 : 0);
}

QRgb Finish(QRgb c, bool grey, QRgb back, bool transparent) {
  int r = qRed(c);
  int g = qGreen(c);
  int b = qBlue(c);
  int a = qAlpha(c);
  if (!transparent && a != 255) {
    r = Over(r, qRed(back), a);
    g = Over(g, qGreen(back), a);
    b = Over(b, qBlue(back), a);
    a = 255;
  }
  if (grey) r = g = b = Grey(r, g, b);
  return qRgba(r, g, b, a);
}

// Where source pixel (x, y) of a w x h picture lands when turned.
struct Turn {
  int angle;
  int w;
  int h;
  QPoint operator()(int x, int y) const {
    switch (angle) {
      case 90:
        return {y, w - 1 - x};
      case 180:
        return {w - 1 - x, h - 1 - y};
      case 270:
        return {h - 1 - y, x};
      default:
        return {x, y};
    }
  }
};
}  // namespace

QImage BuildWorkingBitmap(const QImage& picture, int angle, bool grey, TColor back, bool transparent) {
  if (picture.isNull()) return {};
  const int w = picture.width();
  const int h = picture.height();
  const bool sideways = angle == 90 || angle == 270;
  QImage out(sideways ? h : w, sideways ? w : h, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (out.isNull()) return {};
  const QRgb backRgb = ToQColor(back).rgb();
  const Turn turn{angle, w, h};
  uchar* bits = out.bits();
  const qsizetype stride = out.bytesPerLine();
  const bool direct = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32;
  // Bands of rows, walked in square tiles: a turned tile writes a tile of the
  // result, so both stay in the cache. Other formats are converted one band
  // at a time, never as a whole.
  constexpr int kTile = 64;
  for (int top = 0; top < h; top += kTile) {
    const int rows = std::min(kTile, h - top);
    const QImage band = direct ? QImage() : picture.copy(0, top, w, rows).convertToFormat(QImage::Format_ARGB32);
    const QImage& source = direct ? picture : band;
    const int first = direct ? top : 0;
    for (int left = 0; left < w; left += kTile) {
      const int right = std::min(w, left + kTile);
      for (int y = 0; y < rows; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(first + y));
        for (int x = left; x < right; ++x) {
          const QPoint p = turn(x, top + y);
          reinterpret_cast<QRgb*>(bits + p.y() * stride)[p.x()] = Finish(src[x], grey, backRgb, transparent);
        }
      }
    }
  }
  return out;
}
