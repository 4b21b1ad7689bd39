/*
 * Presents the lab's data set cursor as a table. Show attaches the model as an observer of the
 * cursor and picks the columns, and data moves that same cursor to each row it is asked for, so
 * reading the model changes the cursor's current record. The observer is removed on Detach or
 * destruction, and the model resets itself when the cursor reports that it is being destroyed.
 */
#include "model/ui/record_grid_model.h"

#include "model/binding/date_time.h"
#include "model/custom_lab.h"

namespace {
// Image and memo fields are hidden unless the lab asks for all fields.
bool Shown(const TMVField& field, bool allFields) {
  return allFields || (field.Kind() != TMVFieldKind::fkImage && field.Kind() != TMVFieldKind::fkMemo);
}
}  // namespace

TMVRecordGridModel::TMVRecordGridModel(QObject* parent) : QAbstractTableModel(parent) {}

TMVRecordGridModel::~TMVRecordGridModel() { Detach(); }

// Detach does not reset the model itself; Show calls it between beginResetModel and endResetModel.
void TMVRecordGridModel::Detach() {
  if (FCursor) FCursor->RemoveObserver(this);
  FCursor = nullptr;
  FColumns.clear();
}

// Resets the model so that views drop their rows; RemoveObserver is not called because the cursor
// is going away.
void TMVRecordGridModel::CursorDestroyed(TMVRecordCursor&) {
  beginResetModel();
  FCursor = nullptr;
  FColumns.clear();
  endResetModel();
}

void TMVRecordGridModel::Show(const TMVCustomLab& lab) {
  beginResetModel();
  Detach();
  TMVRecordCursor* cursor = lab.DataSet();
  if (cursor && cursor->Active()) {
    FCursor = cursor;
    FCursor->AddObserver(this);
    const TMVDatasetItem* item = lab.MasterItem();
    // A master item with fields decides the column order and captions, and names the cursor lacks
    // are skipped. Otherwise every shown cursor field is listed under its display label.
    if (item && !item->Fields().IsEmpty()) {
      for (const auto& f : item->Fields())
        if (const TMVField* field = cursor->FindField(f->Name()); field && Shown(*field, lab.GridNotDrawFields))
          FColumns.push_back({f->Caption(), field->Index()});
    } else {
      for (int i = 0; i < cursor->FieldCount(); ++i)
        if (Shown(cursor->Fields(i), lab.GridNotDrawFields)) FColumns.push_back({cursor->Fields(i).DisplayLabel(), i});
    }
  }
  endResetModel();
}

TMVField* TMVRecordGridModel::Field(int column) const {
  if (!FCursor || column < 0 || column >= static_cast<int>(FColumns.size())) return nullptr;
  return &FCursor->Fields(FColumns[static_cast<size_t>(column)].Field);
}

// Rows count from 0 and RecNo counts from 1, so the move is relative. For example, with RecNo 5
// and row 1 the call is MoveBy(-3); success is judged by the RecNo that results. A RecNo of 0
// gives false without moving.
bool TMVRecordGridModel::MoveTo(int row) const {
  if (!FCursor || !FCursor->Active() || row < 0) return false;
  const int recNo = FCursor->RecNo();
  if (recNo == 0) return false;
  FCursor->MoveBy(row + 1 - recNo);
  return FCursor->RecNo() == row + 1;
}

int TMVRecordGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !FCursor || !FCursor->Active() ? 0 : FCursor->RecordCount();
}

int TMVRecordGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TMVRecordGridModel::data(const QModelIndex& index, int role) const {
  // Centring is answered for any index before the row is checked.
  if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
  if (role != Qt::DisplayRole || !MoveTo(index.row())) return {};
  const TMVField* field = Field(index.column());
  if (!field) return {};
  // Dates are stored as day numbers; the user reads them as dates.
  if (field->Kind() == TMVFieldKind::fkDateTime && !field->IsNull())
    return FormatDateTimeText(field->AsDateTime(), QLocale());
  return field->AsString();
}

QVariant TMVRecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical) return section + 1;
  return section < static_cast<int>(FColumns.size()) ? FColumns[static_cast<size_t>(section)].Caption : QVariant();
}
