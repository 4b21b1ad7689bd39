// The document's side of data binding: which data sets it offers and uses,
// the names the user sees for the fields it stores, and the values of the
// current record.

#include "model/binding/data_error.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/data_element.h"
#include "model/date_format.h"
#include "model/editor_link.h"
#include "model/mv_error.h"

namespace {
// Dataset base names, captions, alias captions and field item names are all compared
// case-insensitively through this helper, but GetFieldFromCaption and GetDetailFieldFromCaption
// match captions with exact equality.
bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Which fields a field list takes.
bool Passes(TMVFieldKind kind, bool excludeImages, bool onlyWholeNumbers, bool onlyImages) {
  // The filters are checked in priority order, so only one of them ever applies: with
  // onlyWholeNumbers and onlyImages both true, only whole-number kinds pass. With all three false,
  // every field passes.
  if (onlyWholeNumbers) return IsWholeNumberKind(kind);
  if (onlyImages) return kind == TMVFieldKind::fkImage;
  if (excludeImages) return kind != TMVFieldKind::fkImage;
  return true;
}

// The list is appended to and not cleared, and fields keep the cursor's order. Callers clear the
// list first when they need a fresh one.
void AddDisplayLabels(QStringList& list, const TMVRecordCursor& cursor, bool excludeImages, bool onlyWholeNumbers,
                      bool onlyImages) {
  for (int i = 0; i < cursor.FieldCount(); ++i) {
    const TMVField& f = cursor.Fields(i);
    if (Passes(f.Kind(), excludeImages, onlyWholeNumbers, onlyImages)) list << f.DisplayLabel();
  }
}

// A value that cannot be converted names its record and field: a job of
// thousands of labels would otherwise stop without saying where.
template <class F>
auto InRecord(TMVRecordCursor& cursor, const TMVField& field, F convert) {
  // Only EMvDataError is rewrapped, and other exceptions pass through unchanged. For example, a
  // failure in record 12 of field Price becomes "Record 12, field Price: " followed by the
  // original message. The return type is whatever convert returns.
  try {
    return convert();
  } catch (const EMvDataError& e) {
    throw EMvDataError(
        QStringLiteral("Record %1, field %2: %3").arg(cursor.RecNo()).arg(field.FieldName(), e.Message()));
  }
}

// This is a linear search where the first case-insensitive match wins. The returned pointer
// belongs to the list and is null when no item has the name.
const TMVFieldItem* FieldItemByName(const TMVFields& fields, const QString& name) {
  for (const auto& item : fields)
    if (SameName(item->Name(), name)) return item.get();
  return nullptr;
}
}  // namespace

// Data sets.

void TMVCustomLab::SetDataSet(TMVRecordCursor* cursor) {
  // DatasetName is kept in step with the cursor so that ValidData can look the cursor up again by
  // name later. Passing null clears the name, and the callback fires only for a real cursor.
  FDataSet.Reset(cursor);
  DatasetName = cursor ? cursor->Name() : QString();
  if (cursor && OnAssignedDataSet) OnAssignedDataSet(this, DatasetName);
}

// This works like SetDataSet but fires no callback.
void TMVCustomLab::SetDetail(TMVRecordCursor* cursor) {
  FDetail.Reset(cursor);
  DetailName = cursor ? cursor->Name() : QString();
}

// A missing cursor source, an empty name or an unknown cursor returns false and leaves the current
// binding as it was, so callers can try a lookup without losing what is bound.
bool TMVCustomLab::FindDataset(const QString& name, bool qualified, bool isDetail) {
  Q_UNUSED(qualified);  // the source accepts plain and qualified names alike
  if (!FCursorSource || name.isEmpty()) return false;
  TMVRecordCursor* cursor = FCursorSource->FindCursor(name);
  if (!cursor) return false;
  if (isDetail)
    SetDetail(cursor);
  else
    SetDataSet(cursor);
  return true;
}

