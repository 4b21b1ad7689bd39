#pragma once

// TMVDataMatrix: a Data Matrix ECC 200 symbol of the element's narrow text,
// always of the smallest square size that holds it.

#include "barcodes/encoders/datamatrix/datamatrix_encoder.h"
#include "barcodes/module_code.h"

class TMVDataMatrix : public TMVModuleCode {
 public:
  explicit TMVDataMatrix(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deDataMatrix; }
  QString IDStem() const override { return QStringLiteral("DataMatrix"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  const QString& Code() const { return FCode; }
  // A text too long for the largest symbol is stored all the same, and
  // raises EMvError with the encoder's message; the previous symbol is kept
  // and the document neither repainted nor marked modified.
  void SetCode(const QString& value);

  // Stored only: encoding always chooses the size, square.
  TECC200Size DMSize() const { return FDMSize; }
  TECC200Shape DMShape() const { return FDMShape; }
  // The last symbol encoded, and why the text last encoded has none.
  const TECC200Matrix& Matrix() const { return FMatrix; }
  const QString& EncodeError() const { return FError; }

 protected:
  QString CodeText() const override { return FCode; }
  bool EncodeSymbol(const QString& text) override;
  TModuleGrid Modules() const override;
  int32_t PlaceholderHeight() const override { return 2000; }
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  QString FCode = QStringLiteral("DataMatrixCode");
  TECC200Size FDMSize = ecc200_Autosize;
  TECC200Shape FDMShape = ecc200_Square;
  TECC200Matrix FMatrix;
  QString FError;
};
