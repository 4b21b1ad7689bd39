/*
 * Tests TMVSqliteTable as a paged cursor over one SQLite table. The tests cover walking and
 * jumping at several page sizes, single-column sorting, closed, empty and missing tables, post and
 * delete, master-detail links, and observers. TableTest creates a fresh database in a temporary
 * directory with a 20-row table T.
 */
#include "data/sqlite_table.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "model/binding/cursor_ref.h"

namespace {
// Goes from Last to Bof, prepending each value, so the result is in forward order and matches
// Walk; the cursor ends on record 1.
QStringList WalkBack(TMVRecordCursor& cursor, const QString& column) {
  QStringList values;
  for (cursor.Last(); !cursor.Bof(); cursor.Prior()) values.prepend(cursor.FieldByName(column).AsString());
  return values;
}

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Open(dir.filePath(QStringLiteral("t.db")), true);
    MakeNumberedTable(db, QStringLiteral("T"), 20);
  }
  QTemporaryDir dir;
  TMVSqliteDatabase db;
};

// Page sizes from 1 to beyond the row count put page boundaries at different records. A forward
// walk ends on record 20 and a backward walk on record 1.
TEST_F(TableTest, WalksEveryRecordAcrossPagesInBothDirections) {
  const QStringList all = QueryColumn(db, QStringLiteral("SELECT NAME FROM T ORDER BY ID_TABLE"));
  for (int pageSize : {1, 2, 3, 7, 256}) {
    SCOPED_TRACE(pageSize);
    TMVSqliteTable t(db, QStringLiteral("T"));
    t.SetPageSize(pageSize);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 20);
    EXPECT_EQ(Walk(t, QStringLiteral("NAME")), all);
    EXPECT_EQ(t.RecNo(), 20);
    EXPECT_EQ(WalkBack(t, QStringLiteral("NAME")), all);
    EXPECT_EQ(t.RecNo(), 1);
  }
}

// MoveBy returns the distance actually moved, clipped at the ends. From 16, +10 moves 4 and sets
// Eof; from 11, -100 moves -10 and sets Bof. A move that succeeds clears both flags, as the last
// two rows show, and NUM matching RecNo confirms each landing record.
TEST_F(TableTest, MoveByJumpsAndStopsAtTheEnds) {
  TMVSqliteTable t(db, QStringLiteral("T"));
  t.SetPageSize(3);
  t.Open();
  EXPECT_TRUE(t.Bof());
  const struct {
    int Line;
    int Distance;
    int Moved;
    int RecNo;
    bool Eof;
    bool Bof;
  } moves[] = {
      {__LINE__, 5, 5, 6, false, false},     {__LINE__, 10, 10, 16, false, false}, {__LINE__, 10, 4, 20, true, false},
      {__LINE__, 1, 0, 20, true, false},     {__LINE__, -7, -7, 13, false, false}, {__LINE__, -2, -2, 11, false, false},
      {__LINE__, -100, -10, 1, false, true}, {__LINE__, -1, 0, 1, false, true},    {__LINE__, 19, 19, 20, false, false},
      {__LINE__, -19, -19, 1, false, false},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.Line);
    EXPECT_EQ(t.MoveBy(m.Distance), m.Moved);
    EXPECT_EQ(t.RecNo(), m.RecNo);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NUM")).AsInteger(), m.RecNo);
    EXPECT_EQ(t.Eof(), m.Eof);
    EXPECT_EQ(t.Bof(), m.Bof);
  }
}

// A lower-case column name is accepted, and SortField reports it as GROUPNO. Ties are ordered by
// ID_TABLE in the sort's direction, and nulls fall where SQLite's ORDER BY puts them. An unknown
// column throws and keeps the current sort.
TEST_F(TableTest, SortsByOneColumnWithNullsAndTies) {
  const QStringList up = QueryColumn(db, QStringLiteral("SELECT NAME FROM T ORDER BY GROUPNO, ID_TABLE"));
  const QStringList down = QueryColumn(db, QStringLiteral("SELECT NAME FROM T ORDER BY GROUPNO DESC, ID_TABLE DESC"));
  for (int pageSize : {1, 4}) {
    SCOPED_TRACE(pageSize);
    TMVSqliteTable t(db, QStringLiteral("T"));
    t.SetPageSize(pageSize);
    t.Open();
    t.SetSort(QStringLiteral("groupno"));
    EXPECT_EQ(Walk(t, QStringLiteral("NAME")), up);
    EXPECT_EQ(WalkBack(t, QStringLiteral("NAME")), up);
    t.SetSort(QStringLiteral("GROUPNO"), true);
    EXPECT_EQ(Walk(t, QStringLiteral("NAME")), down);
    EXPECT_EQ(WalkBack(t, QStringLiteral("NAME")), down);
    EXPECT_THROW(t.SetSort(QStringLiteral("NOSUCH")), EMvDataError);
    EXPECT_EQ(t.SortField(), QStringLiteral("GROUPNO"));
    EXPECT_EQ(Walk(t, QStringLiteral("NAME")), down);
  }
}

