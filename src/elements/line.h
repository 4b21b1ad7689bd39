#pragma once

// A straight line between two points, stored left to right (top to bottom
// when vertical) with its direction.

#include "model/base_classes.h"

class TMVLine : public TMVBase1D {
 public:
  explicit TMVLine(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deLine; }
  QString IDStem() const override { return QStringLiteral("Line"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  void SetX1(float value) override;
  void SetY1(float value) override;
  void SetX2(float value) override;
  void SetY2(float value) override;
  // Does nothing until both ends are placed (x of -1 marks an unplaced end).
  void NormalizePoints() override;
  void SetPoint1(int32_t x, int32_t y) override;
  void SetPoint2(int32_t x, int32_t y) override;
  // The same without normalising, while the user drags out a new line.
  void PlacePoint1(int32_t x, int32_t y) { TMVBase1D::SetPoint1(x, y); }
  void PlacePoint2(int32_t x, int32_t y) { TMVBase1D::SetPoint2(x, y); }

  TMVPoints GetPoints() const override { return {FP1, FP2}; }
  bool PointInObject(TPoint pu) const override;
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;

 protected:
  void ReadRecord(TMVReader& r) override;

 private:
  void QueueEditorMarks();
};
