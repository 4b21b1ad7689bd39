#pragma once

// Print settings of a label: how many labels, where the first one goes,
// repetitions per record, paper code and orientation, and what the current
// job computed.

#include <QString>

#include "model/model_types.h"
#include "model/properties.h"
#include "surface/color.h"

class TMVCustomLab;

class TMVPrintInfo : public TMVPersistent {
 public:
  explicit TMVPrintInfo(TMVCustomLab* owner) : FOwner(owner) {}
  // Copies the settings and keeps the source's printer margins, size and resolution.
  void Assign(const TMVPrintInfo& source);
  const TMVPropList& Properties() const override;

  TColor MarginColor() const { return FColor; }
  void SetMarginColor(TColor v) { FColor = v; }
  int32_t NumLabs() const { return FLabs; }
  void SetNumLabs(int32_t v) { FLabs = v < 1 ? 1 : v; }
  int32_t Repetition() const { return FRepetition; }
  void SetRepetition(int32_t v);
  int32_t FirstRow() const { return FFirstRow; }
  void SetFirstRow(int32_t v);
  int32_t FirstCol() const { return FFirstCol; }
  void SetFirstCol(int32_t v);
  int32_t FirstLab() const { return FFirstLab; }
  void SetFirstLab(int32_t v);
  int32_t LastLab() const { return FLastLab; }
  void SetLastLab(int32_t v) { FLastLab = v; }
  int16_t PaperSize() const { return FPaperSize; }
  void SetPaperSize(int16_t v) { FPaperSize = v; }
  uint8_t Orientation() const { return FOrient; }
  void SetOrientation(uint8_t v) { FOrient = v; }
  // A numeric field of the master data set holding each record's number of
  // labels (times Repetition); empty: every record gets Repetition labels.
  const QString& QuantityField() const { return FQuantityField; }
  void SetQuantityField(const QString& v);

  int32_t PagesToPrint() const { return FPagesToPrint; }
  void SetPagesToPrint(int32_t v) { FPagesToPrint = v; }
  int32_t LabelsToPrint() const { return FLabelsToPrint; }
  void SetLabelsToPrint(int32_t v) { FLabelsToPrint = v; }
  bool FindDetail() const { return FFindDetail; }
  void SetFindDetail(bool v) { FFindDetail = v; }
  int32_t RequestPage() const { return FRequestPage; }
  void SetRequestPage(int32_t v) { FRequestPage = v; }
  TMVFillType FillType() const { return FFillType; }
  void SetFillType(TMVFillType v) { FFillType = v; }

  // Printer margins and page remembered by Assign; preview pages shift by them.
  int32_t FMaLeft = 0;
  int32_t FMaTop = 0;
  int32_t FMaRight = 0;
  int32_t FMaBottom = 0;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  int32_t FDpiH = 0;
  int32_t FDpiV = 0;

 private:
  TMVCustomLab* FOwner;
  TColor FColor = clRed;
  int32_t FLabs = 1;
  int32_t FRepetition = 1;
  int32_t FFirstRow = 1;
  int32_t FFirstCol = 1;
  int32_t FFirstLab = 1;
  int32_t FLastLab = 0;
  int16_t FPaperSize = 9;
  int32_t FPagesToPrint = 0;
  int32_t FLabelsToPrint = 0;
  bool FFindDetail = false;
  int32_t FRequestPage = 0;
  TMVFillType FFillType = TMVFillType::ftNone;
  uint8_t FOrient = 0;
  QString FQuantityField;
};
