/*
 * Shared cursor behaviour: each public call checks the state, settles a pending edit through
 * CheckBrowseMode, catches up with the master through Resync and only then calls the
 * implementation's Do* method. Changed() passes every move or requery on to detail cursors, which
 * only mark themselves stale, and then to observers. Field writes collect in FBuffer and FChanged
 * until Post hands the changed columns to DoPost; Cancel and Close drop them. Filter, sort and
 * master changes requery from the first record, while Refresh keeps the position.
 */
#include "model/binding/record_cursor.h"

#include <algorithm>

#include "model/binding/field_value.h"

namespace {
// Returned by reference for reads that have no stored value, so FieldValue can hand out a const
// reference in every state.
const TMVValue NullValue;
}

TMVRecordCursor::~TMVRecordCursor() {
  // Unlinks this cursor from its master, and leaves each active detail without a master but stale,
  // so its next access requeries.
  if (FMaster) std::erase(FMaster->FDetails, this);
  for (TMVRecordCursor* detail : FDetails) {
    detail->FMaster = nullptr;
    detail->FStale = detail->Active();
  }
  // Observers are moved out and the member is cleared before the calls, so an observer that calls
  // RemoveObserver from CursorDestroyed does not change the list being iterated.
  const auto observers = std::move(FObservers);
  FObservers.clear();
  for (TMVCursorObserver* observer : observers) observer->CursorDestroyed(*this);
}

void TMVRecordCursor::SetActive(bool active) { active ? Open() : Close(); }

void TMVRecordCursor::Open() {
  if (Active()) return;
  // Fields are built before the state changes, so if DoOpen raises the cursor stays inactive.
  BuildFields(DoOpen());
  FState = TMVCursorState::csBrowse;
  FStale = false;
  ResetBuffer();
  Changed();
}

void TMVRecordCursor::Close() {
  if (!Active()) return;
  DoClose();
  FState = TMVCursorState::csInactive;
  ResetBuffer();
  Changed();
}

TMVField* TMVRecordCursor::FindField(const QString& name) const {
  for (const auto& field : FFields)
    if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0) return field.get();
  return nullptr;
}

TMVField& TMVRecordCursor::FieldByName(const QString& name) const {
  if (TMVField* field = FindField(name)) return *field;
  throw EMvDataError(QStringLiteral("%1: Field '%2' not found").arg(FName, name));
}

void TMVRecordCursor::SetFieldTypeCode(const QString& fieldName, int code) {
  FTypeCodes.insert(fieldName.toUpper(), code);
  if (TMVField* field = FindField(fieldName)) {
    field->FTypeCode = code;
    field->FKind = FieldKindOfTypeCode(code);
  }
}

// When the column names match the existing fields in order, the TMVField objects are kept and only
// their kind and code are refreshed, so references held to them survive a reopen. Otherwise all
// fields are recreated. A code stored by SetFieldTypeCode overrides the declared type; -1 marks a
// field without one.
void TMVRecordCursor::BuildFields(const std::vector<TColumn>& columns) {
  const bool same = std::equal(columns.begin(), columns.end(), FFields.begin(), FFields.end(),
                               [](const TColumn& c, const auto& f) { return c.Name == f->FieldName(); });
  if (!same) FFields.clear();
  for (size_t i = 0; i < columns.size(); ++i) {
    const int code = FTypeCodes.value(columns[i].Name.toUpper(), -1);
    const TMVFieldKind kind = code >= 0 ? FieldKindOfTypeCode(code) : FieldKindOfDeclaredType(columns[i].DeclaredType);
    if (same) {
      FFields[i]->FKind = kind;
      FFields[i]->FTypeCode = code;
    } else {
      FFields.push_back(std::make_unique<TMVField>(*this, static_cast<int>(i), columns[i].Name, kind, code));
    }
  }
}

void TMVRecordCursor::CheckActive() const {
  if (!Active()) throw EMvDataError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(FName));
}

void TMVRecordCursor::CheckWritable() const {
  CheckActive();
  if (FReadOnly) throw EMvDataError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(FName));
}

// A modified buffer is posted and an untouched one is cancelled; if Post raises, the caller's
// navigation does not happen.
void TMVRecordCursor::CheckBrowseMode() {
  if (FState != TMVCursorState::csEdit && FState != TMVCursorState::csInsert) return;
  if (FModified)
    Post();
  else
    Cancel();
}

// Clears the flag before requerying, so each master change causes at most one requery here.
void TMVRecordCursor::Resync() {
  if (!FStale || !Active()) return;
  FStale = false;
  DoRequery(false);
}

