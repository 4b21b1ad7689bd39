/*
 * Implements the linear barcode element: its inspector properties, its drawing, and its record
 * streaming. Setters go through Change with values converted to stored units. The factor is kept
 * in hundredths and is brought into the symbology's range by ClampFactor whenever it is read,
 * drawn or copied into a symbol. Draw encodes the bound or stored text and keeps the readable text
 * in FCCode for the renderer; when the text cannot be encoded it draws the invalid form instead.
 * WriteRecord and ReadRecord must keep the same field order.
 */
#include "barcodes/barcode_element.h"

#include "barcodes/bar_factor.h"
#include "barcodes/encoders/linear/linear_encoder.h"
#include "barcodes/linear_record.h"
#include "barcodes/turned_drawing.h"
#include "model/label_stream.h"
#include "platform/code_page.h"

// The default font height is set after the base constructor has run.
TMVBarCode::TMVBarCode(TMVCustomLab* owner) : TMVCodeElement(owner) { FFontHeight = 300; }

const TMVPropList& TMVBarCode::ClassProperties() {
  using P = TMVProps<TMVBarCode>;
  // Built once on first use, with the base class's properties first.
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          IDProperty(),
          AngleProperty(),
          P::Float(QStringLiteral("BarWidth"), &TMVBarCode::BarWidth, &TMVBarCode::SetBarWidth),
          P::Float(QStringLiteral("Factor"), &TMVBarCode::Factor, &TMVBarCode::SetFactor),
          P::Float(QStringLiteral("Distance"), &TMVBarCode::Distance, &TMVBarCode::SetDistance),
          P::Float(QStringLiteral("BHeight"), &TMVBarCode::BHeight, &TMVBarCode::SetBHeight),
          P::Float(QStringLiteral("LeftMargin"), &TMVBarCode::LeftMargin, &TMVBarCode::SetLeftMargin),
          P::Float(QStringLiteral("TopMargin"), &TMVBarCode::TopMargin, &TMVBarCode::SetTopMargin),
          P::Bool(QStringLiteral("ShowNumber"), &TMVBarCode::ShowNumber, &TMVBarCode::SetShowNumber),
          P::Bool(QStringLiteral("Checksum"), &TMVBarCode::Checksum, &TMVBarCode::SetChecksum),
          P::Float(QStringLiteral("FontHeight"), &TMVData::FontHeight, &TMVData::SetFontHeight),
          P::String(QStringLiteral("FontName"), &TMVData::FontName, &TMVData::SetFontName),
          P::String(QStringLiteral("BarCode"), &TMVBarCode::BarCode, &TMVBarCode::SetBarCode),
          P::Enum(QStringLiteral("CodeType"), QStringLiteral("TMVBar"), kBarNames, &TMVBarCode::CodeType,
                  &TMVBarCode::SetCodeType),
      });
  return list;
}

void TMVBarCode::SetBarWidth(float value) { Change(FBarWidth, Hundredths(value), "BarWidth"); }

float TMVBarCode::Factor() const {
  // The getter also stores the clamped value: CODE39 with a stored 150 reads as 2.00 and leaves
  // FFactor at 200, without going through Change.
  FFactor = ClampFactor(FCodeType, FFactor);
  return static_cast<float>(FFactor / 100.0);
}

// Example: 2.5 typed becomes 250; the symbology's range is applied later, on read and draw, not
// here.
void TMVBarCode::SetFactor(float value) { Change(FFactor, FactorFromUser(value), "Factor"); }

void TMVBarCode::SetDistance(float value) { Change(FDistance, Hundredths(value), "Distance", FShowNumber); }

void TMVBarCode::SetBHeight(float value) { Change(FBHeight, ToInternal(value), "BHeight"); }
void TMVBarCode::SetLeftMargin(float value) { Change(FLeftMargin, ToInternal(value), "LeftMargin"); }
void TMVBarCode::SetTopMargin(float value) { Change(FTopMargin, ToInternal(value), "TopMargin"); }
void TMVBarCode::SetShowNumber(bool value) { Change(FShowNumber, value, "ShowNumber"); }
void TMVBarCode::SetChecksum(bool value) { Change(FCheckSum, value, "Checksum"); }
void TMVBarCode::SetBarCode(const QString& value) { Change(FCode, value, "BarCode"); }

