/*
 * Implements the cursor's Do* operations against one table. DoOpen reads the column list, and
 * Compile builds the SELECT and WHERE text. Every move goes through Fetch, which reads a page of
 * rows after or before an anchor row using conditions from After; SetPage then installs that page.
 * Position is FPageStart plus FCurrent, a zero-based index into the filtered, sorted sequence.
 * LoadAt reads the page starting at a position, and Relocate finds a row's position by counting
 * the rows before it. The record count and the current record's image values are cached, and
 * Invalidate drops both.
 */
#include "data/sqlite_table.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "data/sqlite_database.h"
#include "model/binding/data_error.h"

namespace {
// Returned by reference when there is no current record, so it must outlive every call.
const TMVValue NullValue;
const QString RowId = QStringLiteral("_rowid_");
}  // namespace

TMVSqliteTable::TMVSqliteTable(TMVSqliteDatabase& database, const QString& tableName)
    : FDatabase(&database), FTableName(tableName) {
  SetName(tableName);
  // The database keeps this pointer so it can close the cursor with the connection and clear
  // FDatabase when it is destroyed.
  database.Attach(this);
}

TMVSqliteTable::~TMVSqliteTable() {
  Close();
  if (FDatabase) FDatabase->Detach(this);
}

TMVSqliteDatabase& TMVSqliteTable::Database() const {
  if (!FDatabase) throw EMvDataError(Name() + QStringLiteral(": the database is gone"));
  return *FDatabase;
}

std::vector<TMVRecordCursor::TColumn> TMVSqliteTable::DoOpen() {
  // LIMIT 0 yields the column names and declared types without reading any row.
  TMVSqliteStatement probe(Database().Handle(), QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(QuoteName(FTableName)));
  FColumns.clear();
  FLazy.clear();
  for (int i = 0; i < probe.ColumnCount(); ++i) {
    FColumns.push_back({probe.ColumnName(i), probe.ColumnDeclaredType(i)});
    // Image columns are left out of the page query and read one at a time in DoValue.
    FLazy.push_back(FieldKindOfDeclaredType(probe.ColumnDeclaredType(i)) == TMVFieldKind::fkImage);
  }
  Compile();
  DoFirst();
  return FColumns;
}

void TMVSqliteTable::DoClose() {
  FPage.clear();
  FCurrent = -1;
  FEof = FBof = true;
  Invalidate();
}

void TMVSqliteTable::Compile() {
  QStringList names;
  for (const TColumn& c : FColumns) names << c.Name;
  // Field names match case-insensitively and come back quoted as the table spells them. An unknown
  // name raises.
  const auto column = [&](const QString& name) {
    for (const QString& n : names)
      if (n.compare(name, Qt::CaseInsensitive) == 0) return QuoteName(n);
    throw EMvDataError(QStringLiteral("%1: Field '%2' not found").arg(Name(), name));
  };
  TSqlCondition where;
  // The filter is wrapped in parentheses, so an OR inside it cannot escape the AND with the master
  // link.
  if (Filtered() && !Filter().trimmed().isEmpty()) {
    where = CompileFilter(Filter(), names);
    where.Text = QLatin1Char('(') + where.Text + QLatin1Char(')');
  }
  if (HasMasterLink()) {
    // The master's key is taken now: a master that moves marks this cursor
    // for a new query.
    if (!where.Text.isEmpty()) where.Text += QStringLiteral(" AND ");
    where.Text += column(LinkedField()) + QStringLiteral(" = ?");
    where.Params.push_back(MasterValue());
  }
  FSortColumn = SortField().isEmpty() ? QString() : column(SortField());
  // Result columns 0 and 1 are always the row id and the sort key (NULL when unsorted), so Fetch
  // reads field i at column i + 2.
  QStringList select{RowId, FSortColumn.isEmpty() ? QStringLiteral("NULL") : FSortColumn};
  // Image columns read as NULL here. For an unsorted table "T" with a field A and an image field
  // P, this gives SELECT _rowid_,NULL,"A",NULL FROM "T".
  for (size_t i = 0; i < FColumns.size(); ++i)
    select << (FLazy[i] ? QStringLiteral("NULL") : QuoteName(FColumns[i].Name));
  FSelect = QStringLiteral("SELECT %1 FROM %2").arg(select.join(QLatin1Char(',')), QuoteName(FTableName));
  FWhere = where;
  Invalidate();
}

