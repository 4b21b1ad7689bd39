/*
 * Turns recorded preview pages into raster images. Image sizes come from the paper measure in
 * 1/100 mm, converted by Pixels and swapped when orientation is 1. Label rectangles come from the
 * sheet grid and a placer offset by the print margins.
 */
#include "page_image.h"

#include <cmath>
#include <stdexcept>

#include "model/custom_lab.h"
#include "print/sheet_grid.h"
#include "surface/image_file.h"
#include "surface/painter_surface.h"
#include "surface/picture.h"

namespace {
// One inch is 2540 hundredths of a millimetre. For example, 21000 (210 mm) at 300 dpi gives
// 2480.3, which rounds to 2480 pixels.
int64_t Pixels(int64_t hundredthsOfMm, int dpi) { return std::llround(hundredthsOfMm * dpi / 2540.0); }
}  // namespace

QImage PaperImage(const TMVCustomLab& lab, int dpi) {
  int64_t width = Pixels(lab.Measure().PaperWidthRaw(), dpi);
  int64_t height = Pixels(lab.Measure().PaperHeightRaw(), dpi);
  if (lab.PrintInfo().Orientation() == 1) std::swap(width, height);
  return WhiteImage(width, height, dpi);
}

void DrawPage(QImage& image, const TMVPicture& page) {
  TMVPainterSurface(&image).StretchDraw({0, 0, image.width(), image.height()}, page);
}

TRect FirstLabelArea(const TMVCustomLab& lab, int pageNo) {
  const TMVSheetGrid grid(lab);
  const TMVLabelPlacer placer(lab, {lab.PrintInfo().FMaLeft, lab.PrintInfo().FMaTop});
  // Page 1 starts at the grid's first free row and column, while later pages start at row 1,
  // column 1.
  return pageNo == 1 ? placer.LabelRect(grid.FirstRow, grid.FirstCol) : placer.LabelRect(1, 1);
}

QRect FirstLabelPixels(const TMVCustomLab& lab, int pageNo, int dpi) {
  const TRect r = FirstLabelArea(lab, pageNo);
  const auto at = [dpi](int32_t x, int32_t y) {
    return QPoint(static_cast<int>(Pixels(x, dpi)), static_cast<int>(Pixels(y, dpi)));
  };
  const QPoint topLeft = at(r.Left, r.Top);
  const QPoint bottomRight = at(r.Right, r.Bottom);
  // A QRect built from two corners includes both, so one pixel comes off the bottom-right to keep
  // the width at Right minus Left.
  return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void SavePng(const QImage& image, const QString& path) {
  const QString why = SavePngAtomically(image, path);
  if (!why.isEmpty()) throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, why).toStdString());
}
