#pragma once

// TMVPdf417: a PDF417 symbol of the element's narrow text, with the error
// correction level and the rows and columns chosen or given.

#include "barcodes/encoders/pdf417/pdf417_encoder.h"
#include "barcodes/module_code.h"

class TMVPdf417 : public TMVModuleCode {
 public:
  explicit TMVPdf417(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::dePdf417; }
  QString IDStem() const override { return QStringLiteral("PDF417"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  const QString& Code() const { return FCode; }
  void SetCode(const QString& value);
  TMVPdf417CorrectionLevel CorrectionLevel() const { return FCorrecLevel; }
  void SetCorrectionLevel(TMVPdf417CorrectionLevel value);
  // Requested rows (0 = automatic, at most 90) and data columns (0 =
  // automatic, at most 30).
  int16_t RowCount() const { return FRows; }
  void SetRowCount(int value);
  int16_t ColCount() const { return FCols; }
  void SetColCount(int value);
  // The compact form: no right row indicator, a one-module stop.
  bool Truncated() const { return FTruncated; }
  void SetTruncated(bool value);

  // The symbol of the text encoded last: level, rows and columns in use.
  const TPdf417Symbol& Symbol() const { return FSymbol; }

 protected:
  QString CodeText() const override { return FCode; }
  bool EncodeSymbol(const QString& text) override;
  TModuleGrid Modules() const override;
  int32_t PlaceholderHeight() const override { return FBHeight; }
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  QString FCode = QStringLiteral("PdfCode");
  TMVPdf417CorrectionLevel FCorrecLevel = TMVPdf417CorrectionLevel::Auto;
  bool FTruncated = false;
  int16_t FRows = 0;
  int16_t FCols = 0;
  TPdf417Symbol FSymbol;
};