// The bound cursor's name is reduced to its base name and matched against each item's base name.
// The first match wins, and the result is null when no data set is bound.
const TMVDatasetItem* TMVCustomLab::MasterItem() const {
  if (!DataSet()) return nullptr;
  const QString base = DatasetBaseName(DataSet()->Name());
  for (const auto& item : FDatasets)
    if (SameName(item->BaseName(), base)) return item.get();
  return nullptr;
}

// This is matched against DetailBaseName, not BaseName, so a detail cursor finds the item that
// names it as its detail.
const TMVDatasetItem* TMVCustomLab::DetailItem() const {
  if (!Detail()) return nullptr;
  const QString base = DatasetBaseName(Detail()->Name());
  for (const auto& item : FDatasets)
    if (SameName(item->DetailBaseName(), base)) return item.get();
  return nullptr;
}

// The list gets one entry per offered data set, and the return value is the index of the current
// one. With no items, the bound cursor's own name is the single entry (index 0), or nothing is
// listed and -1 is returned when no cursor is bound.
int TMVCustomLab::GetDatasets(QStringList& list) {
  if (FDatasets.IsEmpty()) {
    if (!DataSet()) return -1;
    list << DataSet()->Name();
    return 0;
  }
  for (const auto& item : FDatasets) list << item->Caption();
  // The result can still be -1 when the bound cursor's base name matches no item.
  if (DataSet()) return GetDatasetIndex(DataSet()->Name());
  // If no cursor is bound yet, the first item is chosen as a side effect of listing.
  const TMVDatasetItem& first = FDatasets.Items(0);
  if (!FindDataset(first.BaseName(), false, false)) return -1;
  // A detail that cannot be found is ignored, and the result stays 0.
  if (!Detail()) FindDataset(first.DetailBaseName(), false, true);
  return 0;
}

int TMVCustomLab::GetDatasetIndex(const QString& name) const {
  const QString base = DatasetBaseName(name);
  for (int i = 0; i < FDatasets.Count(); ++i)
    if (SameName(FDatasets.Items(i).BaseName(), base)) return i;
  return -1;
}

// With no items, the caption itself is the table name and index stays -1. When items exist, an
// unknown caption gives an empty name and index -1.
QString TMVCustomLab::GetTableName(const QString& caption, int& index) const {
  index = -1;
  if (FDatasets.IsEmpty()) return caption;
  for (int i = 0; i < FDatasets.Count(); ++i)
    if (SameName(FDatasets.Items(i).Caption(), caption)) {
      index = i;
      return FDatasets.Items(i).BaseName();
    }
  return {};
}

// The first item whose caption matches and that names a detail is used. If there is none, the
// current detail is kept, not cleared.
void TMVCustomLab::AssignDetail(const QString& caption) {
  for (const auto& item : FDatasets)
    if (SameName(item->Caption(), caption) && !item->DetailBaseName().isEmpty()) {
      FindDataset(item->DetailBaseName(), false, true);
      return;
    }
}

// With no aliases the caption passes through unchanged. When aliases exist, an unknown caption
// gives an empty string.
QString TMVCustomLab::GetAliasName(const QString& caption) const {
  if (FAlias.IsEmpty()) return caption;
  for (const auto& alias : FAlias)
    if (SameName(alias->Caption(), caption)) return alias->AliasName();
  return {};
}

// Field lists.

void TMVCustomLab::GetDataFields(QStringList& list, bool addCounters, bool excludeImages, bool onlyWholeNumbers,
                                 bool onlyImages) const {
  // Fields are listed only when extraction is on and a data set is bound, but counters are still
  // appended after them.
  list.clear();
  const TMVRecordCursor* master = DataSet();
  if (ExtractData && master) {
    const TMVDatasetItem* item = MasterItem();
    // The cursor's own display labels are used for alias access, when no items exist, or when the
    // matching item lists no fields. When items exist but none matches the bound cursor, no fields
    // are listed at all.
    if (DataAccessType == TMVDataAccessType::daBDEAlias || FDatasets.IsEmpty() || (item && item->Fields().IsEmpty())) {
      AddDisplayLabels(list, *master, excludeImages, onlyWholeNumbers, onlyImages);
    } else if (item) {
      for (const auto& field : item->Fields()) {
        const TMVField* f = master->FindField(field->Name());
        // Item captions are listed in the item's order. Fields the cursor does not have, or that
        // fail the filter, are dropped.
        if (f && Passes(f->Kind(), excludeImages, onlyWholeNumbers, onlyImages)) list << field->Caption();
      }
    }
  }
  // Counters ignore the image and number filters.
  if (addCounters)
    for (const auto& c : FCounters) list << c->Name();
}

