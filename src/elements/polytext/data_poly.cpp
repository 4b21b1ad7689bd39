/*
 * Holds one poly-text part. Both factories append parts to the owner's DataElements, which owns
 * them. Each simple setter goes through Update, which brackets a real change with the owner's
 * PartChanging and PartChanged. Value picks the part's own text or the current record's field. The
 * record methods store fields in a fixed order, and the date flag is derived again from the field
 * name on reading.
 */
#include "elements/polytext/data_poly.h"

#include "elements/polytext/poly_text.h"
#include "model/binding/data_error.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"

TMVDataPoly* TMVDataPoly::Create(TMVPolyText* owner, bool undo) {
  if (undo) owner->PartChanging();
  // Parts are held by unique_ptr, so the returned pointer stays valid when the vector grows.
  owner->DataElements.push_back(std::make_unique<TMVDataPoly>(owner));
  return owner->DataElements.back().get();
}

TMVDataPoly* TMVDataPoly::Create(TMVPolyText* owner, bool undo, const QString& fieldName, const QString& ia,
                                 const QString& text) {
  TMVDataPoly* part = Create(owner, undo);
  // With an empty name, FFieldName stays empty. The counter result from resolving the name is
  // discarded, while FFloatAsDateTime is kept.
  if (!fieldName.isEmpty()) {
    bool isCounter = false;
    part->FFieldName = owner->Owner()->ResolveFieldName(fieldName, isCounter, part->FFloatAsDateTime);
  }
  part->FIA = ia;
  part->FText = text;
  // Always repaints; the matching PartChanging comes from the inner Create only when undo is set.
  owner->PartChanged(true);
  return part;
}

template <class T>
void TMVDataPoly::Update(T& field, const T& value, bool repaint) {
  // An equal value records nothing and repaints nothing.
  if (field == value) return;
  FOwner->PartChanging();
  field = value;
  FOwner->PartChanged(repaint);
}

void TMVDataPoly::SetText(const QString& value) { Update(FText, value); }
void TMVDataPoly::SetFormat(const QString& value) { Update(FFormat, value); }
// Repaints only in barcode mode; Database and AddPar never ask for a repaint.
void TMVDataPoly::SetIA(const QString& value) { Update(FIA, value, FOwner->IsBarcode()); }
void TMVDataPoly::SetDatabase(bool value) { Update(FDatabase, value, false); }
void TMVDataPoly::SetAddPar(bool value) { Update(FAddPar, value, false); }
void TMVDataPoly::SetColor(TColor value) { Update(FColor, value); }
void TMVDataPoly::SetFontColor(TColor value) { Update(FFontColor, value); }
void TMVDataPoly::SetFontName(const QString& value) { Update(FFontName, value); }
float TMVDataPoly::FontHeight() const { return FOwner->Owner()->InternalToUnits(FFontHeight); }
// Stored in internal units, which FontHeight converts back.
void TMVDataPoly::SetFontHeight(float value) { Update(FFontHeight, FOwner->Owner()->UnitsToInternal(value)); }
void TMVDataPoly::SetBold(bool value) { Update(FBold, value); }
void TMVDataPoly::SetItalic(bool value) { Update(FItalic, value); }
void TMVDataPoly::SetUnderline(bool value) { Update(FUnderline, value); }
void TMVDataPoly::SetTransparent(bool value) { Update(FTransparent, value); }

QString TMVDataPoly::FieldName() const {
  if (FFieldName.isEmpty()) return {};
  return FOwner->Owner()->FieldCaption(FFieldName, false);
}

void TMVDataPoly::SetFieldName(const QString& value) {
  FOwner->PartChanging();
  bool isCounter = false;
  // Unlike Update, this records and repaints even when the name is unchanged.
  FFieldName = FOwner->Owner()->ResolveFieldName(value, isCounter, FFloatAsDateTime);
  FOwner->PartChanged(true);
}

QString TMVDataPoly::Value(TMVDrawType drawType, TMVFillType fill) const {
  // The editor and unbound parts always show their text, as do fill types that do not fill fields.
  if (drawType == TMVDrawType::tdLab || !FDatabase) return FText;
  if (!FillsFields(fill)) return FText;
  try {
    return FOwner->Owner()->FieldText(FFieldName, FFormat, FFloatAsDateTime);
  } catch (const EMvDataError&) {
    // Parts are not checked before printing: a field the data set lacks
    // leaves the part's own text.
    return FText;
  }
}

void TMVDataPoly::WriteRecord(TMVWriter& w) const {
  w.Color(FColor);
  w.Bool(FBold);
  w.Bool(FItalic);
  w.Bool(FUnderline);
  w.Bool(FAddPar);
  w.Bool(FTransparent);
  w.Bool(FDatabase);
  w.Int32(FFontHeight);
  w.Color(FFontColor);
  w.Wide(FText);
  w.Narrow(FFontName);
  w.Narrow(FFieldName);
  w.Narrow(FFormat);
  w.Narrow(FIA);
}

void TMVDataPoly::ReadRecord(TMVReader& r) {
  FColor = r.Color();
  FBold = r.Bool();
  FItalic = r.Bool();
  FUnderline = r.Bool();
  FAddPar = r.Bool();
  FTransparent = r.Bool();
  FDatabase = r.Bool();
  FFontHeight = r.Length();
  FFontColor = r.Color();
  FText = r.Text();
  FFontName = r.Narrow();
  FFieldName = r.Narrow();
  FFormat = r.Narrow();
  FIA = r.Narrow();
  // The date flag is not in the record; it is looked up again from the field name read just above.
  FFloatAsDateTime = FOwner->Owner()->GetFieldIsDateTime(FFieldName);
}
