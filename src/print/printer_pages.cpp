#include "print/printer_pages.h"

#include "print/calibration.h"
#include "surface/printer.h"
#include "surface/surface.h"

TMVPrinterPages::TMVPrinterPages(TMVPrinter& printer, const QString& title, TPoint offset,
                                 std::optional<TMVCalibration> calibration)
    : FPrinter(printer), FTitle(title), FOffset(offset), FCalibration(calibration) {}

TMVSurface& TMVPrinterPages::BeginPage(int pageNo) {
  Q_UNUSED(pageNo);
  TMVSurface& surface = OpenPage();
  MapPage(surface, FPrinter.DpiX(), FPrinter.DpiY());
  return surface;
}

TMVSurface& TMVPrinterPages::OpenPage() {
  TMVSurface& surface = FBegun ? FPrinter.NewPage() : FPrinter.BeginDoc(FTitle);
  FBegun = true;
  return surface;
}

void TMVPrinterPages::MapPage(TMVSurface& surface, int dpiX, int dpiY) const {
  // The scale comes from the resolution alone: page rectangles are rounded
  // (to whole points or millimetres) and would stretch the sheet slightly.
  SetPageMapping(surface, dpiX, dpiY, FOffset, FCalibration ? &*FCalibration : nullptr);
}
