/*
 * Implements a poly-text whose content is an ordered list of TMVDataPoly parts owned by
 * DataElements, and which can also be drawn as a linear barcode with its own symbology, factor,
 * bar sizes and margins. The part methods take 1-based numbers and ignore numbers out of range.
 * Setters record undo, repaint only when the property shows in the current mode, and mark the
 * element modified. The colour and transparency setters also write into every part in the same
 * step. The record stores the barcode settings, then the part count and each part.
 */
#include "elements/polytext/poly_text.h"

#include <algorithm>

#include "barcodes/bar_factor.h"
#include "barcodes/linear_record.h"
#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/enum_names.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

TMVPolyText::TMVPolyText(TMVCustomLab* owner) : TMVBaseEx1D(owner) { FAlign = TTextAlign::taLeTo; }

// Seeds a single part only when the list is empty, without an undo record.
void TMVPolyText::AddFirstContent() {
  if (DataElements.empty()) TMVDataPoly::Create(this, false)->FText = QStringLiteral("text1");
}

TMVPolyText::~TMVPolyText() = default;

const TMVPropList& TMVPolyText::ClassProperties() {
  using P = TMVProps<TMVPolyText>;
  static const TMVPropList list(
      TMVBaseEx1D::ClassProperties(),
      {
          IDProperty(),
          P::Int(QStringLiteral("Angle"), &TMVElement::Angle, &TMVElement::SetAngle),
          P::WString(QStringLiteral("EditPoly"), &TMVPolyText::EditPoly, nullptr),
          P::Bool(QStringLiteral("IsBarcode"), &TMVPolyText::IsBarcode, &TMVPolyText::SetIsBarcode),
          P::Float(QStringLiteral("Factor"), &TMVPolyText::Factor, &TMVPolyText::SetFactor),
          P::Float(QStringLiteral("BarWidth"), &TMVPolyText::BarWidth, &TMVPolyText::SetBarWidth),
          P::Float(QStringLiteral("Distance"), &TMVPolyText::Distance, &TMVPolyText::SetDistance),
          P::Float(QStringLiteral("BHeight"), &TMVPolyText::BHeight, &TMVPolyText::SetBHeight),
          P::Float(QStringLiteral("LeftMargin"), &TMVPolyText::LeftMargin, &TMVPolyText::SetLeftMargin),
          P::Float(QStringLiteral("TopMargin"), &TMVPolyText::TopMargin, &TMVPolyText::SetTopMargin),
          P::Bool(QStringLiteral("ShowNumber"), &TMVPolyText::ShowNumber, &TMVPolyText::SetShowNumber),
          P::Bool(QStringLiteral("Checksum"), &TMVPolyText::Checksum, &TMVPolyText::SetChecksum),
          P::Enum(QStringLiteral("CodeType"), QStringLiteral("TMVBar"), kBarNames, &TMVPolyText::CodeType,
                  &TMVPolyText::SetCodeType),
          P::Enum(QStringLiteral("TextAlign"), QStringLiteral("TTextAlign"), kTextAlignNames, &TMVPolyText::TextAlign,
                  &TMVPolyText::SetTextAlign),
      });
  return list;
}

// Barcode mode is placed by its corner and text mode by the text anchor; SetIsBarcode reapplies
// alignment when this switches.
TMVPlacement TMVPolyText::Placement() const { return FIsBarcode ? TMVPlacement::plCorner : TMVPlacement::plTextAnchor; }

// Parts.

TMVDataPoly* TMVPolyText::GetElement(int n) const {
  if (n < 1 || n > GetElementCount()) return nullptr;
  // Number 1 is index 0; numbers outside 1 to the count give nullptr.
  return DataElements[static_cast<size_t>(n - 1)].get();
}

void TMVPolyText::RemoveDataElement(int n) {
  if (n < 1 || n > GetElementCount()) return;
  RecordUndo();
  DataElements.erase(DataElements.begin() + (n - 1));
  Repaint("");
  Modified();
}