TSqlCondition TMVSqliteTable::Where(const TSqlCondition& more) const {
  QStringList parts;
  TSqlCondition result;
  // Values follow the text order, FWhere's first, so placeholders and values stay in step.
  for (const TSqlCondition* c : {&FWhere, &more}) {
    if (c->Text.isEmpty()) continue;
    parts << c->Text;
    result.Params.insert(result.Params.end(), c->Params.begin(), c->Params.end());
  }
  if (!parts.isEmpty()) result.Text = QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
  return result;
}

bool TMVSqliteTable::Ascending(bool backward) const {
  // Unsorted, reading forwards goes by rising row id. Sorted, the order is ascending when
  // SortDescending equals backward, so a descending sort read forwards gives false.
  return FSortColumn.isEmpty() ? !backward : SortDescending() == backward;
}

TSqlCondition TMVSqliteTable::After(const TRow& anchor, bool backward) const {
  const bool ascending = Ascending(backward);
  const QString cmp = ascending ? QStringLiteral(">") : QStringLiteral("<");
  // Row ids are unique, so without a sort column they alone fix each row's place.
  if (FSortColumn.isEmpty()) return {RowId + cmp + QStringLiteral(" ?"), {anchor.RowId}};
  const QString& s = FSortColumn;
  // NULL sorts first going up and last going down.
  if (std::holds_alternative<std::monostate>(anchor.SortKey)) {
    // Going up from a NULL key, the later NULL rows come first by row id, then every row with a
    // non-NULL key.
    if (ascending) return {QStringLiteral("((%1 IS NULL AND _rowid_ > ?) OR %1 IS NOT NULL)").arg(s), {anchor.RowId}};
    return {QStringLiteral("(%1 IS NULL AND _rowid_ < ?)").arg(s), {anchor.RowId}};
  }
  // Ties on the sort key are broken by row id, so each row has one place and no row is skipped or
  // repeated between pages. Going down, NULL keys come after every value.
  const QString text = ascending ? QStringLiteral("((%1 = ? AND _rowid_ > ?) OR %1 > ?)")
                                 : QStringLiteral("((%1 = ? AND _rowid_ < ?) OR %1 < ? OR %1 IS NULL)");
  return {text.arg(s), {anchor.SortKey, anchor.RowId, anchor.SortKey}};
}

std::vector<TMVSqliteTable::TRow> TMVSqliteTable::Fetch(const TRow* anchor, bool backward, qint64 skip,
                                                        qint64 limit) const {
  const QString direction = Ascending(backward) ? QString() : QStringLiteral(" DESC");
  QString order = RowId + direction;
  // The ORDER BY matches After: sort key, then row id, both in the same direction.
  if (!FSortColumn.isEmpty()) order.prepend(FSortColumn + direction + QLatin1Char(','));
  TSqlCondition where = Where(anchor ? After(*anchor, backward) : TSqlCondition{});
  TMVSqliteStatement query(Database().Handle(), FSelect + where.Text + QStringLiteral(" ORDER BY ") + order +
                                                    QStringLiteral(" LIMIT ? OFFSET ?"));
  where.Params.emplace_back(limit);
  where.Params.emplace_back(skip);
  // The WHERE values come first, then the limit and offset, matching the two placeholders at the
  // end of the text.
  query.BindAll(where.Params);
  std::vector<TRow> rows;
  while (query.Step()) {
    TRow& row = rows.emplace_back();
    row.RowId = query.Integer(0);
    row.SortKey = query.Value(1);
    row.Values.reserve(FColumns.size());
    for (int i = 0; i < static_cast<int>(FColumns.size()); ++i) row.Values.push_back(query.Value(i + 2));
  }
  if (!backward) return rows;
  // Backward rows are read nearest first. Reversing them puts them in forward order, with the
  // anchor's nearest neighbour last.
  return {std::make_move_iterator(rows.rbegin()), std::make_move_iterator(rows.rend())};
}

void TMVSqliteTable::SetPage(std::vector<TRow> rows, qint64 start, int current) {
  FPage = std::move(rows);
  FPageStart = start;
  FCurrent = FPage.empty() ? -1 : current;
  // A new page can hold other records, so the cached image values no longer apply.
  FLazyRow = -1;
}

