/*
 * Draws and prints the calibration page. Page positions are given in millimetres from the paper's
 * corner and turned into 1/100 mm from the printable area's corner, so crosses and rulers land at
 * the same paper spots whatever the printer's margins. CalibrationCrosses is the single source of
 * the cross positions: the page draws from it, and the measurements are later compared against it.
 * PrintCalibrationPage sets up the printer, driver and margins before DrawCalibrationPage draws on
 * one page.
 */
#include "print/calibration_page.h"

#include <algorithm>

#include "model/custom_lab.h"
#include "print/driver_adjustment.h"
#include "print/printer_metrics.h"
#include "print/printer_pages.h"
#include "print/sheet_grid.h"
#include "surface/printer.h"
#include "surface/surface.h"

namespace {
// Far enough in for any printer's unprintable margin, near enough to the
// corners that the two crosses measure nearly the whole sheet.
constexpr double kCrossInset = 25;
constexpr int32_t kCrossArm = 800;  // 1/100 mm
constexpr int32_t kMarkPen = 20;

// Truncates to whole 1/100 mm and moves into the printable area's frame. For example, 25 mm with a
// left margin of 420 gives x = 2500 - 420 = 2080.
TPoint PaperPoint(double xMm, double yMm, TPoint margins) {
  return {static_cast<int32_t>(xMm * 100) - margins.x, static_cast<int32_t>(yMm * 100) - margins.y};
}

// Raw paper size in 1/100 mm, at least 1 on each side. Orientation 1 (landscape, as AdjustDriver
// sets it) swaps the sides so they match the sheet as it lies.
TSize Paper(const TMVCustomLab& lab) {
  TSize paper{std::max(1, lab.Measure().PaperWidthRaw()), std::max(1, lab.Measure().PaperHeightRaw())};
  if (lab.PrintInfo().Orientation() == 1) std::swap(paper.cx, paper.cy);
  return paper;
}

void DrawCross(TMVSurface& s, TPoint centre, const QString& name) {
  s.MoveTo(centre.x - kCrossArm, centre.y);
  s.LineTo(centre.x + kCrossArm, centre.y);
  s.MoveTo(centre.x, centre.y - kCrossArm);
  s.LineTo(centre.x, centre.y + kCrossArm);
  s.TextOut(centre.x + kCrossArm / 4, centre.y + kCrossArm / 4, name);
}

// Ticks every millimetre, longer every 5 and numbered every 10, measured
// from the paper's edge so a reading needs no arithmetic.
void DrawRulers(TMVSurface& s, TSize paper, TPoint margins) {
  // Stops before the paper's far edge. Ticks are 5, 3.5 or 2 mm long.
  for (int32_t mm = 1; mm * 100 < paper.cx; ++mm) {
    const int32_t length = mm % 10 == 0 ? 500 : mm % 5 == 0 ? 350 : 200;
    const TPoint top = PaperPoint(mm, 0, margins);
    // A paper edge above the printable area gives a negative y, so the tick starts at the area's
    // top edge instead.
    s.MoveTo(top.x, std::max(0, top.y));
    s.LineTo(top.x, top.y + length);
    if (mm % 10 == 0) s.TextOut(top.x + 50, top.y + 350, QString::number(mm));
  }
  for (int32_t mm = 1; mm * 100 < paper.cy; ++mm) {
    const int32_t length = mm % 10 == 0 ? 500 : mm % 5 == 0 ? 350 : 200;
    const TPoint left = PaperPoint(0, mm, margins);
    s.MoveTo(std::max(0, left.x), left.y);
    s.LineTo(left.x + length, left.y);
    if (mm % 10 == 0) s.TextOut(left.x + 550, left.y - 150, QString::number(mm));
  }
}

// Round labels are drawn as the ellipse inscribed in each label cell. Rows and columns count from
// 1, as LabelRect expects.
void DrawOutlines(TMVSurface& s, const TMVCustomLab& lab, TPoint margins) {
  const TMVSheetGrid grid(lab);
  const TMVLabelPlacer placer(lab, margins);
  const bool round = lab.Measure().LabelType() == TMVLabelType::ltCircle;
  for (int32_t row = 1; row <= grid.Down; ++row)
    for (int32_t col = 1; col <= grid.Across; ++col) {
      const TRect r = placer.LabelRect(row, col);
      if (round)
        s.Ellipse(r);
      else
        s.Rectangle(r);
    }
}
}  // namespace

// For A4 portrait (21000 x 29700), the crosses are at (25, 25) and (185, 272) mm.
std::pair<QPointF, QPointF> CalibrationCrosses(const TMVCustomLab& lab) {
  const TSize paper = Paper(lab);
  return {{kCrossInset, kCrossInset}, {paper.cx / 100.0 - kCrossInset, paper.cy / 100.0 - kCrossInset}};
}

void DrawCalibrationPage(TMVSurface& s, const TMVCustomLab& lab, TPoint margins, bool outlinesOnly) {
  // The clear brush keeps shapes from filling over one another. A font height of 300 is 3 mm in
  // logical units.
  s.SetPen({clBlack, kMarkPen});
  s.SetBrush({clWhite, TBrushStyle::bsClear});
  TMVFont font;
  font.Height = 300;
  s.SetFont(font);
  // Outlines come before the early return, so the outline test prints them alone.
  DrawOutlines(s, lab, margins);
  if (outlinesOnly) return;
  DrawRulers(s, Paper(lab), margins);
  const auto [first, second] = CalibrationCrosses(lab);
  DrawCross(s, PaperPoint(first.x(), first.y(), margins), QStringLiteral("1"));
  DrawCross(s, PaperPoint(second.x(), second.y(), margins), QStringLiteral("2"));
}

void PrintCalibrationPage(TMVCustomLab& lab, TMVPrinter& printer, int printerIndex,
                          const TMVCalibrationChoice& calibration, bool outlinesOnly) {
  if (printerIndex >= 0) printer.SetPrinterIndex(printerIndex);
  // An unusable stored calibration raises here, before any page is started.
  const std::optional<TMVCalibration> chosen = calibration.For(printer, printerIndex);
  // Driver settings go to the label's paper before the metrics are read, so the margins belong to
  // that paper.
  AdjustDriver(lab, printer, 1);
  printer.SetCopies(1);
  const TMVPrinterMetrics metrics = PrinterMetrics(lab, printer);
  const TPoint margins{metrics.MarginLeft, metrics.MarginTop};
  TMVPrinterPages pages(printer, QStringLiteral("CALIBRATION : ") + lab.Measure().LabelName(), margins, chosen);
  try {
    DrawCalibrationPage(pages.BeginPage(1), lab, margins, outlinesOnly);
  } catch (...) {
    // The document is aborted only if a page was actually begun, then the error is passed on.
    if (pages.Begun()) printer.Abort();
    throw;
  }
  printer.EndDoc();
}
