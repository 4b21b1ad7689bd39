#pragma once

// The records of the document's master data set for a grid: one column per
// field shown to the user, read by moving the cursor to the row asked for,
// so a large table is never held in memory.

#include <QAbstractTableModel>
#include <vector>

#include "model/binding/record_cursor.h"

class TMVCustomLab;

class TMVRecordGridModel : public QAbstractTableModel, private TMVCursorObserver {
  Q_OBJECT

 public:
  explicit TMVRecordGridModel(QObject* parent = nullptr);
  ~TMVRecordGridModel() override;

  // Shows the master of lab (nothing without one) and its fields as the
  // data set item names them.
  void Show(const TMVCustomLab& lab);
  TMVRecordCursor* Cursor() const { return FCursor; }
  // The field of a column, or nullptr.
  TMVField* Field(int column) const;
  // Makes a row the cursor's current record; false when it is not there.
  bool MoveTo(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct TColumn {
    QString Caption;
    int Field;  // index among the cursor's fields
  };
  void CursorDestroyed(TMVRecordCursor& cursor) override;
  void Detach();

  TMVRecordCursor* FCursor = nullptr;
  std::vector<TColumn> FColumns;
};