void TMVRecordCursor::First() {
  CheckActive();
  CheckBrowseMode();
  Resync();
  DoFirst();
  Changed();
}

void TMVRecordCursor::Last() {
  CheckActive();
  CheckBrowseMode();
  Resync();
  DoLast();
  Changed();
}

int TMVRecordCursor::MoveBy(int distance) {
  CheckActive();
  CheckBrowseMode();
  Resync();
  // A zero distance still settles pending edits and resyncs.
  if (distance == 0) return 0;
  const int moved = DoMoveBy(distance);
  // Observers hear only of real moves, e.g. Next on the last record returns 0 and sends nothing.
  if (moved != 0) Changed();
  return moved;
}

bool TMVRecordCursor::Eof() {
  if (!Active()) return true;
  Resync();
  return DoEof();
}

bool TMVRecordCursor::Bof() {
  if (!Active()) return true;
  Resync();
  return DoBof();
}

int TMVRecordCursor::RecordCount() {
  if (!Active()) return 0;
  Resync();
  return DoRecordCount();
}

int TMVRecordCursor::RecNo() {
  if (!Active()) return 0;
  Resync();
  return DoRecNo();
}

void TMVRecordCursor::Refresh() {
  CheckActive();
  CheckBrowseMode();
  // Unlike Resync and the filter and sort setters, this asks the implementation to keep the
  // current position.
  FStale = false;
  DoRequery(true);
  Changed();
}

void TMVRecordCursor::ResetBuffer() {
  FBuffer.assign(FFields.size(), TMVValue{});
  FChanged.assign(FFields.size(), false);
  FModified = false;
}

void TMVRecordCursor::Append() {
  CheckWritable();
  CheckBrowseMode();
  Resync();
  FState = TMVCursorState::csInsert;
  ResetBuffer();
  // The new record is given the master's current value in its linked field and marked changed so
  // DoPost stores it. FModified stays false, so leaving an insert that has no other edits cancels
  // it.
  if (TMVField* linked = FMaster ? FindField(FLinkedField) : nullptr) {
    FBuffer[static_cast<size_t>(linked->Index())] = MasterValue();
    FChanged[static_cast<size_t>(linked->Index())] = true;
  }
  NotifyObservers();
}

void TMVRecordCursor::Edit() {
  CheckWritable();
  // Edit does nothing while already editing or inserting.
  if (FState != TMVCursorState::csBrowse) return;
  Resync();
  if (DoRecordCount() == 0) return Append();
  FState = TMVCursorState::csEdit;
  ResetBuffer();
  NotifyObservers();
}

void TMVRecordCursor::Post() {
  CheckActive();
  if (FState != TMVCursorState::csEdit && FState != TMVCursorState::csInsert) return;
  // Only the columns written since the last reset are passed on, as index and value pairs.
  std::vector<std::pair<int, TMVValue>> changes;
  for (size_t i = 0; i < FBuffer.size(); ++i)
    if (FChanged[i]) changes.emplace_back(static_cast<int>(i), FBuffer[i]);
  // A failing statement leaves the record in edit state with its changes.
  DoPost(FState == TMVCursorState::csInsert, changes);
  // The state and buffer are reset only after DoPost returns.
  FState = TMVCursorState::csBrowse;
  ResetBuffer();
  Changed();
}

void TMVRecordCursor::Cancel() {
  if (FState != TMVCursorState::csEdit && FState != TMVCursorState::csInsert) return;
  FState = TMVCursorState::csBrowse;
  ResetBuffer();
  Changed();
}

void TMVRecordCursor::Delete() {
  CheckWritable();
  // In insert mode the unsaved record is only discarded; in edit mode the pending changes are
  // dropped before the stored record is deleted.
  if (FState == TMVCursorState::csInsert) return Cancel();
  Cancel();
  Resync();
  if (DoRecordCount() == 0) return;
  DoDelete();
  Changed();
}

void TMVRecordCursor::EnableControls() {
  // The count never drops below zero, and one held-back notification is sent when the last
  // suspension ends.
  if (FDisableCount > 0) --FDisableCount;
  if (FDisableCount == 0 && FPendingNotify) NotifyObservers();
}

// Saves filter and sort, applies the change and requeries; on EMvDataError it puts back the old
// settings, requeries with them and raises again. On a closed cursor the change is only stored and
// takes effect at the next open.
template <class TChange>
void TMVRecordCursor::Requery(TChange change) {
  const QString filter = FFilter, sort = FSortField;
  const bool filtered = FFiltered, descending = FSortDescending;
  change();
  if (!Active()) return;
  CheckBrowseMode();
  try {
    DoRequery(false);
  } catch (const EMvDataError&) {
    FFilter = filter;
    FFiltered = filtered;
    FSortField = sort;
    FSortDescending = descending;
    DoRequery(false);
    throw;
  }
  Changed();
}

