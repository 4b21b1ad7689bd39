#pragma once

// Element classes that stand in for the real kinds in editor tests and
// measurements: a box, a rotatable text-like element that can carry data,
// and a bar pattern. Each draws through the surface and reports its box and
// marks to the editor as every element does.

#include "model/base_classes.h"
#include "model/custom_lab.h"
#include "model/data_element.h"

// A filled box between its two points (kind 4).
class TStandInBox : public TMVBaseEx2D {
 public:
  explicit TStandInBox(TMVCustomLab* owner) : TMVBaseEx2D(owner) { FSelType = TMVSelType::stRect; }
  TMVEle ElementType() const override { return TMVEle::deRect; }
  QString IDStem() const override { return QStringLiteral("Rectangle"); }
  void Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType fill) override;
};

// A text of a fixed 20 x 5 mm cell at its point, turned by its angle (kind 2).
class TStandInText : public TMVData {
 public:
  explicit TStandInText(TMVCustomLab* owner) : TMVData(owner) {}
  TMVEle ElementType() const override { return TMVEle::deText; }
  QString IDStem() const override { return QStringLiteral("Text"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType fill) override;
  // Box in label units for the current point and angle.
  TRect Box() const;
};

// Twenty bars of a 30 x 10 mm symbol (kind 3).
class TStandInBars : public TMVData {
 public:
  explicit TStandInBars(TMVCustomLab* owner) : TMVData(owner) {}
  TMVEle ElementType() const override { return TMVEle::deBar; }
  QString IDStem() const override { return QStringLiteral("Barcode"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType fill) override;
};

void RegisterStandInKinds();

// Helpers that place stand-ins (label units, 1/100 mm).
TStandInBox* AddBox(TMVCustomLab& lab, TRect r, TColor fill);
TStandInText* AddText(TMVCustomLab& lab, TPoint p, int32_t angle = 0, bool data = false);
TStandInBars* AddBars(TMVCustomLab& lab, TPoint p);
