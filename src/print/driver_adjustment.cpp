/*
 * Points the current printer's driver record at the label's paper. The record is read, copies and
 * paper fields are filled in, and it is written back. If no record is given, the printer is
 * selected again once before giving up.
 */
#include "print/driver_adjustment.h"

#include <algorithm>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/mv_error.h"
#include "surface/printer.h"

void AdjustDriver(const TMVCustomLab& lab, TMVPrinter& printer, int copies) {
  std::optional<TMVDriverSettings> settings = printer.DriverSettings();
  if (!settings && printer.PrinterIndex() >= 0) {
    printer.SetPrinterIndex(printer.PrinterIndex());
    settings = printer.DriverSettings();
  }
  if (!settings) throw EMvError(MvErrors::CantInitializeDevmode);
  using S = TMVDriverSettings;
  if (copies > 0) {
    settings->Fields |= S::dmCopies;
    // Copies are clamped to the int16 range.
    settings->Copies = static_cast<int16_t>(std::min(copies, 32767));
  }
  const TMVMeasure& m = lab.Measure();
  settings->Orientation = lab.PrintInfo().Orientation() == 1 ? S::kLandscape : S::kPortrait;
  settings->PaperSize = S::kUserPaper;
  // Converts raw 1/100 mm to the driver's 0.1 mm, rounding half to even. For example, 21000
  // becomes 2100.
  settings->PaperWidth = static_cast<int32_t>(RoundHalfEven(m.PaperWidthRaw() / 10.0));
  settings->PaperLength = static_cast<int32_t>(RoundHalfEven(m.PaperHeightRaw() / 10.0));
  settings->Fields |= S::dmOrientation | S::dmPaperSize | S::dmPaperWidth | S::dmPaperLength;
  printer.SetDriverSettings(*settings);
}
