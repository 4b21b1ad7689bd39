#pragma once

// Printer calibration as the job applies it: which calibration a printer's
// pages get, the page mapping that carries it out, and the calibration
// worked out from where two crosses of the calibration page landed.

#include <QPointF>
#include <optional>

#include "platform/printer_calibration.h"
#include "surface/geometry.h"

class TMVPrinter;
class TMVSurface;

// An explicit calibration serves any output (a PDF or PNG shows its
// effect); otherwise a printer chosen by index gets the one stored for its
// name, and files get none.
struct TMVCalibrationChoice {
  std::optional<TMVCalibration> Explicit;
  const TMVCalibrations* Stored = nullptr;

  // Raises ECalibrationError when the stored one is unusable.
  std::optional<TMVCalibration> For(const TMVPrinter& printer, int printerIndex) const;
};

// Maps 1/100 mm from the printable area's top-left corner (which lies
// margins from the paper's) onto printer dots, with the calibration applied
// about the paper's top-left corner.
void SetPageMapping(TMVSurface& surface, int dpiX, int dpiY, TPoint margins, const TMVCalibration* calibration);

// Where two crosses were meant to land and where they were measured, in
// millimetres from the paper's top-left corner.
struct TMVCrossMeasures {
  QPointF Target1, Measured1;
  QPointF Target2, Measured2;
};

// The calibration that puts the crosses back on target, for a page that was
// printed with printedWith. Raises ECalibrationError when the measurements
// give no scale or one out of range.
TMVCalibration CalibrationFromCrosses(const TMVCrossMeasures& m, const TMVCalibration& printedWith = {});
