/*
 * Holds the ruler state and turns unit, zoom factor and screen resolution into pixels per unit,
 * asking the attached rulers to redraw through their callbacks when something they draw changes.
 * Recompute runs after every change to units, factor or resolution, so ConvX and ConvY match them.
 */
#include "editor/data_ruler.h"

#include "editor/marker_images.h"

TMVDataRuler::TMVDataRuler(int dpiX, int dpiY)
    : FDpiX(dpiX), FDpiY(dpiY), FImages{GuideMarkerImage(true), GuideMarkerImage(false)} {
  Recompute();
}

// Pixels per unit is dpi times factor, divided by 2.54 for centimetres or 25.4 for millimetres; at
// 96 dpi and factor 1, millimetres give 96 / 25.4 ≈ 3.78.
void TMVDataRuler::Recompute() {
  const auto perUnit = [this](int dpi) {
    switch (FUnits) {
      case TMVUnits::unINCH:
        return dpi * FFactor;
      case TMVUnits::unCM:
        return dpi * FFactor / 2.54;
      case TMVUnits::unMM:
        // Millimetres leave the switch and take the return below, which also serves any other unit
        // value.
        break;
    }
    return dpi * FFactor / 25.4;
  };
  FConvX = perUnit(FDpiX);
  FConvY = perUnit(FDpiY);
}

void TMVDataRuler::RedrawTop() const {
  if (FDataTopRulerEvent) FDataTopRulerEvent();
}

void TMVDataRuler::RedrawLeft() const {
  if (FDataLeftRulerEvent) FDataLeftRulerEvent();
}

void TMVDataRuler::Redraw() const {
  RedrawTop();
  RedrawLeft();
}

void TMVDataRuler::SetShowAlign(bool value) {
  ShowAlign = value;
  Redraw();
}

void TMVDataRuler::SetUnits(TMVUnits units) {
  FUnits = units;
  Recompute();
  Redraw();
}

void TMVDataRuler::SetFactor(double factor) {
  FFactor = factor;
  Recompute();
}

void TMVDataRuler::SetResolution(int dpiX, int dpiY) {
  FDpiX = dpiX;
  FDpiY = dpiY;
  Recompute();
  Redraw();
}

void TMVDataRuler::SetCoorSelect(float x1, float y1, float x2, float y2) {
  // An unchanged box, by exact float comparison, triggers no redraw.
  if (x1 == FX1 && y1 == FY1 && x2 == FX2 && y2 == FY2) return;
  FX1 = x1;
  FY1 = y1;
  FX2 = x2;
  FY2 = y2;
  Redraw();
}

void TMVDataRuler::PutAlignX(float value, bool notify) {
  if (value == FAlignX) return;
  FAlignX = value;
  if (notify) RedrawTop();
}

void TMVDataRuler::PutAlignY(float value, bool notify) {
  if (value == FAlignY) return;
  FAlignY = value;
  if (notify) RedrawLeft();
}

void TMVDataRuler::SetAlignX(float value) {
  if (value == FAlignX) return;
  FAlignX = value;
  // Unlike the Put forms, a guide set from a ruler drag tells the document before the redraw.
  if (FBackSurfEvent) FBackSurfEvent(this);
  RedrawTop();
}

void TMVDataRuler::SetAlignY(float value) {
  if (value == FAlignY) return;
  FAlignY = value;
  if (FBackSurfEvent) FBackSurfEvent(this);
  RedrawLeft();
}
