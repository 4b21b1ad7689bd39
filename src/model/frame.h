/*
 * Declares the label frame: unit-converted getters and setters for the property list, raw internal
 * values for reading and writing files, and Draw. Lengths are stored as internal integers and
 * converted through the owning label on each access.
 */
#pragma once

// The frame line drawn around every label.

#include "model/model_types.h"
#include "model/properties.h"
#include "surface/color.h"
#include "surface/geometry.h"

class TMVCustomLab;
class TMVSurface;

class TMVFrame : public TMVPersistent {
 public:
  // The owner is kept as a raw pointer and used by every unit conversion and change notification.
  explicit TMVFrame(TMVCustomLab* owner) : FOwner(owner) {}
  void Assign(const TMVFrame& source);
  const TMVPropList& Properties() const override;

  TMVFrameStyle Style() const { return FStyle; }
  void SetStyle(TMVFrameStyle v);
  float Dist1() const;
  void SetDist1(float v);
  float Dist2() const;
  void SetDist2(float v);
  float Radio() const;
  void SetRadio(float v);
  float PenWidth() const;
  void SetPenWidth(float v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);

  int32_t Dist1Raw() const { return FDist1; }
  int32_t Dist2Raw() const { return FDist2; }
  int32_t RadioRaw() const { return FRadio; }
  int32_t PenWidthRaw() const { return FPenWidth; }
  // Sets internal values with no unit conversion and no change notification.
  void SetRaw(TMVFrameStyle style, int32_t dist1, int32_t dist2, int32_t radio, int32_t penWidth, TColor color);

  // Draws the frame of the label whose rectangle is r.
  void Draw(TMVSurface& surface, const TRect& r, bool round) const;

 private:
  void Changed(const char* prop);

  TMVCustomLab* FOwner;
  TMVFrameStyle FStyle = TMVFrameStyle::fsNone;
  int32_t FDist1 = 0;
  // Defaults in internal units: the second line sits 100 inside the first, and the pen is 10 wide.
  int32_t FDist2 = 100;
  int32_t FRadio = 0;
  int32_t FPenWidth = 10;
  TColor FColor = clBlack;
};
