#pragma once

// TMVQRCode: a QR Code symbol (level L) of the element's Unicode text.

#include "barcodes/encoders/qr/qr_encoder.h"
#include "barcodes/module_code.h"

class TMVQRCode : public TMVModuleCode {
 public:
  explicit TMVQRCode(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deQRCode; }
  QString IDStem() const override { return QStringLiteral("QRCode"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  const QString& Code() const { return FCode; }
  void SetCode(const QString& value);
  qr::TQRCodeEncoding Encoding() const { return FEncoding; }
  void SetEncoding(qr::TQRCodeEncoding value);

  // The symbol of the text encoded last (empty matrix when it has none).
  const qr::TQRCode& Symbol() const { return FQRCode; }

 protected:
  QString CodeText() const override { return FCode; }
  bool EncodeSymbol(const QString& text) override;
  TModuleGrid Modules() const override;
  // A square placeholder, as the symbol would be.
  int32_t PlaceholderHeight() const override { return 2000; }
  bool SquareModules() const override { return true; }
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  QString FCode = QStringLiteral("QRCode");
  qr::TQRCodeEncoding FEncoding = qr::TQRCodeEncoding::Automatic;
  qr::TEncoder FEncoder;
  qr::TQRCode FQRCode;
};
