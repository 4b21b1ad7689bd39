/*
 * Exercises the catalogue editor against a real database, checking that each change to the
 * catalogue is matched by a change to the physical tables, or by no change at all. The fixture
 * builds, through the editor itself, a master table and a linked table, then fills them with plain
 * SQL. Each test then adds, deletes or refuses tables, fields and saved filters, and compares the
 * catalogue rows, the column lists and the key sequence before and after. The last test drives the
 * linked-record delete through an open master cursor.
 */
#include "data/data_definition.h"

#include <gtest/gtest.h>

#include "data/linked_delete.h"
#include "data/sqlite_table.h"
#include "data_fixture.h"

namespace {
QStringList Columns(TMVSqliteDatabase& db, const QString& table) {
  return QueryColumn(db, QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table));
}

// Reads the AUTOINCREMENT counter that SQLite keeps for a table; with no sqlite_sequence row,
// value(0) gives an empty QString.
QString Sequence(TMVSqliteDatabase& db, const QString& table) {
  return QueryColumn(db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = '%1'").arg(table)).value(0);
}

// PRODUCTS(CODE, PRICE, STOCK) with three records, the last one deleted so
// that the key sequence runs ahead of the keys; LOTS linked to it.
class DataDefinition : public ::testing::Test {
 protected:
  // Tables and fields must exist before the inserts, because the INSERTs name the columns that
  // AddField creates. The user name "Precio (€)" is stored as column PRECIO, which is why that
  // spelling appears in the SQL.
  void SetUp() override {
    products = def.AddTable(QStringLiteral("Products"));
    // The fourth argument, 13, is read back later as Decim of this field.
    code = def.AddField(products, QStringLiteral("Code"), tcText, 13);
    price = def.AddField(products, QStringLiteral("Precio (€)"), tcCurrency);
    def.AddField(products, QStringLiteral("Stock"), tcInteger);
    // Passing products as the master makes LOTS a linked table with an ID_PARENT column, which the
    // inserts below fill.
    lots = def.AddTable(QStringLiteral("Lots"), products);
    lot = def.AddField(lots, QStringLiteral("Lot"), tcText, 10);
    // Rows i = 1..3 give CODE C1..C3, PRECIO 1.5, 3.0, 4.5 and STOCK 10, 20, 30.
    for (int i = 1; i <= 3; ++i)
      db.Exec(QStringLiteral("INSERT INTO PRODUCTS (CODE,PRECIO,STOCK) VALUES (?,?,?)"),
              {QStringLiteral("C%1").arg(i), i * 1.5, qint64{i * 10}});
    // Deleting the last row leaves keys 1 and 2 while the sequence stays at 3, so the tests can
    // tell a kept sequence from one rebuilt out of the remaining keys.
    db.Exec(QStringLiteral("DELETE FROM PRODUCTS WHERE ID_TABLE = 3"));
    // Lots get keys 1, 2 and 3 with parents 1, 1 and 2, so deleting product 1 must remove two
    // lots.
    for (int parent : {1, 1, 2})
      db.Exec(QStringLiteral("INSERT INTO LOTS (ID_PARENT,LOT) VALUES (?,'L')"), {qint64{parent}});
  }

  QStringList Rows(const QString& sql) { return QueryColumn(db, sql); }

  // Declared before db and def so that the folder and connection exist when the reference and the
  // editor are initialised from them.
  TFreshData data;
  TMVSqliteDatabase& db = data.Db();
  TDataDefinition def{db};
  // Ids returned by AddTable and AddField; they stay zero only until SetUp runs.
  int products = 0, code = 0, price = 0, lots = 0, lot = 0;
};

// A key column ID_TABLE comes first, the stored name is PRECIO, and the user name is upper-cased
// whole. Each refused row carries its own __LINE__ so a failure points at it. The rows are: a user
// name differing only in case, names with no usable letters, a text width of 256, an image field
// on a linked table, a duplicate table name, a second linked table under the same master, and a
// linked table under a linked table.
TEST_F(DataDefinition, NamesFollowTheCatalogueRulesAndRefuseClashes) {
  EXPECT_EQ(Columns(db, QStringLiteral("PRODUCTS")), (QStringList{"ID_TABLE", "CODE", "PRECIO", "STOCK"}));
  EXPECT_EQ(def.Field(price).UserName, QStringLiteral("PRECIO (€)"));
  EXPECT_EQ(def.Field(code).Decim, 13);
  // Snapshot of the catalogue field names, compared after every refused attempt.
  const QStringList before = Rows(QStringLiteral("SELECT NAME FROM DEF_FIELDS ORDER BY ID_FIELD"));
  // Each of these must fail and leave table and catalogue as they were.
  const std::vector<std::pair<int, std::function<void()>>> refused{
      {__LINE__, [&] { def.AddField(products, QStringLiteral("precio (€)"), tcDecimal, 2); }},
      {__LINE__, [&] { def.AddField(products, QStringLiteral("(-!-)"), tcText); }},
      {__LINE__, [&] { def.AddField(products, QStringLiteral("Long"), tcText, 256); }},
      {__LINE__, [&] { def.AddField(lots, QStringLiteral("Photo"), tcImage); }},
      {__LINE__, [&] { def.AddTable(QStringLiteral("PRODUCTS")); }},
      {__LINE__, [&] { def.AddTable(QStringLiteral(" / ")); }},
      {__LINE__, [&] { def.AddTable(QStringLiteral("More lots"), products); }},
      {__LINE__, [&] { def.AddTable(QStringLiteral("Sub lots"), lots); }},
  };
  for (const auto& [line, attempt] : refused) {
    EXPECT_THROW(attempt(), EMvDataError) << "row at line " << line;
    EXPECT_EQ(Rows(QStringLiteral("SELECT NAME FROM DEF_FIELDS ORDER BY ID_FIELD")), before) << line;
    EXPECT_EQ(def.Tables().size(), 2u) << line;
  }
  // Still four columns after all eight attempts, so no refused AddField left a physical column
  // behind.
  EXPECT_EQ(Columns(db, QStringLiteral("PRODUCTS")).size(), 4);
}

// Removing PRECIO must keep keys 1 and 2 with their other values, and keep the sequence at 3
// rather than resetting it to the highest key.
TEST_F(DataDefinition, DeletingAFieldKeepsRecordsKeysAndTheSequence) {
  def.DeleteField(price);
  EXPECT_EQ(Columns(db, QStringLiteral("PRODUCTS")), (QStringList{"ID_TABLE", "CODE", "STOCK"}));
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_TABLE || ':' || CODE || ':' || STOCK FROM PRODUCTS ORDER BY 1")),
            (QStringList{"1:C1:10", "2:C2:20"}));
  EXPECT_EQ(Sequence(db, QStringLiteral("PRODUCTS")), QStringLiteral("3"));
  EXPECT_TRUE(Rows(QStringLiteral("SELECT NAME FROM DEF_FIELDS WHERE NAME = 'PRECIO'")).isEmpty());
  // Because AUTOINCREMENT never reuses key 3, the next insert gets 4.
  db.Exec(QStringLiteral("INSERT INTO PRODUCTS (CODE) VALUES ('C4')"));
  EXPECT_EQ(db.LastInsertRowId(), 4);

  // LOTS loses its only user field but keeps ID_TABLE and ID_PARENT, so every lot still points at
  // its product.
  def.DeleteField(lot);
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_TABLE || ':' || ID_PARENT FROM LOTS ORDER BY 1")),
            (QStringList{"1:1", "2:1", "3:2"}));
}

