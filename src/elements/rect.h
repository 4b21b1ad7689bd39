#pragma once

// A rectangle, rounded rectangle or the ellipse inscribed in it, outlined
// and optionally filled.

#include "model/base_classes.h"

class TMVRect : public TMVBaseEx2D {
 public:
  explicit TMVRect(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deRect; }
  QString IDStem() const override { return QStringLiteral("Rectangle"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Width and height of the ellipse that rounds each corner; 0 is square.
  float Radio() const;
  void SetRadio(float value);
  bool Ellipse() const { return FEllipse; }
  void SetEllipse(bool value);
  int32_t RadioRaw() const { return FRadio; }

  bool PointInObject(TPoint pu) const override;
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  bool HitsEllipse(TPoint pu) const;

  int32_t FRadio = 0;
  bool FEllipse = false;
};
