#include "print/calibration.h"

#include <cmath>

#include "surface/printer.h"
#include "surface/surface.h"

namespace {
// Extents carry the scale in thousandths of a percent.
constexpr int32_t kFine = 1000;

struct TAxis {
  int32_t Origin, Extent;
};

// device = (s x L + offset + (s - 1) x margin) x dpi / 2540 for a logical
// point L: the paper point L + margin goes to offset + s x (L + margin).
TAxis MapAxis(double offsetMm, double scalePercent, int32_t margin, int dpi) {
  const double s = scalePercent / 100;
  const double origin = (offsetMm * 100 + (s - 1) * margin) * dpi / 2540;
  return {static_cast<int32_t>(std::lround(origin)),
          static_cast<int32_t>(std::lround(dpi * scalePercent * kFine / 100))};
}

// One axis: the printer puts a point meant for T at a + k x T.
void SolveAxis(double t1, double m1, double t2, double m2, double offset0, double scale0, double& offset,
               double& scale) {
  if (std::abs(t2 - t1) < 1 || std::abs(m2 - m1) < 1)
    throw ECalibrationError(QStringLiteral("The two crosses must lie apart in both directions"));
  // What was measured went through the calibration printed with.
  const double k = (m2 - m1) / (t2 - t1) / (scale0 / 100);
  const double a = m1 - (m2 - m1) / (t2 - t1) * t1 - k * offset0;
  scale = 100 / k;
  offset = -a / k;
}
}  // namespace

std::optional<TMVCalibration> TMVCalibrationChoice::For(const TMVPrinter& printer, int printerIndex) const {
  if (Explicit) return Explicit;
  if (!Stored || printerIndex < 0) return std::nullopt;
  return Stored->Find(printer.Printers().value(printerIndex));
}

void SetPageMapping(TMVSurface& surface, int dpiX, int dpiY, TPoint margins, const TMVCalibration* calibration) {
  if (!calibration) {
    surface.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {dpiX, dpiY});
    return;
  }
  const TAxis x = MapAxis(calibration->OffsetX, calibration->ScaleX, margins.x, dpiX);
  const TAxis y = MapAxis(calibration->OffsetY, calibration->ScaleY, margins.y, dpiY);
  surface.SetMapping({0, 0}, {2540 * kFine, 2540 * kFine}, {x.Origin, y.Origin}, {x.Extent, y.Extent});
}

TMVCalibration CalibrationFromCrosses(const TMVCrossMeasures& m, const TMVCalibration& printedWith) {
  TMVCalibration c;
  SolveAxis(m.Target1.x(), m.Measured1.x(), m.Target2.x(), m.Measured2.x(), printedWith.OffsetX, printedWith.ScaleX,
            c.OffsetX, c.ScaleX);
  SolveAxis(m.Target1.y(), m.Measured1.y(), m.Target2.y(), m.Measured2.y(), printedWith.OffsetY, printedWith.ScaleY,
            c.OffsetY, c.ScaleY);
  CheckCalibration(c);
  return c;
}
