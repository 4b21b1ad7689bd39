#pragma once

// The page a user measures to calibrate a printer: two crosses at known
// places near opposite corners of the sheet's paper, millimetre rulers along
// its top and left edges and the outlines of the sheet's labels. The outline
// test prints the outlines alone.

#include <QPointF>
#include <QString>
#include <utility>

#include "print/calibration.h"

class TMVCustomLab;
class TMVPrinter;

// Where the crosses are meant to land, millimetres from the paper's
// top-left corner as the sheet lies.
std::pair<QPointF, QPointF> CalibrationCrosses(const TMVCustomLab& lab);

// Draws in 1/100 mm from the printable area's top-left corner, which lies
// margins from the paper's.
void DrawCalibrationPage(TMVSurface& surface, const TMVCustomLab& lab, TPoint margins, bool outlinesOnly);

// Prints the page on printer (made current first when printerIndex >= 0)
// with the calibration the choice gives it. Printer errors raise
// EPrinterError, an unusable stored calibration ECalibrationError; the
// document is aborted then.
void PrintCalibrationPage(TMVCustomLab& lab, TMVPrinter& printer, int printerIndex,
                          const TMVCalibrationChoice& calibration, bool outlinesOnly);
