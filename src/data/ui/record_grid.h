#pragma once

// The read-only grid of record entry: one row per record of a cursor, one
// column per field that a grid shows. Rows are read through a cursor of its
// own over the same table, filter, sort and master link, a page at a time,
// so a large table costs no more memory than a small one.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <memory>
#include <vector>

#include "model/binding/record_cursor.h"

class TMVSqliteDatabase;
class TMVSqliteTable;

struct TGridColumn {
  QString Field;  // SQL name
  QString Title;  // USR_NAME
  int Type = 0;   // catalogue type code
};

class TRecordGridModel : public QAbstractTableModel, public TMVCursorObserver {
  Q_OBJECT

 public:
  TRecordGridModel(TMVSqliteDatabase& database, TMVRecordCursor& cursor, const QString& table,
                   std::vector<TGridColumn> columns, QObject* parent = nullptr);
  ~TRecordGridModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  const TGridColumn& Column(int column) const { return FColumns.at(static_cast<size_t>(column)); }

  void CursorChanged(TMVRecordCursor& cursor) override;
  void CursorDestroyed(TMVRecordCursor& cursor) override;

 signals:
  // The row of the cursor's current record, -1 without one.
  void CurrentRow(int row);

 private:
  void Follow();

  TMVRecordCursor* FCursor;
  std::unique_ptr<TMVSqliteTable> FRows;
  std::vector<TGridColumn> FColumns;
  int FCount = 0;
};

// Draws the selected row white on grey and YES/NO cells as check boxes.
class TRecordGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