// A trigger makes every delete from DEF_FIELDS abort, so the catalogue step fails after the column
// change. The test expects the column, its values, the in-memory field and the sequence all
// unchanged.
TEST_F(DataDefinition, AFieldDeletionThatFailsLeavesTheTableAsItWas) {
  // The catalogue refuses the second half of the change.
  db.Exec(QStringLiteral("CREATE TRIGGER KEEP BEFORE DELETE ON DEF_FIELDS BEGIN SELECT RAISE(ABORT, 'kept'); END"));
  const QStringList before = Rows(QStringLiteral("SELECT ID_TABLE || ':' || CODE || ':' || PRECIO FROM PRODUCTS"));
  EXPECT_THROW(def.DeleteField(price), EMvDataError);
  EXPECT_EQ(Columns(db, QStringLiteral("PRODUCTS")), (QStringList{"ID_TABLE", "CODE", "PRECIO", "STOCK"}));
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_TABLE || ':' || CODE || ':' || PRECIO FROM PRODUCTS")), before);
  EXPECT_EQ(def.Field(price).Name, QStringLiteral("PRECIO"));
  EXPECT_EQ(Sequence(db, QStringLiteral("PRODUCTS")), QStringLiteral("3"));
}

// Deleting the master removes both tables, their field rows and the physical tables, while the
// filter header written just before is kept.
TEST_F(DataDefinition, DeletingAMasterTableTakesItsLinkedTable) {
  const int filter = def.AddFilter(products, QStringLiteral("Cheap"));
  def.DeleteTable(products);
  EXPECT_TRUE(def.Tables().empty());
  EXPECT_TRUE(Rows(QStringLiteral("SELECT NAME FROM DEF_FIELDS")).isEmpty());
  EXPECT_TRUE(Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name IN ('PRODUCTS','LOTS')")).isEmpty());
  // Saved filters outlive their table: nothing reads them without it.
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_FILTRO FROM DEF_FILTROS_CAB")), QStringList{QString::number(filter)});
}

// Apostrophes in the filter name and in a value check that both are stored as given. The third
// condition has a trailing true flag and is not stored, so only two come back. The price condition
// was given 2 as the fifth value, which is read back as Operador.
TEST_F(DataDefinition, SavingFilterConditionsWritesOnlyWhatChanged) {
  const int filter = def.AddFilter(products, QStringLiteral("It's cheap"));
  def.SaveFilterConditions(filter, {{0, code, 0, 1, 0, QStringLiteral("O'Brien")},
                                    {0, price, 0, 0, 2, "10"},
                                    {0, price, 0, 0, 1, "99", false, true}});
  std::vector<TFilterCondition> stored = def.FilterConditions(filter);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Valor, QStringLiteral("O'Brien"));
  EXPECT_EQ(stored[1].Operador, 2);

  // Marking a stored condition Deleted removes its row on the next save. A changed Valor without
  // the modified flag is not written, so the remaining condition still reads 10.
  stored[0].Deleted = true;
  stored[1].Valor = QStringLiteral("12");  // not marked modified: stays 10
  def.SaveFilterConditions(filter, stored);
  stored = def.FilterConditions(filter);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Valor, QStringLiteral("10"));

  // Deleting the filter removes its conditions and its header row.
  def.DeleteFilter(filter);
  EXPECT_TRUE(def.FilterConditions(filter).empty());
  EXPECT_TRUE(Rows(QStringLiteral("SELECT NOMBRE FROM DEF_FILTROS_CAB")).isEmpty());
}