void TMVCustomLab::GetDetailFields(QStringList& list) const {
  list.clear();
  const TMVRecordCursor* detail = Detail();
  // Unlike the master list, counters are never added here.
  if (!ExtractData || !detail) return;
  const TMVDatasetItem* item = DetailItem();
  if (DataAccessType == TMVDataAccessType::daBDEAlias || FDatasets.IsEmpty() ||
      (item && item->DetailFields().IsEmpty())) {
    AddDisplayLabels(list, *detail, false, false, false);
  } else if (item) {
    // Detail captions are listed without checking that the detail cursor has the field.
    for (const auto& field : item->DetailFields()) list << field->Caption();
  }
}

// Name translation.

QString TMVCustomLab::GetFieldFromCaption(const QString& text, bool& isDateTime, bool& isCounter) const {
  isDateTime = false;
  // Counters are checked first, so a counter sharing its name with a field caption resolves as the
  // counter.
  isCounter = FindCounter(text) != nullptr;
  // Translation happens only for dataset access with items. Otherwise the text is already the
  // field name.
  if (isCounter || DataAccessType != TMVDataAccessType::daDataSet || FDatasets.IsEmpty()) return text;
  const TMVDatasetItem* item = MasterItem();
  // If the bound cursor matches no item, or the caption is unknown, an empty name is returned.
  if (!item) return {};
  if (item->Fields().IsEmpty()) return text;
  for (const auto& field : item->Fields())
    if (field->Caption() == text) {
      isDateTime = field->FloatAsDateTime();
      return field->Name();
    }
  return {};
}

QString TMVCustomLab::GetDetailFieldFromCaption(const QString& text, bool& isDateTime) const {
  isDateTime = false;
  // There is no counter check on the detail side.
  if (DataAccessType != TMVDataAccessType::daDataSet || FDatasets.IsEmpty()) return text;
  const TMVDatasetItem* item = DetailItem();
  if (!item) return {};
  if (item->DetailFields().IsEmpty()) return text;
  for (const auto& field : item->DetailFields())
    if (field->Caption() == text) {
      isDateTime = field->FloatAsDateTime();
      return field->Name();
    }
  return {};
}

// This is the reverse of GetFieldFromCaption. "-" marks a name that cannot be shown: no data set,
// extraction off, no matching item, or a field the item does not list.
QString TMVCustomLab::GetFieldCaption(const QString& name, bool& isDateTime, bool isCounter) const {
  isDateTime = false;
  // Counters come before the data check, so they show their name even without data.
  if (isCounter) return name;
  const TMVRecordCursor* master = DataSet();
  if (!master || !ExtractData) return QStringLiteral("-");
  // Alias access shows the cursor's own display label.
  if (DataAccessType == TMVDataAccessType::daBDEAlias) {
    const TMVField* f = master->FindField(name);
    return f ? f->DisplayLabel() : QStringLiteral("-");
  }
  // Without items, or with an item listing no fields, the stored name is shown as is.
  if (FDatasets.IsEmpty()) return name;
  const TMVDatasetItem* item = MasterItem();
  if (!item) return QStringLiteral("-");
  if (item->Fields().IsEmpty()) return name;
  const TMVFieldItem* field = FieldItemByName(item->Fields(), name);
  if (!field) return QStringLiteral("-");
  isDateTime = field->FloatAsDateTime();
  return field->Caption();
}