void TMVSqliteTable::DoFirst() {
  SetPage(Fetch(nullptr, false, 0, FPageSize), 0, 0);
  FBof = true;
  FEof = FPage.empty();
}

void TMVSqliteTable::DoLast() {
  std::vector<TRow> rows = Fetch(nullptr, true, 0, FPageSize);
  const int last = static_cast<int>(rows.size()) - 1;
  // The page's last row is the final record, at position count - 1. With 300 records and 256 read,
  // last is 255 and the page starts at 300 - 255 - 1 = 44.
  SetPage(std::move(rows), DoRecordCount() - last - 1, last);
  FEof = true;
  FBof = FPage.empty();
}

int TMVSqliteTable::DoMoveBy(int distance) {
  if (FCurrent < 0) {
    FEof = FBof = true;
    return 0;
  }
  // A target inside the page only changes the index. Otherwise the next page is read by key from
  // the page's edge, skipping the records up to the target.
  const qint64 from = Position();
  const auto size = static_cast<qint64>(FPage.size());
  const qint64 target = FCurrent + static_cast<qint64>(distance);
  if (target >= 0 && target < size) {
    FCurrent = static_cast<int>(target);
    FEof = FBof = false;
    return distance;
  }
  if (distance > 0) {
    FBof = false;
    const qint64 beyond = target - (size - 1);  // records past the page's last
    // Example: a page of 256 rows with FCurrent 250, moving 10, gives target 260 and beyond 5.
    // Four rows after the last are skipped, and the page starts at 0 + 256 + 5 - 1 = 260.
    std::vector<TRow> rows = Fetch(&FPage.back(), false, beyond - 1, FPageSize);
    // No rows means the target lies past the last record. If beyond is 1, the page's last row is
    // already the final record; otherwise the cursor is reread at the end.
    if (!rows.empty()) {
      SetPage(std::move(rows), FPageStart + size + beyond - 1, 0);
      FEof = false;
      return distance;
    }
    // Past the end: the last record stays current.
    if (beyond == 1)
      FCurrent = static_cast<int>(size - 1);
    else
      DoLast();
    FEof = true;
  } else {
    FEof = false;
    const qint64 before = -target;  // records before the page's first
    if (FPageStart > 0) {
      // Example: page start 512, FCurrent 3 and distance -10 give target -7 and before 7. Six rows
      // are skipped; with 256 rows returned, the page starts at 512 - 7 - 255 = 250, and its last
      // row, position 505, becomes current.
      std::vector<TRow> rows = Fetch(&FPage.front(), true, before - 1, FPageSize);
      if (!rows.empty()) {
        const auto last = static_cast<qint64>(rows.size()) - 1;
        SetPage(std::move(rows), FPageStart - before - last, static_cast<int>(last));
        FBof = false;
        return distance;
      }
    }
    // With the page starting at 0, the first record is already in memory. A page further in that
    // finds nothing before it rereads from the start.
    if (FPageStart == 0)
      FCurrent = 0;
    else
      DoFirst();
    FBof = true;
  }
  // Returns the distance actually moved, which is shorter than asked when the cursor stopped at
  // either end.
  return static_cast<int>(Position() - from);
}

int TMVSqliteTable::DoRecordCount() {
  if (!FCount) {
    const TSqlCondition where = Where();
    const TMVValue n = Database().QueryValue(
        QStringLiteral("SELECT count(*) FROM %1%2").arg(QuoteName(FTableName), where.Text), where.Params);
    // count(*) always returns one integer row. The result is kept until Invalidate.
    FCount = static_cast<int>(std::get<qint64>(n));
  }
  return *FCount;
}

// One-based; 0 when there is no current record.
int TMVSqliteTable::DoRecNo() const { return FCurrent < 0 ? 0 : static_cast<int>(Position()) + 1; }

const TMVValue& TMVSqliteTable::DoValue(int index) {
  if (FCurrent < 0) return NullValue;
  const TRow& row = FPage[static_cast<size_t>(FCurrent)];
  const auto i = static_cast<size_t>(index);
  if (!FLazy[i]) return row.Values[i];
  // Image values are cached per row id, and each column is queried only the first time it is asked
  // for.
  if (FLazyRow != row.RowId) {
    FLazyValues.assign(FColumns.size(), std::nullopt);
    FLazyRow = row.RowId;
  }
  if (!FLazyValues[i])
    FLazyValues[i] = Database().QueryValue(
        QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?").arg(QuoteName(FColumns[i].Name), QuoteName(FTableName)),
        {row.RowId});
  return *FLazyValues[i];
}