// A closed table throws on First but still reports Eof. When opened, an empty table is at both
// ends with RecNo 0, MoveBy moves 0, and its fields read as null. A missing table name, even one
// holding SQL text, fails Open. Closing the database deactivates an open table, and reopening it
// throws.
TEST_F(TableTest, EmptyClosedAndMissingTables) {
  db.Exec(QStringLiteral("CREATE TABLE E (ID_TABLE INTEGER PRIMARY KEY, NAME TEXT)"));
  TMVSqliteTable empty(db, QStringLiteral("E"));
  EXPECT_THROW(empty.First(), EMvDataError);  // closed
  EXPECT_TRUE(empty.Eof());
  empty.Open();
  EXPECT_TRUE(empty.Eof() && empty.Bof() && empty.IsEmpty());
  EXPECT_EQ(empty.RecNo(), 0);
  EXPECT_EQ(empty.MoveBy(3), 0);
  empty.Last();
  EXPECT_TRUE(empty.FieldByName(QStringLiteral("NAME")).IsNull());
  EXPECT_THROW(empty.FieldByName(QStringLiteral("NOSUCH")), EMvDataError);

  TMVSqliteTable missing(db, QStringLiteral("NOSUCH"));
  EXPECT_THROW(missing.Open(), EMvDataError);
  EXPECT_FALSE(missing.Active());
  TMVSqliteTable hostile(db, QStringLiteral("T\"; DROP TABLE T; --"));
  EXPECT_THROW(hostile.Open(), EMvDataError);

  TMVSqliteTable t(db, QStringLiteral("T"));
  t.Open();
  db.Close();
  EXPECT_FALSE(t.Active());
  EXPECT_TRUE(t.FieldByName(QStringLiteral("NAME")).IsNull());
  EXPECT_THROW(t.Open(), EMvDataError);
}

// After Post the cursor follows the record to its new place in sort order: record 3 with NUM 100
// becomes record 20. Navigating away from an appended record posts it first. Delete leaves the
// cursor at the same RecNo on the following record, or on the new last record.
TEST_F(TableTest, PostAndDeleteKeepTheCursorOnTheRecord) {
  TMVSqliteTable t(db, QStringLiteral("T"));
  t.SetPageSize(4);
  t.Open();
  t.SetSort(QStringLiteral("NUM"));
  t.MoveBy(2);
  t.Edit();
  t.FieldByName(QStringLiteral("NUM")).SetAsInteger(100);  // moves to the end in sort order
  EXPECT_TRUE(t.Modified());
  t.Post();
  EXPECT_EQ(t.RecNo(), 20);
  EXPECT_EQ(t.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("row3"));

  t.Append();
  t.FieldByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("new"));
  t.FieldByName(QStringLiteral("NUM")).SetAsInteger(0);
  t.First();  // navigating posts the pending record
  EXPECT_EQ(t.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("new"));
  EXPECT_EQ(t.RecordCount(), 21);

  t.MoveBy(5);
  const QString next = Walk(t, QStringLiteral("NAME")).at(6);
  t.First();
  t.MoveBy(5);
  t.Delete();
  EXPECT_EQ(t.RecNo(), 6);
  EXPECT_EQ(t.FieldByName(QStringLiteral("NAME")).AsString(), next);
  t.Last();
  t.Delete();
  EXPECT_EQ(t.RecNo(), 19);
  EXPECT_EQ(t.RecordCount(), 19);

  // A statement that fails leaves the record in edit state with its values.
  db.Exec(QStringLiteral("CREATE TABLE C (ID_TABLE INTEGER PRIMARY KEY, CODE TEXT UNIQUE)"));
  db.Exec(QStringLiteral("INSERT INTO C (CODE) VALUES ('A'), ('B')"));
  TMVSqliteTable c(db, QStringLiteral("C"));
  c.Open();
  c.Edit();
  c.FieldByName(QStringLiteral("CODE")).SetAsString(QStringLiteral("B"));
  // A UNIQUE violation on Post throws, but the cursor stays in csEdit with the typed value, and
  // Cancel brings back the stored value.
  EXPECT_THROW(c.Post(), EMvDataError);
  EXPECT_EQ(c.State(), TMVCursorState::csEdit);
  EXPECT_EQ(c.FieldByName(QStringLiteral("CODE")).AsString(), QStringLiteral("B"));
  c.Cancel();
  EXPECT_EQ(c.FieldByName(QStringLiteral("CODE")).AsString(), QStringLiteral("A"));
}

