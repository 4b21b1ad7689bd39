#pragma once

// TMVBarCode: a linear barcode with its human-readable line, showing its own
// text or, when printing with data, a bound field or counter.

#include "barcodes/code_element.h"
#include "barcodes/encoders/linear/bar_types.h"
#include "barcodes/linear_symbol.h"

class TMVBarCode : public TMVCodeElement {
 public:
  explicit TMVBarCode(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deBar; }
  QString IDStem() const override { return QStringLiteral("Barcode"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;

  // Published; BarWidth and Distance in millimetres, the other lengths in
  // the document's unit.
  float BarWidth() const { return FromHundredths(FBarWidth); }
  void SetBarWidth(float value);
  // Reading brings the stored ratio into the symbology's range for good.
  float Factor() const;
  void SetFactor(float value);
  float Distance() const { return FromHundredths(FDistance); }
  void SetDistance(float value);
  float BHeight() const { return ToUnits(FBHeight); }
  void SetBHeight(float value);
  float LeftMargin() const { return ToUnits(FLeftMargin); }
  void SetLeftMargin(float value);
  float TopMargin() const { return ToUnits(FTopMargin); }
  void SetTopMargin(float value);
  bool ShowNumber() const { return FShowNumber; }
  void SetShowNumber(bool value);
  bool Checksum() const { return FCheckSum; }
  void SetChecksum(bool value);
  const QString& BarCode() const { return FCode; }
  void SetBarCode(const QString& value);
  TMVBar CodeType() const { return FCodeType; }
  void SetCodeType(TMVBar value);

  TMVCheckType CheckType() const { return FCheckType; }
  // The text encoded at the last drawing, check characters included; empty
  // when it had no symbol.
  const QString& CCode() const { return FCCode; }
  int32_t BarWidthRaw() const { return FBarWidth; }
  int32_t FactorRaw() const { return FFactor; }
  // The geometry the drawing uses.
  TLinearSymbol Symbol() const;

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  QString FCCode;
  QString FCode = QStringLiteral("88888");
  int32_t FBarWidth = 30;
  int32_t FDistance = 0;
  int32_t FBHeight = 1000;
  int32_t FLeftMargin = 300;
  int32_t FTopMargin = 0;
  bool FShowNumber = true;
  bool FCheckSum = false;
  TMVCheckType FCheckType = TMVCheckType::csmMod10;
  TMVBar FCodeType = TMVBar::CODE39;
  // Written back by the getter when out of the symbology's range.
  mutable int32_t FFactor = 300;
};
