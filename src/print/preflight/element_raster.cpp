#include "print/preflight/element_raster.h"

#include <QPainter>
#include <algorithm>
#include <iterator>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "surface/painter_surface.h"

namespace {
// Ink up to this far beyond the edge is seen; farther ink still touches the
// image's border, so it is never missed.
constexpr int32_t kBorder = 500;
constexpr int32_t kUnitsPerInch = 2540;

int Pixels(int64_t units, int dpi) { return static_cast<int>(units * dpi / kUnitsPerInch); }

// Fonts are sized by the device's resolution.
void SetDpi(QImage& image, int dpi) {
  const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
}

bool Inked(const QImage& image, int x, int y) {
  return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0;
}

QRect InkBox(const QImage& image) {
  const int width = image.width();
  int left = width;
  int right = -1;
  int top = -1;
  int bottom = -1;
  // Premultiplied: every pixel left alone is all zero.
  const auto inked = [](QRgb pixel) { return pixel != 0; };
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const QRgb* first = std::find_if(line, line + width, inked);
    if (first == line + width) continue;
    const auto last = std::find_if(std::make_reverse_iterator(line + width), std::make_reverse_iterator(first), inked);
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, static_cast<int>(first - line));
    right = std::max(right, static_cast<int>(last.base() - line) - 1);
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool InsideEllipse(const QRect& r, int x, int y) {
  const double rx = r.width() / 2.0;
  const double ry = r.height() / 2.0;
  const double dx = (x + 0.5 - r.left() - rx) / rx;
  const double dy = (y + 0.5 - r.top() - ry) / ry;
  return dx * dx + dy * dy <= 1.0;
}
}  // namespace

TMVElementRaster RenderAlone(const TMVCustomLab& lab, TMVElement& element, int dpi, TMVFillType fill) {
  const int32_t width = lab.Measure().WidthRaw();
  const int32_t height = lab.Measure().HeightRaw();
  TMVElementRaster raster;
  raster.Round = lab.Measure().LabelType() == TMVLabelType::ltCircle;
  // The pixels a box of the label (1/100 mm) covers, however the grid falls.
  const auto covered = [dpi](int64_t left, int64_t top, int64_t right, int64_t bottom) {
    const auto lower = [dpi](int64_t v) { return static_cast<int>((kBorder + v) * dpi / kUnitsPerInch); };
    const auto upper = [dpi](int64_t v) {
      return static_cast<int>(((kBorder + v) * dpi + kUnitsPerInch - 1) / kUnitsPerInch) - 1;
    };
    return QRect(QPoint(lower(left), lower(top)), QPoint(upper(right), upper(bottom)));
  };
  raster.Label = covered(0, 0, std::max(1, width), std::max(1, height));
  if (raster.Round && lab.Measure().InnerCircleRaw() > 0) {
    // The hole is the label's rectangle inset as the frame draws it.
    const int64_t inset = (width - 2 * int64_t{lab.Measure().InnerCircleRaw()}) / 2;
    raster.Hole = covered(inset, inset, width - inset, height - inset);
  }
  const int border = Pixels(kBorder, dpi);
  raster.Image = QImage(raster.Label.right() + 1 + border, raster.Label.bottom() + 1 + border,
                        QImage::Format_ARGB32_Premultiplied);
  raster.Image.fill(Qt::transparent);
  raster.Dpi = dpi;
  SetDpi(raster.Image, dpi);
  {
    TMVPainterSurface surface(&raster.Image);
    surface.SetMapping({-kBorder, -kBorder}, {kUnitsPerInch, kUnitsPerInch}, {0, 0}, {dpi, dpi});
    element.Draw(surface, {0, 0}, TMVDrawType::tdPrint, fill);
  }
  raster.Ink = InkBox(raster.Image);
  return raster;
}

bool InkOutside(const TMVElementRaster& raster) {
  if (raster.Ink.isEmpty()) return false;
  // One pixel of grace all round: the raster's grid does not fall on the
  // label's edges, and ink drawn up to an edge may smear across it.
  const QRect label = raster.Label.adjusted(-1, -1, 1, 1);
  if (!label.contains(raster.Ink)) return true;
  if (!raster.Round) return false;
  const QRect hole = raster.Hole.adjusted(1, 1, -1, -1);
  const bool inHole = hole.isValid() && hole.intersects(raster.Ink);
  for (int y = raster.Ink.top(); y <= raster.Ink.bottom(); ++y)
    for (int x = raster.Ink.left(); x <= raster.Ink.right(); ++x)
      if (Inked(raster.Image, x, y) && (!InsideEllipse(label, x, y) || (inHole && InsideEllipse(hole, x, y))))
        return true;
  return false;
}

bool DarkIn(const TMVElementRaster& raster, const TRect& area) {
  const auto pixel = [&](int64_t v) { return static_cast<int>((kBorder + v) * raster.Dpi / kUnitsPerInch); };
  // A pixel of grace inside every edge: ink that only touches the area lies
  // on the grid's rounding.
  const QRect box =
      QRect(QPoint(pixel(area.Left) + 1, pixel(area.Top) + 1), QPoint(pixel(area.Right) - 1, pixel(area.Bottom) - 1))
          .intersected(raster.Ink);
  // Judged by colour, not coverage: a hairline covers little of a coarse
  // pixel but prints dark at the printer's resolution.
  constexpr int kMidGrey = 128;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(raster.Image.constScanLine(y));
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb colour = qUnpremultiply(line[x]);
      if (qAlpha(colour) != 0 && qGray(colour) < kMidGrey) return true;
    }
  }
  return false;
}

TRect InkArea(const TMVElementRaster& raster, int32_t margin) {
  const QRect& ink = raster.Ink;
  const auto units = [&](int pixels) { return MulDiv(pixels, kUnitsPerInch, raster.Dpi) - kBorder; };
  // One pixel more on every side: the pixel grid cuts through the ink's edges.
  return {units(ink.left() - 1) - margin, units(ink.top() - 1) - margin, units(ink.right() + 2) + margin,
          units(ink.bottom() + 2) + margin};
}

QImage RenderOnWhite(TMVElement& element, int dpi, TMVFillType fill, const TRect& area) {
  QImage image(std::max(1, Pixels(area.Width(), dpi)), std::max(1, Pixels(area.Height(), dpi)), QImage::Format_RGB32);
  image.fill(Qt::white);
  SetDpi(image, dpi);
  {
    TMVPainterSurface surface(&image);
    surface.SetMapping({area.Left, area.Top}, {kUnitsPerInch, kUnitsPerInch}, {0, 0}, {dpi, dpi});
    element.Draw(surface, {0, 0}, TMVDrawType::tdPrint, fill);
  }
  // Qt's own conversion goes through a colour-space transform that costs
  // more than drawing and decoding together; a scanner sees luminance.
  QImage gray(image.size(), QImage::Format_Grayscale8);
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::transform(in, in + width, gray.scanLine(y), [](QRgb pixel) { return static_cast<uchar>(qGray(pixel)); });
  }
  return gray;
}