void TMVPolyText::ExchangeDataElement(int i, int j) {
  // Equal or out-of-range numbers change nothing and record no undo.
  if (i < 1 || j < 1 || i > GetElementCount() || j > GetElementCount() || i == j) return;
  RecordUndo();
  std::swap(DataElements[static_cast<size_t>(i - 1)], DataElements[static_cast<size_t>(j - 1)]);
  Repaint("");
  Modified();
}

void TMVPolyText::ClearElements() {
  RecordUndo();
  DataElements.clear();
  Repaint("");
  Modified();
}

// Setters.

template <class T>
void TMVPolyText::SetBarField(T& field, const T& value, const char* propName, bool shows) {
  // A bar setting repaints only when shows is true, but any change marks the element modified.
  RecordUndo();
  if (field == value) return;
  field = value;
  if (shows) Repaint(propName);
  Modified();
}

void TMVPolyText::SetBarWidth(float value) {
  // Stored in hundredths, so 0.35 becomes 35. The product is clamped to 1e7 either side first, so
  // 200000 becomes 10000000 and still fits int32_t.
  const auto hundredths = static_cast<int32_t>(RoundHalfEven(std::clamp(static_cast<double>(value) * 100, -1e7, 1e7)));
  SetBarField(FBarWidth, hundredths, "BarWidth", FIsBarcode);
}

void TMVPolyText::SetDistance(float value) {
  const auto hundredths = static_cast<int32_t>(RoundHalfEven(std::clamp(static_cast<double>(value) * 100, -1e7, 1e7)));
  // Distance repaints only when the barcode also shows its number.
  SetBarField(FDistance, hundredths, "Distance", FIsBarcode && FShowNumber);
}

void TMVPolyText::SetBHeight(float value) { SetBarField(FBHeight, ToInternal(value), "BHeight", FIsBarcode); }
void TMVPolyText::SetLeftMargin(float value) { SetBarField(FLeftMargin, ToInternal(value), "LeftMargin", FIsBarcode); }
void TMVPolyText::SetTopMargin(float value) { SetBarField(FTopMargin, ToInternal(value), "TopMargin", FIsBarcode); }
void TMVPolyText::SetShowNumber(bool value) { SetBarField(FShowNumber, value, "ShowNumber", FIsBarcode); }
void TMVPolyText::SetChecksum(bool value) { SetBarField(FCheckSum, value, "Checksum", FIsBarcode); }

float TMVPolyText::Factor() const {
  // The getter clamps the stored factor for the current code type and keeps the clamped value,
  // then returns it in units: 250 reads as 2.5.
  FFactor = ClampFactor(FCodeType, FFactor);
  return static_cast<float>(FFactor / 100.0);
}

void TMVPolyText::SetFactor(float value) { SetBarField(FFactor, FactorFromUser(value), "Factor", FIsBarcode); }

void TMVPolyText::SetCodeType(TMVBar value) {
  // A code type at or past kMVBarCount is ignored.
  if (static_cast<int>(value) >= kMVBarCount) return;
  RecordUndo();
  if (value == FCodeType) return;
  FCodeType = value;
  // The factor is derived again for the new type, and Factor is repainted even outside barcode
  // mode.
  FFactor = FactorForCodeType(value, FFactor);
  if (FIsBarcode) Repaint("CodeType");
  Repaint("Factor");  // the inspector shows the new ratio
  Modified();
}

void TMVPolyText::SetIsBarcode(bool value) {
  if (value == FIsBarcode) return;
  RecordUndo();
  FIsBarcode = value;
  // Alignment is reapplied because Placement switches between corner and text anchor with this
  // flag.
  ApplyEleAlign(true);
  Repaint("IsBarcode");
  Modified();
}