// For each product, the linked LOTS cursor must match a direct query on ID_PARENT. The page size
// of 2 makes one product's lots span pages.
TEST(SqliteTable, DetailFollowsTheCurrentMasterRecord) {
  TSampleData sample;
  TMVSqliteDatabase db;
  db.Open(sample.File());
  TMVSqliteTable products(db, QStringLiteral("PRODUCTS"));
  TMVSqliteTable lots(db, QStringLiteral("LOTS"));
  lots.SetPageSize(2);
  lots.SetMaster(&products);
  products.Open();
  lots.Open();
  products.DisableControls();  // suspending the master's controls must not stop its details
  for (products.First(); !products.Eof(); products.Next()) {
    const qint64 key = products.FieldByName(QStringLiteral("ID_TABLE")).AsInteger();
    SCOPED_TRACE(key);
    const QStringList expected =
        QueryColumn(db, QStringLiteral("SELECT LOT FROM LOTS WHERE ID_PARENT = %1 ORDER BY ID_TABLE").arg(key));
    EXPECT_EQ(lots.RecordCount(), expected.size());
    EXPECT_EQ(Walk(lots, QStringLiteral("LOT")), expected);
  }
  products.EnableControls();

  // A new linked record belongs to the current master record.
  products.First();
  lots.SetReadOnly(false);
  lots.Append();
  lots.FieldByName(QStringLiteral("LOT")).SetAsString(QStringLiteral("L-NEW"));
  lots.Post();
  // Appending on the detail fills ID_PARENT with the current master's key, 1 here.
  EXPECT_EQ(lots.FieldByName(QStringLiteral("ID_PARENT")).AsInteger(), 1);
  EXPECT_EQ(lots.RecordCount(), 3);

  // No master record, no linked records.
  products.SetFilter(QStringLiteral("CODE = 'none'"));
  products.SetFiltered(true);
  // A master with no current record leaves the detail empty rather than showing every lot.
  EXPECT_EQ(lots.RecordCount(), 0);
  EXPECT_TRUE(lots.Eof());
}

// Destroying the master clears the detail's Master(), and the detail then shows all 15 lots. A
// SetMaster that would close a cycle throws.
TEST(SqliteTable, DestroyedMasterUnlinksItsDetail) {
  TSampleData sample;
  TMVSqliteDatabase db;
  db.Open(sample.File());
  TMVSqliteTable lots(db, QStringLiteral("LOTS"));
  {
    TMVSqliteTable products(db, QStringLiteral("PRODUCTS"));
    lots.SetMaster(&products);
    products.Open();
    lots.Open();
    EXPECT_EQ(lots.RecordCount(), 2);
    EXPECT_THROW(products.SetMaster(&lots), EMvDataError);  // no cycles
  }
  EXPECT_EQ(lots.Master(), nullptr);
  EXPECT_EQ(lots.RecordCount(), 15);
}

class TCountingObserver : public TMVCursorObserver {
 public:
  void CursorChanged(TMVRecordCursor&) override { ++Changes; }
  void CursorDestroyed(TMVRecordCursor&) override { ++Destroyed; }
  int Changes = 0;
  int Destroyed = 0;
};

// DisableControls nests, holding back notifications until as many EnableControls calls have been
// made. A single CursorChanged then covers everything held back. Destroying the cursor calls
// CursorDestroyed once and empties the reference.
TEST_F(TableTest, ObserversAndReferencesFollowTheCursorsLife) {
  TCountingObserver observer;
  TMVCursorRef ref;
  {
    TMVSqliteTable t(db, QStringLiteral("T"));
    t.AddObserver(&observer);
    ref.Reset(&t);
    TMVCursorRef copy = ref;
    t.Open();
    EXPECT_EQ(observer.Changes, 1);
    t.DisableControls();
    t.DisableControls();
    for (int i = 0; i < 5; ++i) t.Next();
    t.EnableControls();
    EXPECT_EQ(observer.Changes, 1);
    t.EnableControls();
    EXPECT_EQ(observer.Changes, 2);  // one call for everything held back
    EXPECT_EQ(copy.Get(), &t);
  }
  EXPECT_EQ(observer.Destroyed, 1);
  EXPECT_FALSE(ref);
}
}  // namespace
