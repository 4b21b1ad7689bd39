#pragma once

// A record cursor over one SQLite table. It keeps only a page of records in
// memory and reads the next page by key (the row id, after the sort column
// when sorted), so walking a large table keeps memory flat and leaves no
// statement pending between calls. The filter expression and the master
// link become the WHERE condition with bound values; the record count is
// counted with the same condition.

#include <optional>
#include <vector>

#include "data/filter_expression.h"
#include "model/binding/record_cursor.h"

class TMVSqliteDatabase;

class TMVSqliteTable : public TMVRecordCursor {
 public:
  TMVSqliteTable(TMVSqliteDatabase& database, const QString& tableName);
  ~TMVSqliteTable() override;

  const QString& TableName() const { return FTableName; }
  // Records kept in memory at a time.
  int PageSize() const { return FPageSize; }
  void SetPageSize(int size) { FPageSize = size < 1 ? 1 : size; }

 protected:
  std::vector<TColumn> DoOpen() override;
  void DoClose() override;
  void DoRequery(bool keepPosition) override;
  void DoFirst() override;
  void DoLast() override;
  int DoMoveBy(int distance) override;
  bool DoEof() const override { return FEof; }
  bool DoBof() const override { return FBof; }
  int DoRecordCount() override;
  int DoRecNo() const override;
  const TMVValue& DoValue(int index) override;
  void DoPost(bool inserting, const std::vector<std::pair<int, TMVValue>>& changes) override;
  void DoDelete() override;

 private:
  friend class TMVSqliteDatabase;

  struct TRow {
    qint64 RowId = 0;
    TMVValue SortKey;
    std::vector<TMVValue> Values;
  };

  TMVSqliteDatabase& Database() const;
  void Compile();
  // FWhere joined with more conditions, as a WHERE clause with its values.
  TSqlCondition Where(const TSqlCondition& more = {}) const;
  // Whether rows come in ascending order when reading forwards or backwards.
  bool Ascending(bool backward) const;
  // The condition for rows after (or, backwards, before) anchor in the
  // cursor's order.
  TSqlCondition After(const TRow& anchor, bool backward) const;
  // Up to limit rows after anchor (from the start without one), skipping
  // skip rows first; backwards they come in reverse order.
  std::vector<TRow> Fetch(const TRow* anchor, bool backward, qint64 skip, qint64 limit) const;
  void SetPage(std::vector<TRow> rows, qint64 start, int current);
  void LoadAt(qint64 position);
  void Relocate(qint64 rowId, qint64 fallback);
  qint64 Position() const { return FPageStart + FCurrent; }
  void Invalidate();

  TMVSqliteDatabase* FDatabase;
  QString FTableName;
  int FPageSize = 256;
  std::vector<TColumn> FColumns;
  std::vector<bool> FLazy;  // blob columns are read for the current record only
  QString FSelect;          // row id, sort key, columns
  QString FSortColumn;      // quoted; empty when unsorted
  TSqlCondition FWhere;     // filter and master link
  std::vector<TRow> FPage;
  qint64 FPageStart = 0;
  int FCurrent = -1;
  bool FEof = true;
  bool FBof = true;
  std::optional<int> FCount;
  qint64 FLazyRow = -1;  // the record FLazyValues belong to
  std::vector<std::optional<TMVValue>> FLazyValues;
};