void TMVRecordCursor::SetFilter(const QString& expression) {
  if (expression == FFilter) return;
  // While filtering is off the expression can change without a requery.
  if (!FFiltered) {
    FFilter = expression;
    return;
  }
  Requery([&] { FFilter = expression; });
}

void TMVRecordCursor::SetFiltered(bool filtered) {
  if (filtered == FFiltered) return;
  // Switching filtering with a blank expression changes no records, so no requery is needed.
  if (FFilter.trimmed().isEmpty()) {
    FFiltered = filtered;
    return;
  }
  Requery([&] { FFiltered = filtered; });
}

void TMVRecordCursor::SetSort(const QString& fieldName, bool descending) {
  if (fieldName == FSortField && descending == FSortDescending) return;
  Requery([&] {
    FSortField = fieldName;
    FSortDescending = descending;
  });
}

void TMVRecordCursor::SetMaster(TMVRecordCursor* master, const QString& masterField, const QString& linkedField) {
  // Walks up the proposed master chain, so both a cursor as its own master and a cycle such as A
  // over B over A raise.
  for (TMVRecordCursor* m = master; m; m = m->FMaster)
    if (m == this) throw EMvDataError(QStringLiteral("%1: A dataset cannot be its own master").arg(FName));
  if (FMaster) std::erase(FMaster->FDetails, this);
  FMaster = master;
  FMasterField = masterField;
  FLinkedField = linkedField;
  if (FMaster) FMaster->FDetails.push_back(this);
  if (!Active()) return;
  CheckBrowseMode();
  try {
    DoRequery(false);
  } catch (const EMvDataError&) {
    // A requery that fails under the new link closes the cursor instead of leaving old records
    // shown.
    Close();
    throw;
  }
  Changed();
}

TMVValue TMVRecordCursor::MasterValue() const {
  if (!FMaster || !FMaster->Active()) return {};
  TMVField* field = FMaster->FindField(FMasterField);
  return field ? field->Value() : TMVValue{};
}

void TMVRecordCursor::AddObserver(TMVCursorObserver* observer) {
  if (std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end()) FObservers.push_back(observer);
}

void TMVRecordCursor::RemoveObserver(TMVCursorObserver* observer) { std::erase(FObservers, observer); }

void TMVRecordCursor::Changed() {
  // Details are marked stale before observers of this cursor run, so an observer reading a detail
  // sees it resync.
  for (TMVRecordCursor* detail : FDetails) detail->MasterChanged();
  NotifyObservers();
}

void TMVRecordCursor::MasterChanged() {
  if (!Active()) return;
  // Pending detail edits are posted or cancelled before the records behind them change, and the
  // change cascades to this cursor's own details.
  CheckBrowseMode();
  FStale = true;
  Changed();
}

void TMVRecordCursor::NotifyObservers() {
  if (FDisableCount > 0) {
    FPendingNotify = true;
    return;
  }
  FPendingNotify = false;
  // Iterates over a copy and skips observers that an earlier call removed.
  const auto observers = FObservers;
  for (TMVCursorObserver* observer : observers)
    if (std::find(FObservers.begin(), FObservers.end(), observer) != FObservers.end()) observer->CursorChanged(*this);
}

// Inactive reads are null, inserts show only values already set, edits show set values over the
// stored record, and browsing reads the stored record.
const TMVValue& TMVRecordCursor::FieldValue(int index) {
  Resync();
  const auto i = static_cast<size_t>(index);
  switch (FState) {
    case TMVCursorState::csInactive:
      return NullValue;
    case TMVCursorState::csInsert:
      return FChanged[i] ? FBuffer[i] : NullValue;
    case TMVCursorState::csEdit:
      if (FChanged[i]) return FBuffer[i];
      break;
    case TMVCursorState::csBrowse:
      break;
  }
  return DoValue(index);
}

void TMVRecordCursor::SetFieldValue(int index, const TMVValue& value) {
  if (FState != TMVCursorState::csEdit && FState != TMVCursorState::csInsert)
    throw EMvDataError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(FName));
  const auto i = static_cast<size_t>(index);
  // The value is converted to the field's kind before the buffer is touched, so a failing
  // conversion raises and leaves the buffer as it was.
  FBuffer[i] = ValueForKind(FFields[i]->Kind(), value);
  FChanged[i] = true;
  FModified = true;
  NotifyObservers();
}