void TMVPolyText::SetTextAlign(TTextAlign value) {
  // Values past taRiCe are ignored.
  if (value > TTextAlign::taRiCe) return;
  Change(FAlign, value, "TextAlign");
}

// The parts follow in the same undo step.
void TMVPolyText::SetColor(TColor value) {
  // The element colour pairs with each part's font colour. The call returns early only when the
  // element and every part already have the value. Parts are written directly rather than through
  // their setters, which would each call the poly-text's PartChanging.
  const bool same = value == FColor && std::all_of(DataElements.begin(), DataElements.end(),
                                                   [&](const auto& p) { return p->FFontColor == value; });
  if (same) return;
  RecordUndo();
  FColor = value;
  for (const auto& part : DataElements) part->FFontColor = value;
  Repaint("Color");
  Modified();
}

void TMVPolyText::SetBackColor(TColor value) {
  // Here the element's back colour pairs with each part's FColor.
  const bool same = value == FBackColor && std::all_of(DataElements.begin(), DataElements.end(),
                                                       [&](const auto& p) { return p->FColor == value; });
  if (same) return;
  RecordUndo();
  FBackColor = value;
  for (const auto& part : DataElements) part->FColor = value;
  Repaint("BackColor");
  Modified();
}

void TMVPolyText::SetTransparent(bool value) {
  const bool same = value == FTransparent && std::all_of(DataElements.begin(), DataElements.end(),
                                                         [&](const auto& p) { return p->FTransparent == value; });
  if (same) return;
  RecordUndo();
  FTransparent = value;
  for (const auto& part : DataElements) part->FTransparent = value;
  Repaint("Transparent");
  Modified();
}

// Record.

void TMVPolyText::WriteRecord(TMVWriter& w) const {
  TMVBaseEx1D::WriteRecord(w);
  w.Enum(FAlign);
  w.Bool(FIsBarcode);
  w.Enum(FCodeType);
  w.Int32(FBarWidth);
  w.Int32(FBHeight);
  w.Int32(FDistance);
  w.Bool(FShowNumber);
  w.Int32(FLeftMargin);
  w.Int32(FTopMargin);
  // The check settings are written as one group and read back by ReadLinearCheck.
  WriteLinearCheck(w, {FCheckSum, FFactor, FCheckType});
  w.Int32(static_cast<int32_t>(DataElements.size()));
  for (const auto& part : DataElements) part->WriteRecord(w);
}

void TMVPolyText::ReadRecord(TMVReader& r) {
  TMVBaseEx1D::ReadRecord(r);
  // Files before version 20 knew only the six anchors up to taRiTo.
  const uint8_t align = r.Byte();
  const auto last = static_cast<uint8_t>(r.Version() < 20 ? TTextAlign::taRiTo : TTextAlign::taRiCe);
  // A byte past the last anchor that the file's version knows falls back to taLeTo.
  FAlign = align <= last ? static_cast<TTextAlign>(align) : TTextAlign::taLeTo;
  FIsBarcode = r.Bool();
  FCodeType = ReadSymbology(r, TMVBar::EAN128C);
  FBarWidth = r.Length();
  FBHeight = r.Length();
  FDistance = r.Length();
  FShowNumber = r.Bool();
  FLeftMargin = r.Length();
  FTopMargin = r.Length();
  const TLinearCheck check = ReadLinearCheck(r, FCodeType, FFactor);
  FCheckSum = check.CheckSum;
  FFactor = check.Factor;
  FCheckType = check.CheckType;
  const int32_t count = r.Int32();
  // Every part record takes dozens of bytes; a count beyond the bytes left is corrupt.
  if (count < 0 || count > r.Remaining()) throw EMvError(MvErrors::ReadingFile);
  // Create appends, so existing parts, such as one from AddFirstContent, are cleared before the
  // parts read here are added.
  DataElements.clear();
  // Parts are read without undo records.
  for (int32_t i = 0; i < count; ++i) TMVDataPoly::Create(this, false)->ReadRecord(r);
}