void TMVBarCode::SetCodeType(TMVBar value) {
  // The same type, or a value past kMVBarCount, is ignored and records no undo step.
  if (value == FCodeType || static_cast<int>(value) >= kMVBarCount) return;
  // Undo is recorded before any field changes.
  RecordUndo();
  FCodeType = value;
  // Example: CODE39 at 250 switched to INTER_25 keeps 250, switched to EAN13 becomes 200, and
  // switched to POSTNET becomes 100.
  FFactor = FactorForCodeType(value, FFactor);
  Repaint("CodeType");
  // The inspector's Factor row is refreshed because the factor changed without its setter.
  RefreshProperty("Factor");
  Modified();
}

TLinearSymbol TMVBarCode::Symbol() const {
  TLinearSymbol s;
  s.CodeType = FCodeType;
  s.BarWidth = FBarWidth;
  // The clamp applies to the copy only; FFactor is not touched here.
  s.Factor = ClampFactor(FCodeType, FFactor);
  s.BHeight = FBHeight;
  s.LeftMargin = FLeftMargin;
  s.TopMargin = FTopMargin;
  s.ShowNumber = FShowNumber;
  s.Distance = FDistance;
  s.FontName = FFontName;
  s.FontHeight = FFontHeight;
  s.Color = FColor;
  s.BackColor = FBackColor;
  s.Transparent = FTransparent;
  s.Angle = FAngle;
  return s;
}

void TMVBarCode::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType)) return;
  // A bound text, when there is one, replaces FCode, and it is narrowed to bytes for the encoder.
  const QByteArray text = NarrowBytes(BoundText(drawType, fill).value_or(FCode));
  const TBarEncoding encoding = EncodeBarcode(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                                              FCodeType, FCheckSum, FShowNumber);
  if (!encoding.Valid) {
    // Cleared so no readable text from an earlier valid draw stays behind.
    FCCode.clear();
    DrawInvalid(surface, po, drawType, {0, FBHeight});
    return;
  }
  // The encoder's readable text is taken as code page 1252 bytes.
  FCCode = FromCp1252(QByteArray::fromStdString(encoding.Text));
  // Clamped and stored before Symbol reads it, as the getter does.
  FFactor = ClampFactor(FCodeType, FFactor);
  const TLinearSymbol symbol = Symbol();
  DrawLinearSymbol(surface, Offset(FP1, po), symbol, encoding.Pattern, FCCode);
  // The size comes from the same symbol and pattern that were just drawn.
  FinishSymbol(surface, po, drawType, LinearSymbolSize(symbol, encoding.Pattern), {FLeftMargin, FTopMargin, false});
}

void TMVBarCode::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  w.Narrow(FCode);
  w.Enum(FCodeType);
  w.Int32(FBarWidth);
  w.Int32(FBHeight);
  w.Int32(FDistance);
  w.Int32(FFontHeight);
  w.Bool(FShowNumber);
  w.Int32(FLeftMargin);
  w.Int32(FTopMargin);
  // Checksum, factor and check type are written together; ReadRecord reads them back at the same
  // place.
  WriteLinearCheck(w, {FCheckSum, FFactor, FCheckType});
}

void TMVBarCode::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  FCode = r.Narrow();
  FCodeType = ReadSymbology(r, TMVBar::CODE39);
  FBarWidth = r.Length();
  // Records older than version 18 carry no bar height, so 1000 stored units are used.
  FBHeight = r.Version() >= 18 ? r.Length() : 1000;
  FDistance = r.Length();
  FFontHeight = r.Length();
  FShowNumber = r.Bool();
  FLeftMargin = r.Length();
  FTopMargin = r.Length();
  // FCodeType is read first because the helper takes it; the current FFactor goes in before it is
  // replaced.
  const TLinearCheck check = ReadLinearCheck(r, FCodeType, FFactor);
  FCheckSum = check.CheckSum;
  FFactor = check.Factor;
  FCheckType = check.CheckType;
}
