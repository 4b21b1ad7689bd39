#pragma once

// The state both ruler controls draw from: style and colours, the unit and
// scale, the extent of the selected element and the two guide positions.

#include <QFont>
#include <QImage>
#include <array>
#include <functional>

#include "editor/editor_types.h"
#include "model/units.h"
#include "surface/color.h"

class TMVDataRuler {
 public:
  TMVDataRuler(int dpiX, int dpiY);

  QFont Font;
  TMVRulerStyle Style = TMVRulerStyle::rsStyle01;
  TColor Color = clWhite;
  TColor ToColor = clWhite;
  TColor TickColor = clBlack;
  TColor MarkColor = clRed;
  TColor SizeColor = 0x800000;
  bool ShowSize = false;
  bool ShowAlign = false;
  bool AdjustAligns = false;
  int SizeBorder = 0;

  // The settings above are changed in place and followed by Redraw.
  void Redraw() const;
  void SetShowAlign(bool value);

  TMVUnits Units() const { return FUnits; }
  void SetUnits(TMVUnits units);
  double Factor() const { return FFactor; }
  void SetFactor(double factor);
  void SetResolution(int dpiX, int dpiY);
  // Screen pixels per unit along each ruler.
  double ConvX() const { return FConvX; }
  double ConvY() const { return FConvY; }

  // The box of the single selected element in the current unit; X2 = 0 means none.
  float X1() const { return FX1; }
  float Y1() const { return FY1; }
  float X2() const { return FX2; }
  float Y2() const { return FY2; }
  void SetCoorSelect(float x1, float y1, float x2, float y2);

  // Guide positions in the current unit. The Put forms come from the
  // document and only redraw with notify; the setters come from a ruler
  // drag and tell the document.
  float AlignX() const { return FAlignX; }
  float AlignY() const { return FAlignY; }
  void PutAlignX(float value, bool notify);
  void PutAlignY(float value, bool notify);
  void SetAlignX(float value);
  void SetAlignY(float value);

  // Marker images of the guides: 0 on the top ruler, 1 on the left one.
  const QImage& AlignImage(int index) const { return FImages[static_cast<size_t>(index)]; }

  // Redraw requests of the two rulers, taken when they attach.
  std::function<void()> FDataTopRulerEvent;
  std::function<void()> FDataLeftRulerEvent;
  // A guide moved on a ruler, a guide drag begins, a guide drag ends.
  std::function<void(TMVDataRuler*)> FBackSurfEvent;
  std::function<void(TMVDataRuler*)> FAlignToSelecEvent;
  std::function<void(TMVDataRuler*, Qt::MouseButton)> FAlignToElementEvent;

 private:
  void Recompute();
  void RedrawTop() const;
  void RedrawLeft() const;

  TMVUnits FUnits = TMVUnits::unMM;
  double FFactor = 1.0;
  int FDpiX;
  int FDpiY;
  double FConvX = 0;
  double FConvY = 0;
  float FX1 = 0, FY1 = 0, FX2 = 0, FY2 = 0;
  float FAlignX = 0, FAlignY = 0;
  std::array<QImage, 2> FImages;
};
