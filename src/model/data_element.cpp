/*
 * A text element that shows a data field or a counter. It stores the field's internal name and
 * gets its visible caption from the document, and SetFieldName translates a caption back to a name
 * through ResolveFieldName. While drawing, DataValue asks the document for the current record's
 * text or the counter's value, or returns nothing when the drawing type or fill skips data.
 * Records are written and read in a fixed field order, and the date-time flag is never stored: it
 * is recomputed from the document's dataset items after reading.
 */
#include "model/data_element.h"

#include "model/custom_lab.h"
#include "model/label_stream.h"

TMVData::TMVData(TMVCustomLab* owner) : TMVBaseEx1D(owner) {}

const TMVPropList& TMVData::ClassProperties() {
  using P = TMVProps<TMVData>;
  // The list is built once and shared. FieldName and Data go through the caption-translating
  // accessors, not the raw fields.
  static const TMVPropList list(TMVBaseEx1D::ClassProperties(),
                                {
                                    P::String(QStringLiteral("FieldName"), &TMVData::FieldName, &TMVData::SetFieldName),
                                    P::Bool(QStringLiteral("Data"), &TMVData::Data, &TMVData::SetData),
                                });
  return list;
}

QString TMVData::FieldName() const {
  // With data binding off, the field name reads as empty even though the stored name is kept.
  if (!FDatabase || FFieldName.isEmpty()) return {};
  return FOwner->FieldCaption(FFieldName, FIsCounter);
}

void TMVData::SetFieldName(const QString& value) {
  // An empty value is ignored, so the field name cannot be cleared through this property.
  if (value.isEmpty()) return;
  RecordUndo();
  bool isCounter = false;
  // The flag is seeded with the current value, so for counters it survives unchanged.
  bool asDateTime = FFloatAsDateTime;
  // A caption the document does not know stores an empty name.
  FFieldName = FOwner->ResolveFieldName(value, isCounter, asDateTime);
  FIsCounter = isCounter;
  if (!isCounter) FFloatAsDateTime = asDateTime;
  Modified();
}

void TMVData::SetData(bool value) {
  RecordUndo();
  FDatabase = value;
  Modified();
}

float TMVData::FontHeight() const { return ToUnits(FFontHeight); }

void TMVData::SetFontHeight(float value) { Change(FFontHeight, ToInternal(value), "FontHeight"); }

void TMVData::SetFontName(const QString& value) { Change(FFontName, value, "FontName"); }

std::optional<QString> TMVData::DataValue(TMVDrawType drawType, TMVFillType fill, const QString& displayFormat) const {
  // std::nullopt means the element has no data text for this draw: the label view, binding off, or
  // a fill that skips this kind. A counter that no longer exists gives an empty string.
  if (drawType == TMVDrawType::tdLab || !FDatabase) return std::nullopt;
  if (FIsCounter) {
    if (!FillsCounters(fill)) return std::nullopt;
    const TMVCounter* counter = FOwner->FindCounter(FFieldName);
    return counter ? counter->Value() : QString();
  }
  if (!FillsFields(fill)) return std::nullopt;
  return FOwner->FieldText(FFieldName, displayFormat, FFloatAsDateTime);
}

void TMVData::WriteRecord(TMVWriter& w) const {
  // The field order here must match ReadRecord exactly.
  TMVBaseEx1D::WriteRecord(w);
  w.Narrow(FFontName);
  w.Narrow(FFieldName);
  w.Int32(FFontHeight);
  w.Bool(FDatabase);
  w.Byte(FCharset);
}

void TMVData::ReadRecord(TMVReader& r) {
  TMVBaseEx1D::ReadRecord(r);
  FFontName = r.Narrow();
  FFieldName = r.Narrow();
  FFontHeight = r.Length();
  // When reading for a preview, data binding is forced off.
  FDatabase = r.Bool() && !r.Preview();
  // The charset is read only from file version 19 onward, so older files keep the current value.
  if (r.Version() >= 19) FCharset = r.Byte();
  // This depends on the document's bound data set and items at read time.
  FFloatAsDateTime = FOwner->GetFieldIsDateTime(FFieldName);
}
