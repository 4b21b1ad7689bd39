/*
 * The PDF417 element: its property table, setters that re-encode through ChangeSymbol, encoding of
 * the text with the four symbol settings, and the record layout. The encoded symbol is kept in
 * FSymbol, and the module grid is read from it while drawing.
 */
#include "barcodes/pdf417_element.h"

#include <algorithm>
#include <array>

#include "model/label_stream.h"

namespace {
// The names follow the enum order with Auto at index 9; SetCorrectionLevel rejects anything past
// Auto, so this list and the enum must stay the same length.
constexpr std::array<const char*, 10> kLevelNames = {"Level0", "Level1", "Level2", "Level3", "Level4",
                                                     "Level5", "Level6", "Level7", "Level8", "Auto"};
}  // namespace

TMVPdf417::TMVPdf417(TMVCustomLab* owner) : TMVModuleCode(owner) {
  // The taller default row height (60 against a module width of 30) is set before the first
  // encoding, so that the element has a symbol before it is first drawn.
  FBHeight = 60;
  Reencode();
}

const TMVPropList& TMVPdf417::ClassProperties() {
  using P = TMVProps<TMVPdf417>;
  using M = TMVProps<TMVModuleCode>;
  // Built once, on the first call, with the base class's properties ahead of these.
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          IDProperty(),
          AngleProperty(),
          P::Enum(QStringLiteral("CorrectionLevel"), QStringLiteral("TMVPdf417CorrectionLevel"), kLevelNames,
                  &TMVPdf417::CorrectionLevel, &TMVPdf417::SetCorrectionLevel),
          P::Int(QStringLiteral("RowCount"), &TMVPdf417::RowCount, &TMVPdf417::SetRowCount),
          P::Int(QStringLiteral("ColCount"), &TMVPdf417::ColCount, &TMVPdf417::SetColCount),
          M::Float(QStringLiteral("BarWidth"), &TMVModuleCode::BarWidth, &TMVModuleCode::SetBarWidth),
          M::Float(QStringLiteral("BHeight"), &TMVModuleCode::BHeight, &TMVModuleCode::SetBHeight),
          M::Float(QStringLiteral("LeftMargin"), &TMVModuleCode::LeftMargin, &TMVModuleCode::SetLeftMargin),
          M::Float(QStringLiteral("TopMargin"), &TMVModuleCode::TopMargin, &TMVModuleCode::SetTopMargin),
          M::Float(QStringLiteral("Ratio"), &TMVModuleCode::Ratio, &TMVModuleCode::SetRatio),
          P::String(QStringLiteral("Code"), &TMVPdf417::Code, &TMVPdf417::SetCode),
          P::Bool(QStringLiteral("Truncated"), &TMVPdf417::Truncated, &TMVPdf417::SetTruncated),
      });
  return list;
}

void TMVPdf417::SetCode(const QString& value) { ChangeSymbol(FCode, value, "Code"); }

void TMVPdf417::SetCorrectionLevel(TMVPdf417CorrectionLevel value) {
  // Out-of-range levels are dropped silently, with no undo step recorded.
  if (value > TMVPdf417CorrectionLevel::Auto) return;
  ChangeSymbol(FCorrecLevel, value, "CorrectionLevel");
}

void TMVPdf417::SetRowCount(int value) {
  // Values outside 0..kPdf417MaxRows are clamped, so 120 becomes the maximum and a negative value
  // becomes 0 (automatic); the cast to int16_t then cannot overflow.
  ChangeSymbol(FRows, static_cast<int16_t>(std::clamp(value, 0, kPdf417MaxRows)), "RowCount");
}

void TMVPdf417::SetColCount(int value) {
  ChangeSymbol(FCols, static_cast<int16_t>(std::clamp(value, 0, kPdf417MaxColumns)), "ColCount");
}

void TMVPdf417::SetTruncated(bool value) { ChangeSymbol(FTruncated, value, "Truncated"); }

bool TMVPdf417::EncodeSymbol(const QString& text) {
  // The text becomes bytes through NarrowBytes, and those bytes, with the level, rows, columns and
  // truncation, go to the encoder.
  const QByteArray bytes = NarrowBytes(text);
  TPdf417Options options;
  options.CorrectionLevel = FCorrecLevel;
  options.Rows = FRows;
  options.Columns = FCols;
  options.Truncated = FTruncated;
  // The result is stored even when invalid, so Symbol() and Modules() always reflect the last
  // attempt.
  FSymbol = EncodePdf417(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), options);
  return FSymbol.Valid();
}

TModuleGrid TMVPdf417::Modules() const {
  const TPdf417Matrix& m = FSymbol.Matrix;
  // The lambda refers to the matrix inside FSymbol, so the grid is usable only until the next
  // encoding replaces it.
  return {m.Width, m.Height, [&m](int x, int row) { return m.Dark(x, row); }};
}

// The columns are written before the rows; ReadRecord must mirror this order exactly.
void TMVPdf417::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  w.Narrow(FCode);
  w.Enum(FCorrecLevel);
  WriteGeometry(w);
  w.Int16(FCols);
  w.Int16(FRows);
  w.Bool(FTruncated);
}

void TMVPdf417::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  FCode = r.Narrow();
  const uint8_t level = r.Byte();
  // A byte beyond Auto, as a damaged file could hold, falls back to Auto instead of producing an
  // invalid enum value.
  FCorrecLevel = level <= static_cast<uint8_t>(TMVPdf417CorrectionLevel::Auto)
                     ? static_cast<TMVPdf417CorrectionLevel>(level)
                     : TMVPdf417CorrectionLevel::Auto;
  ReadGeometry(r);
  FCols = r.Int16();
  FRows = r.Int16();
  FTruncated = r.Bool();
  // Encodes only after every field is read, since the symbol depends on all of them.
  Reencode();
}
