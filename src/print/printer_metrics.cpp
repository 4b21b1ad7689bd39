/*
 * Converts the current printer's resolution, printable area and physical offset into print-setting
 * values in hundredths of a millimetre, and copies print settings with those values in place of
 * the source's.
 */
#include "print/printer_metrics.h"

#include <algorithm>
#include <cmath>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "surface/printer.h"

namespace {
// Rounds to whole millimetres before scaling, so 4800 dots at 600 dpi, 203.2 mm, is stored as
// 20300.
int32_t WholeMillimetres(int32_t dots, int dpi) { return static_cast<int32_t>(std::lround(dots * 25.4 / dpi)) * 100; }
}  // namespace

TMVPrinterMetrics PrinterMetrics(const TMVCustomLab& lab, const TMVPrinter& printer) {
  TMVPrinterMetrics m;
  // A resolution below 1 is taken as 1, so the divisions below never divide by zero.
  const int dpiH = std::max(1, printer.DpiX());
  const int dpiV = std::max(1, printer.DpiY());
  const TSize area = printer.PrintableSize();
  const TPoint offset = printer.PhysicalOffset();
  m.DpiH = dpiH;
  m.DpiV = dpiV;
  m.Width = WholeMillimetres(area.cx, dpiH);
  m.Height = WholeMillimetres(area.cy, dpiV);
  m.MarginLeft = RoundHalfUp(offset.x * 2540.0 / dpiH);
  m.MarginTop = RoundHalfUp(offset.y * 2540.0 / dpiV);
  // The right and bottom margins are the paper left past the printable area, negative when the
  // paper is the smaller.
  m.MarginRight = lab.Measure().PaperWidthRaw() - m.MarginLeft - m.Width;
  m.MarginBottom = lab.Measure().PaperHeightRaw() - m.MarginTop - m.Height;
  return m;
}

void AssignPrintInfo(TMVPrintInfo& dest, const TMVPrintInfo& source, const TMVPrinterMetrics& printer) {
  dest.Assign(source);
  dest.FMaLeft = printer.MarginLeft;
  dest.FMaTop = printer.MarginTop;
  dest.FMaRight = printer.MarginRight;
  dest.FMaBottom = printer.MarginBottom;
  dest.FWidth = printer.Width;
  dest.FHeight = printer.Height;
  dest.FDpiH = printer.DpiH;
  dest.FDpiV = printer.DpiV;
}
