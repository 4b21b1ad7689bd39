/*
 * Keeps the grid's colour, visibility, style and steps, and draws the grid. SetIncX and SetIncY
 * convert a step from the document's unit, or from millimetres without a document, and bound it
 * through Step. SetRaw takes file values with only the lower bound applied. The setters report
 * through Changed to OnChange, while SetRaw does not.
 */
#include "editor/grid.h"

#include <algorithm>
#include <vector>

#include "model/custom_lab.h"
#include "surface/surface.h"

namespace {
// A step never goes below 1 mm, so a grid can never flood the label.
constexpr int32_t kMinStep = 100;
}  // namespace

float TMVGrid::IncX() const { return FLab ? FLab->InternalToUnits(FIncX) : 0.0f; }
float TMVGrid::IncY() const { return FLab ? FLab->InternalToUnits(FIncY) : 0.0f; }

// Example in a millimetre document: 5 mm becomes 500, which on a label 800 wide is capped at 400.
// A value of 0.5 mm gives 50 and rises to 100. Without a document there is no upper cap.
int32_t TMVGrid::Step(float value, int32_t extent) const {
  int32_t step = FLab ? FLab->UnitsToInternal(value) : UnitsToInternal(TMVUnits::unMM, value);
  if (FLab) step = std::min(step, extent / 2);
  return std::max(step, kMinStep);
}

// The horizontal step is capped by the label's width and the vertical one by its height. Changed
// is called even when the step is unchanged.
void TMVGrid::SetIncX(float value) {
  FIncX = Step(value, FLab ? FLab->Measure().WidthRaw() : 0);
  Changed();
}

void TMVGrid::SetIncY(float value) {
  FIncY = Step(value, FLab ? FLab->Measure().HeightRaw() : 0);
  Changed();
}

void TMVGrid::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TMVGrid::SetShow(bool value) {
  if (value == FShow) return;
  FShow = value;
  Changed();
}

void TMVGrid::SetStyle(TMVGridDraw value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TMVGrid::SetRaw(TColor color, int32_t incX, int32_t incY, bool show) {
  FColor = color;
  FIncX = std::max(incX, kMinStep);
  FIncY = std::max(incY, kMinStep);
  FShow = show;
}

void TMVGrid::Changed() {
  if (OnChange) OnChange();
}

// Lines and dots start one step in from the edges and stop before the far edge, so none lies on
// the label border. For example, a step of 1000 on a label 3500 wide draws at 1000, 2000 and 3000.
void TMVGrid::Draw(TMVSurface& s, TSize label) const {
  if (!FShow || FIncX <= 0 || FIncY <= 0) return;
  s.Save();
  s.SetPen({FColor, 0, TPenStyle::psSolid});
  if (FStyle == TMVGridDraw::gdLines) {
    for (int32_t x = FIncX; x < label.cx; x += FIncX) {
      s.MoveTo(x, 0);
      s.LineTo(x, label.cy);
    }
    for (int32_t y = FIncY; y < label.cy; y += FIncY) {
      s.MoveTo(0, y);
      s.LineTo(label.cx, y);
    }
  } else {
    // One device pixel per point: found through the mapping, then set
    // without it.
    std::vector<TPoint> points;
    for (int32_t y = FIncY; y < label.cy; y += FIncY)
      for (int32_t x = FIncX; x < label.cx; x += FIncX) points.push_back(s.LPtoDP({x, y}));
    s.ResetMapping();
    s.SetBrush({FColor, TBrushStyle::bsSolid});
    // Each 1×1 rectangle fills one device pixel, so the dots keep the same size at every zoom.
    for (const TPoint& p : points) s.FillRect({p.x, p.y, p.x + 1, p.y + 1});
  }
  s.Restore();
}
