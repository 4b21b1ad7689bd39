#include "print/printer_pages.h"

#include "print/calibration.h"
#include "surface/printer.h"
#include "surface/surface.h"

TMVPrinterPages::TMVPrinterPages(TMVPrinter& printer, const QString& title, TPoint offset,
                                 std::optional<TMVCalibration> calibration)
    : FPrinter(printer), FTitle(title), FOffset(offset), FCalibration(calibration) {}

TMVSurface& TMVPrinterPages::BeginPage(int pageNo) {
  Q_UNUSED(pageNo);
  TMVSurface& surface = FBegun ? FPrinter.NewPage() : FPrinter.BeginDoc(FTitle);
  FBegun = true;
  // The scale comes from the resolution alone: page rectangles are rounded
  // (to whole points or millimetres) and would stretch the sheet slightly.
  SetPageMapping(surface, FPrinter.DpiX(), FPrinter.DpiY(), FOffset, FCalibration ? &*FCalibration : nullptr);
  return surface;
}
