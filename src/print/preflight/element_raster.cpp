#include "print/preflight/element_raster.h"

#include <QPainter>

#include "model/custom_lab.h"
#include "model/element.h"
#include "surface/painter_surface.h"

namespace {
// Ink up to this far beyond the edge is seen; farther ink still touches the
// image's border, so it is never missed.
constexpr int32_t kBorder = 500;
constexpr int32_t kUnitsPerInch = 2540;

int Pixels(int64_t units, int dpi) { return static_cast<int>(units * dpi / kUnitsPerInch); }

bool Inked(const QImage& image, int x, int y) { return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0; }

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
  const int border = Pixels(kBorder, dpi);
  raster.Label = QRect(border, border, std::max(1, Pixels(width, dpi)), std::max(1, Pixels(height, dpi)));
  raster.Image = QImage(raster.Label.width() + 2 * border, raster.Label.height() + 2 * border,
                        QImage::Format_ARGB32_Premultiplied);
  raster.Image.fill(Qt::transparent);
  const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
  raster.Image.setDotsPerMeterX(dotsPerMetre);
  raster.Image.setDotsPerMeterY(dotsPerMetre);
  TMVPainterSurface surface(&raster.Image);
  surface.SetMapping({-kBorder, -kBorder}, {kUnitsPerInch, kUnitsPerInch}, {0, 0}, {dpi, dpi});
  element.Draw(surface, {0, 0}, TMVDrawType::tdPrint, fill);
  return raster;
}

bool InkOutside(const TMVElementRaster& raster) {
  const QImage& image = raster.Image;
  const QRect& label = raster.Label;
  for (int y = 0; y < image.height(); ++y) {
    const bool beside = y < label.top() || y > label.bottom();
    for (int x = 0; x < image.width(); ++x) {
      // Inside a rectangular label only its strips left and right are looked at.
      if (!beside && !raster.Round && x == label.left()) x = label.right() + 1;
      if (x >= image.width()) break;
      if (!Inked(image, x, y)) continue;
      if (beside || !label.contains(x, y) || (raster.Round && !InsideEllipse(label, x, y))) return true;
    }
  }
  return false;
}

QImage OnWhite(const QImage& image) {
  QImage white(image.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  {
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
  }
  return white.convertToFormat(QImage::Format_Grayscale8);
}
