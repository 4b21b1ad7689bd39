/*
 * TRecordGridModel shows a record cursor's records as a read-only table. It opens its own
 * read-only TMVSqliteTable on the same table with the columns' type codes and the cursor's master
 * link, and registers as the cursor's observer. Follow copies the cursor's filter and sort,
 * refreshes, resets the model and reports the current row. data moves that table to the requested
 * row before reading a field. TRecordGridDelegate paints YES/NO cells, which it recognises by a
 * kCheckRole value, as check boxes.
 */
#include "data/ui/record_grid.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>

#include "data/sqlite_table.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"

namespace {
// The role that carries a YES/NO cell's state to the delegate.
constexpr int kCheckRole = Qt::UserRole + 1;
}  // namespace

TRecordGridModel::TRecordGridModel(TMVSqliteDatabase& database, TMVRecordCursor& cursor, const QString& table,
                                   std::vector<TGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent),
      FCursor(&cursor),
      FRows(std::make_unique<TMVSqliteTable>(database, table)),
      FColumns(std::move(columns)) {
  FRows->SetReadOnly(true);
  for (const TGridColumn& column : FColumns) FRows->SetFieldTypeCode(column.Field, column.Type);
  if (cursor.Master()) FRows->SetMaster(cursor.Master(), cursor.MasterField(), cursor.LinkedField());
  FRows->Open();
  // From here on, the cursor's changes reach CursorChanged, and its destruction reaches
  // CursorDestroyed.
  FCursor->AddObserver(this);
  Follow();
}

TRecordGridModel::~TRecordGridModel() {
  if (FCursor) FCursor->RemoveObserver(this);
}

void TRecordGridModel::Follow() {
  beginResetModel();
  // Filtering is switched off before the filter text changes and restored afterwards, and only
  // when the text or the on/off state differs.
  if (FRows->Filter() != FCursor->Filter() || FRows->Filtered() != FCursor->Filtered()) {
    FRows->SetFiltered(false);
    FRows->SetFilter(FCursor->Filter());
    FRows->SetFiltered(FCursor->Filtered());
  }
  if (FRows->SortField() != FCursor->SortField() || FRows->SortDescending() != FCursor->SortDescending())
    FRows->SetSort(FCursor->SortField(), FCursor->SortDescending());
  // Refreshes even when filter and sort are unchanged, so records stored through the cursor show
  // up.
  FRows->Refresh();
  FCount = FRows->RecordCount();
  endResetModel();
  // RecNo counts from 1, so record 1 is row 0 and RecNo 0 gives -1.
  emit CurrentRow(FCursor->RecNo() - 1);
}

void TRecordGridModel::CursorChanged(TMVRecordCursor&) {
  // While a record is being typed the grid keeps showing what is stored.
  if (FCursor->State() == TMVCursorState::csBrowse) Follow();
}

// The pointer is cleared so the destructor does not unregister from a dead cursor; the grid then
// shows no rows.
void TRecordGridModel::CursorDestroyed(TMVRecordCursor&) {
  FCursor = nullptr;
  beginResetModel();
  FCount = 0;
  endResetModel();
}

int TRecordGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FCount; }

int TRecordGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TRecordGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FCount) return {};
  const TGridColumn& column = Column(index.column());
  if (role == Qt::TextAlignmentRole && column.Type == tcDateTime) return Qt::AlignCenter;
  if (role != Qt::DisplayRole && role != kCheckRole) return {};
  // Rows count from 0 and RecNo from 1. Example: with the table at record 3 (row 2), a read of row
  // 5 moves by 3.
  const int distance = index.row() - (FRows->RecNo() - 1);
  if (FRows->RecNo() == 0) FRows->First();
  if (distance != 0) FRows->MoveBy(distance);
  const TMVField& field = FRows->FieldByName(column.Field);
  // A YES/NO cell has no display text, only the check state; a stored 1 is checked.
  if (column.Type == tcYesNo) return role == kCheckRole ? QVariant(field.AsInteger() == 1) : QVariant();
  // Null fields show empty.
  if (role == kCheckRole || field.IsNull()) return {};
  // Dates use the default locale's format.
  if (column.Type == tcDateTime) return FormatDateTimeText(field.AsDateTime(), QLocale());
  return field.AsString();
}

QVariant TRecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) return Column(section).Title;
  if (role == Qt::FontRole) {
    QFont font(QStringLiteral("Verdana"), 7);
    font.setBold(true);
    return font;
  }
  if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
  return {};
}

void TRecordGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  if (item.state & QStyle::State_Selected) {
    painter->fillRect(item.rect, QColor(128, 128, 128));
    item.palette.setColor(QPalette::HighlightedText, Qt::white);
    item.palette.setColor(QPalette::Highlight, QColor(128, 128, 128));
  }
  const QVariant check = index.data(kCheckRole);
  // Cells without a check value get the standard painting, using the grey selection colours set
  // above.
  if (!check.isValid()) return QStyledItemDelegate::paint(painter, item, index);
  if (!(item.state & QStyle::State_Selected)) painter->fillRect(item.rect, item.palette.base());
  // The box is 4 pixels smaller than the cell's shorter side, centred across and 2 pixels from the
  // top. Example: a 20-pixel-high cell gets a 16-pixel box.
  const int side = std::min(item.rect.height(), item.rect.width()) - 4;
  QStyleOptionButton box;
  box.rect = QRect(item.rect.center().x() - side / 2, item.rect.top() + 2, side, side);
  box.state = QStyle::State_Enabled | (check.toBool() ? QStyle::State_On : QStyle::State_Off);
  QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
}