QString TMVCustomLab::GetDetailFieldCaption(const QString& name, bool& isDateTime) const {
  isDateTime = false;
  const TMVRecordCursor* detail = Detail();
  if (!detail || !ExtractData) return QStringLiteral("-");
  // Unlike the master side, having no items here falls back to the detail cursor's labels.
  if (DataAccessType == TMVDataAccessType::daBDEAlias || FDatasets.IsEmpty()) {
    const TMVField* f = detail->FindField(name);
    return f ? f->DisplayLabel() : QStringLiteral("-");
  }
  const TMVDatasetItem* item = DetailItem();
  if (!item) return QStringLiteral("-");
  if (item->DetailFields().IsEmpty()) return name;
  const TMVFieldItem* field = FieldItemByName(item->DetailFields(), name);
  if (!field) return QStringLiteral("-");
  isDateTime = field->FloatAsDateTime();
  return field->Caption();
}

bool TMVCustomLab::GetFieldIsDateTime(const QString& name) const {
  // The flag is true only when the matching master item lists the field and marks it. The answer
  // also depends on which cursor is bound when this is called.
  if (DataAccessType == TMVDataAccessType::daBDEAlias || !ExtractData) return false;
  const TMVDatasetItem* item = MasterItem();
  const TMVFieldItem* field = item ? FieldItemByName(item->Fields(), name) : nullptr;
  return field && field->FloatAsDateTime();
}

QString TMVCustomLab::ResolveFieldName(const QString& text, bool& isCounter, bool& floatAsDateTime) const {
  bool isDateTime = false;
  const QString name = GetFieldFromCaption(text, isDateTime, isCounter);
  // For counters the caller's floatAsDateTime is left untouched, so a data element keeps its
  // previous flag.
  if (!isCounter) floatAsDateTime = isDateTime;
  return name;
}

QString TMVCustomLab::FieldCaption(const QString& name, bool isCounter) const {
  bool isDateTime = false;
  return GetFieldCaption(name, isDateTime, isCounter);
}

// Values of the current record.

QString TMVCustomLab::GetFieldText(const QString& fieldName, const QString& displayFormat, bool floatAsDateTime) const {
  TMVRecordCursor* master = DataSet();
  // Without a bound data set the text is empty. A conversion error names the record and field
  // through InRecord.
  if (!master) return {};
  const TMVField& field = master->FieldByName(fieldName);
  return InRecord(*master, field, [&] { return FormatFieldText(field, displayFormat, floatAsDateTime); });
}

QString TMVCustomLab::FormatFieldText(const TMVField& field, const QString& displayFormat, bool floatAsDateTime) const {
  // Null values print as an empty string whatever the format.
  if (field.IsNull()) return {};
  if (displayFormat.isEmpty()) {
    // Without a format, date-times still go through FormatDateTime with an empty format and the
    // document's settings. Every other kind uses AsString.
    if (field.Kind() == TMVFieldKind::fkDateTime) return FormatDateTime(QString(), field.AsDateTime(), FormatSettings);
    return field.AsString();
  }
  // floatAsDateTime wins over the field's kind: a real holding a date is formatted as a date-time
  // from its float value.
  if (floatAsDateTime) return FormatDateTime(displayFormat, field.AsFloat(), FormatSettings);
  switch (field.Kind()) {
    case TMVFieldKind::fkWholeNumber:
      return FormatInteger(displayFormat, field.AsInteger(), FormatSettings);
    case TMVFieldKind::fkReal:
      return FormatFloat(displayFormat, field.AsFloat(), FormatSettings);
    case TMVFieldKind::fkCurrency:
      return FormatFloat(displayFormat, field.AsCurrency(), FormatSettings);
    case TMVFieldKind::fkDateTime:
      return FormatDateTime(displayFormat, field.AsDateTime(), FormatSettings);
    default:
      // Kinds without a numeric or date format, such as images or booleans, ignore displayFormat.
      return field.AsString();
  }
}

