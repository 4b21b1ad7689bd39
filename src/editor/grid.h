#pragma once

// The editor's grid: drawn into the elements layer in points or lines, and
// the step of grid snapping. Steps are kept in 1/100 mm and read and written
// in the document's unit.

#include <functional>

#include "editor/editor_types.h"
#include "surface/color.h"

class TMVCustomLab;
class TMVSurface;

class TMVGrid {
 public:
  // The document whose unit and size the steps follow; none is allowed.
  void SetMarvik(const TMVCustomLab* lab) { FLab = lab; }
  // Called after every change that shows.
  std::function<void()> OnChange;

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  // 0 without a document.
  float IncX() const;
  void SetIncX(float value);
  float IncY() const;
  void SetIncY(float value);
  bool Show() const { return FShow; }
  void SetShow(bool value);
  TMVGridDraw Style() const { return FStyle; }
  void SetStyle(TMVGridDraw value);

  int32_t IncXRaw() const { return FIncX; }
  int32_t IncYRaw() const { return FIncY; }
  // Settings read from a label file; the caller repaints.
  void SetRaw(TColor color, int32_t incX, int32_t incY, bool show);

  // Draws on a surface mapped to label coordinates; label in 1/100 mm.
  void Draw(TMVSurface& surface, TSize label) const;

 private:
  // The step in 1/100 mm: at most half the label's extent, at least 1 mm.
  int32_t Step(float value, int32_t extent) const;
  void Changed();

  const TMVCustomLab* FLab = nullptr;
  TColor FColor = 0xEEEEEE;
  int32_t FIncX = 1000;
  int32_t FIncY = 1000;
  bool FShow = false;
  TMVGridDraw FStyle = TMVGridDraw::gdPoints;
};
