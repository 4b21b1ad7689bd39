#include "print/printer_pages.h"

#include "surface/printer.h"
#include "surface/surface.h"

TMVPrinterPages::TMVPrinterPages(TMVPrinter& printer, const QString& title, TPoint offset)
    : FPrinter(printer), FTitle(title), FOffset(offset) {}

TMVSurface& TMVPrinterPages::BeginPage(int pageNo) {
  Q_UNUSED(pageNo);
  TMVSurface& surface = FBegun ? FPrinter.NewPage() : FPrinter.BeginDoc(FTitle);
  FBegun = true;
  // The scale comes from the resolution alone: page rectangles are rounded
  // (to whole points or millimetres) and would stretch the sheet slightly.
  surface.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {FPrinter.DpiX(), FPrinter.DpiY()});
  return surface;
}