// Starting on product 1, the delete removes it and its two lots, then leaves the cursor on product
// 2. A trigger then blocks any delete from PRODUCTS, and the lot of product 2 and the one master
// record must both survive the failure.
TEST_F(DataDefinition, DeletingAMasterRecordTakesItsLinkedRecords) {
  TMVSqliteTable master(db, QStringLiteral("PRODUCTS"));
  master.Open();
  ASSERT_EQ(master.FieldByName(QStringLiteral("ID_TABLE")).AsInteger(), 1);
  DeleteWithLinked(db, master, QStringLiteral("LOTS"));
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_TABLE FROM PRODUCTS")), QStringList{"2"});
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_PARENT FROM LOTS")), QStringList{"2"});
  EXPECT_EQ(master.FieldByName(QStringLiteral("ID_TABLE")).AsInteger(), 2);

  // A master record that cannot go keeps its linked records too.
  db.Exec(QStringLiteral("CREATE TRIGGER KEEP BEFORE DELETE ON PRODUCTS BEGIN SELECT RAISE(ABORT, 'kept'); END"));
  EXPECT_THROW(DeleteWithLinked(db, master, QStringLiteral("LOTS")), EMvDataError);
  EXPECT_EQ(Rows(QStringLiteral("SELECT ID_PARENT FROM LOTS")), QStringList{"2"});
  EXPECT_EQ(master.RecordCount(), 1);
}
}  // namespace