void TMVSqliteTable::DoPost(bool inserting, const std::vector<std::pair<int, TMVValue>>& changes) {
  QStringList names;
  std::vector<TMVValue> values;
  for (const auto& [index, value] : changes) {
    names << QuoteName(FColumns[static_cast<size_t>(index)].Name);
    values.push_back(value);
  }
  // The fallback position is used when the posted record ends up hidden by the filter or the link.
  const qint64 fallback = FCurrent < 0 ? 0 : Position();
  qint64 rowId = 0;
  if (inserting) {
    if (names.isEmpty()) {
      Database().Exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(FTableName)));
    } else {
      // Example with two changed fields: INSERT INTO "T" ("A","B") VALUES (?,?).
      const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','));
      Database().Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QuoteName(FTableName), names.join(QLatin1Char(',')), marks),
                      values);
    }
    rowId = Database().LastInsertRowId();
  } else {
    if (changes.empty()) return;
    rowId = FPage[static_cast<size_t>(FCurrent)].RowId;
    values.emplace_back(rowId);
    // The names are joined with " = ?, " and closed by " = ?", so A and B give "A = ?, B = ?". The
    // row id, added last, fills the WHERE.
    Database().Exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE _rowid_ = ?")
                        .arg(QuoteName(FTableName), names.join(QStringLiteral(" = ?, "))),
                    values);
  }
  // The row is found again in the cursor's order, because a changed sort key can move its
  // position.
  Relocate(rowId, fallback);
}

void TMVSqliteTable::DoDelete() {
  const qint64 position = Position();
  Database().Exec(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(QuoteName(FTableName)),
                  {FPage[static_cast<size_t>(FCurrent)].RowId});
  Invalidate();
  // The record after the deleted one takes its position. Deleting the last record moves back one
  // through the clamp in LoadAt.
  LoadAt(position);
}

void TMVSqliteTable::DoRequery(bool keepPosition) {
  const qint64 position = FCurrent < 0 ? 0 : Position();
  Compile();
  // The position is kept by number, not by record, so a new filter can show a different record at
  // that spot.
  if (keepPosition)
    LoadAt(position);
  else
    DoFirst();
}

void TMVSqliteTable::LoadAt(qint64 position) {
  const int count = DoRecordCount();
  // Clamped to the last record. With no records the position is 0 and the page is empty, so Eof
  // and Bof both hold.
  position = std::clamp<qint64>(position, 0, std::max(count - 1, 0));
  SetPage(count == 0 ? std::vector<TRow>{} : Fetch(nullptr, false, position, FPageSize), position, 0);
  FEof = FBof = FPage.empty();
}

void TMVSqliteTable::Relocate(qint64 rowId, qint64 fallback) {
  Invalidate();
  // A stored record that the filter or the link hides is not shown; the
  // cursor then stays where it was.
  const TSqlCondition self = Where({RowId + QStringLiteral(" = ?"), {rowId}});
  TMVSqliteStatement find(Database().Handle(), QStringLiteral("SELECT _rowid_,%1 FROM %2%3")
                                                   .arg(FSortColumn.isEmpty() ? QStringLiteral("NULL") : FSortColumn,
                                                        QuoteName(FTableName), self.Text));
  find.BindAll(self.Params);
  if (!find.Step()) return LoadAt(fallback);
  TRow anchor;
  anchor.RowId = find.Integer(0);
  anchor.SortKey = find.Value(1);
  // These are the rows before the anchor in cursor order; their count is its zero-based position.
  const TSqlCondition before = Where(After(anchor, true));
  const TMVValue position = Database().QueryValue(
      QStringLiteral("SELECT count(*) FROM %1%2").arg(QuoteName(FTableName), before.Text), before.Params);
  LoadAt(std::get<qint64>(position));
}

void TMVSqliteTable::Invalidate() {
  FCount.reset();
  // Resetting FLazyRow makes DoValue read image values again, since they may have changed.
  FLazyRow = -1;
}
