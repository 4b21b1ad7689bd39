#include "page_image.h"

#include <QSaveFile>
#include <cmath>
#include <stdexcept>

#include "model/custom_lab.h"
#include "print/sheet_grid.h"
#include "surface/painter_surface.h"
#include "surface/picture.h"
#include "surface/raster_printer.h"

namespace {
int Pixels(int64_t hundredthsOfMm, int dpi) { return static_cast<int>(std::lround(hundredthsOfMm * dpi / 2540.0)); }
}  // namespace

QImage PageImage(const TMVCustomLab& lab, const TMVPicture& page, int dpi) {
  int width = std::max(1, Pixels(lab.Measure().PaperWidthRaw(), dpi));
  int height = std::max(1, Pixels(lab.Measure().PaperHeightRaw(), dpi));
  if (lab.PrintInfo().Orientation() == 1) std::swap(width, height);
  QImage image = WhitePage({width, height}, dpi);
  TMVPainterSurface(&image).StretchDraw({0, 0, width, height}, page);
  return image;
}

QRect FirstLabelPixels(const TMVCustomLab& lab, int pageNo, int dpi) {
  const TMVSheetGrid grid(lab);
  const TMVLabelPlacer placer(lab, {lab.PrintInfo().FMaLeft, lab.PrintInfo().FMaTop});
  const TRect r = pageNo == 1 ? placer.LabelRect(grid.FirstRow, grid.FirstCol) : placer.LabelRect(1, 1);
  const QPoint topLeft(Pixels(r.Left, dpi), Pixels(r.Top, dpi));
  const QPoint bottomRight(Pixels(r.Right, dpi), Pixels(r.Bottom, dpi));
  return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void SavePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}
