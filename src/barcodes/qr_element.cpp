/*
 * The QR Code element: its property table, setters that re-encode through ChangeSymbol, encoding
 * of the UTF-16 text with the chosen encoding, and the record layout. The result of the last
 * encoding is kept in FQRCode and read back as a module grid while drawing.
 */
#include "barcodes/qr_element.h"

#include <array>

#include "model/label_stream.h"

namespace {
// The names are in enum order from Automatic to UTF8BOM; SetEncoding rejects any index of 6 or
// more.
constexpr std::array<const char*, 6> kEncodingNames = {"Automatic", "Numeric",   "Alphanumeric",
                                                       "ISO88591",  "UTF8NoBOM", "UTF8BOM"};
}  // namespace

// Encodes at construction so that the default text already has a symbol.
TMVQRCode::TMVQRCode(TMVCustomLab* owner) : TMVModuleCode(owner) { Reencode(); }

const TMVPropList& TMVQRCode::ClassProperties() {
  using P = TMVProps<TMVQRCode>;
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          IDProperty(),
          AngleProperty(),
          P::Float(QStringLiteral("BarWidth"), &TMVModuleCode::BarWidth, &TMVModuleCode::SetBarWidth),
          P::Float(QStringLiteral("LeftMargin"), &TMVModuleCode::LeftMargin, &TMVModuleCode::SetLeftMargin),
          P::Float(QStringLiteral("TopMargin"), &TMVModuleCode::TopMargin, &TMVModuleCode::SetTopMargin),
          P::Enum(QStringLiteral("Encoding"), QStringLiteral("TQRCodeEncoding"), kEncodingNames, &TMVQRCode::Encoding,
                  &TMVQRCode::SetEncoding),
          P::WString(QStringLiteral("Code"), &TMVQRCode::Code, &TMVQRCode::SetCode),
      });
  return list;
}

void TMVQRCode::SetCode(const QString& value) { ChangeSymbol(FCode, value, "Code"); }

void TMVQRCode::SetEncoding(qr::TQRCodeEncoding value) {
  if (static_cast<size_t>(value) >= kEncodingNames.size()) return;
  ChangeSymbol(FEncoding, value, "Encoding");
}

bool TMVQRCode::EncodeSymbol(const QString& text) {
  // The view points into the string's UTF-16 units without copying, so it is valid only for the
  // duration of this call.
  const std::u16string_view content(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
  // Encode fills FQRCode, and its result becomes the element's validity.
  return FEncoder.Encode(content, FEncoding, FQRCode);
}

TModuleGrid TMVQRCode::Modules() const {
  const qr::TByteMatrix& m = FQRCode.Matrix;
  // A cell counts as dark only when it equals kDark exactly.
  return {m.Width(), m.Height(), [&m](int x, int y) { return m.Get(x, y) == qr::TByteMatrix::kDark; }};
}

void TMVQRCode::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  // The code is written as wide text and read back with r.Text().
  w.Wide(FCode);
  w.Enum(FEncoding);
  WriteGeometry(w);
}

void TMVQRCode::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  FCode = r.Text();
  const uint8_t encoding = r.Byte();
  // An encoding byte past UTF8BOM falls back to Automatic.
  FEncoding = encoding <= static_cast<uint8_t>(qr::TQRCodeEncoding::UTF8BOM)
                  ? static_cast<qr::TQRCodeEncoding>(encoding)
                  : qr::TQRCodeEncoding::Automatic;
  ReadGeometry(r);
  Reencode();
}