QVariant TMVCustomLab::FieldValue(const QString& fieldName) const {
  TMVRecordCursor* master = DataSet();
  const TMVField* field = master ? master->FindField(fieldName) : nullptr;
  // An unknown field or a null value gives an invalid QVariant.
  if (!field || field->IsNull()) return {};
  return InRecord(*master, *field, [field]() -> QVariant {
    switch (field->Kind()) {
      case TMVFieldKind::fkImage:
        return field->AsBlob();
      case TMVFieldKind::fkBoolean:
        return field->AsBoolean();
      case TMVFieldKind::fkWholeNumber:
        return field->AsInteger();
      case TMVFieldKind::fkReal:
      case TMVFieldKind::fkCurrency:
      case TMVFieldKind::fkDateTime:
        // Date-times come out as their float value, not as a date type.
        return field->AsFloat();
      default:
        return field->AsString();
    }
  });
}

// Validation before loading and printing.

bool TMVCustomLab::ValidData(bool updateNumber, bool checkFieldNames) {
  // The result is true only when extraction is on and the master was bound and opened.
  bool result = false;
  if (ExtractData) {
    // Under dataset access the cursor is looked up again by its saved name. A failed lookup keeps
    // whatever cursor is already bound.
    if (DataAccessType == TMVDataAccessType::daDataSet) FindDataset(DatasetName, true, false);
    TMVRecordCursor* master = DataSet();
    // A label bound to data it cannot reach (catalogue gone, table renamed)
    // must not print as if it had none.
    if (!master) throw EMvError(MvErrors::CantOpenDataset);
    try {
      if (!master->Filter().isEmpty()) master->SetFiltered(true);
      // A master that is not open yet is opened: printing walks it next.
      if (OpenCloseData || !master->Active()) master->Open();
      if (OpenCloseData && Detail()) Detail()->Open();
    } catch (const std::exception&) {
      throw EMvError(MvErrors::CantOpenDataset);
    }
    if (updateNumber) {
      // This clamps the print range to the records. For example, with 50 records, LastLab 80 and
      // FirstLab 60, LastLab becomes 50, FirstLab becomes 1 and NumLabs 50. With LastLab 0 (to the
      // end) and FirstLab 10, NumLabs is 50 - 10 + 1 = 41.
      const int n = master->RecordCount();
      if (n < FPrintInfo.LastLab()) FPrintInfo.SetLastLab(n);
      if (n < FPrintInfo.FirstLab()) FPrintInfo.SetFirstLab(1);
      FPrintInfo.SetNumLabs(FPrintInfo.LastLab() <= 0 ? n - FPrintInfo.FirstLab() + 1
                                                      : FPrintInfo.LastLab() - FPrintInfo.FirstLab() + 1);
    }
    result = true;
  }
  if (!checkFieldNames) return result;
  // Only elements with data binding on are visited, from last to first.
  auto dataElements = [this](auto visit) {
    for (int i = ElementCount() - 1; i >= 0; --i)
      if (auto* data = dynamic_cast<TMVData*>(ElementAt(i)); data && data->Data()) visit(*data);
  };
  // Counter flags are refreshed only when counters exist, so with none, existing IsCounter flags
  // stay as they were. Elements with no field name lose their data binding.
  if (CounterCount() > 0)
    dataElements([this](TMVData& data) {
      if (data.FieldNameRaw().isEmpty())
        data.SetDataRaw(false);
      else
        data.SetIsCounter(FindCounter(data.FieldNameRaw()) != nullptr);
    });
  // Field names are checked only when the master was opened, so DataSet() is non-null here. The
  // first unknown name turns that element's binding off and throws, leaving the elements not yet
  // visited unchecked.
  if (result)
    dataElements([this](TMVData& data) {
      if (data.FieldNameRaw().isEmpty()) {
        data.SetDataRaw(false);
      } else if (!data.IsCounter() && !DataSet()->FindField(data.FieldNameRaw())) {
        data.SetDataRaw(false);
        throw EMvError(MvErrors::InvalidFieldName + data.FieldNameRaw());
      }
    });
  // When an exception was thrown above, the editor is not refreshed.
  if (FEditor) FEditor->UpdateEditor(true);
  return result;
}
