/*
 * Tests the data module that opens the catalogue database, turns its table and field rows into
 * datasets with master and detail cursors, and answers lookups. The module is started on an empty
 * folder, on a file that is not a database, on the sample database and on a catalogue with broken
 * rows. Later tests close, reopen, compact and reload while cursors and dataset copies are held,
 * and connect while another connection holds a lock.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <future>

#include "data/sql_names.h"
#include "data_fixture.h"
#include "support/scripted_front_end.h"

namespace {
// One "NAME=Caption" entry per field, so names and captions are compared in field order.
QStringList Captions(const TMVFields& fields) {
  QStringList captions;
  for (const auto& field : fields) captions << field->Name() + QLatin1Char('=') + field->Caption();
  return captions;
}

// An empty folder gets exactly one database file, holding the five DEF tables and a font list.
// Loading it yields no datasets, no cursors and no table names.
TEST(DataModule, CreatesAFreshDatabaseInAnEmptyFolder) {
  QTemporaryDir dir;
  TDM dm(dir.path());
  ASSERT_TRUE(dm.ConectaDatosSqlite());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("marvik_data.db")});
  EXPECT_EQ(QueryColumn(dm.ZConnect(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                                      "LIKE 'DEF%' ORDER BY name")),
            (QStringList{"DEF_FIELDS", "DEF_FILTROS_CAB", "DEF_FILTROS_LIN", "DEF_FONTS", "DEF_TABLES"}));
  EXPECT_EQ(QueryColumn(dm.ZConnect(), QStringLiteral("SELECT NAME FROM DEF_FONTS ORDER BY NAME")).first(),
            QStringLiteral("Arial"));
  TMVDatasets datasets;
  dm.CargaDatos(datasets);
  EXPECT_EQ(datasets.Count(), 0);
  EXPECT_EQ(dm.TableCount(), 0);
  std::vector<TTableNameItem> tables;
  dm.GetTableNames(tables);
  EXPECT_TRUE(tables.empty());
}

// With a junk file in place, connecting fails and the file is left byte for byte. Loading,
// activating and compacting then carry on with no data, and exactly one error reaches the user up
// to that point. The failing lookup adds a second.
TEST(DataModule, LeavesAFileThatIsNotADatabaseAlone) {
  QTemporaryDir dir;
  const QByteArray junk("this is not a database, just some text that a user saved here by mistake.");
  QFile file(dir.filePath(QStringLiteral("marvik_data.db")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(junk);
  file.close();
  TScriptedFrontEnd user;
  TDM dm(dir.path(), &user);
  EXPECT_FALSE(dm.ConectaDatosSqlite());
  EXPECT_FALSE(dm.ZConnect().IsOpen());
  TMVDatasets datasets;
  dm.CargaDatos(datasets);  // runs on without data
  dm.ActivaParaDatos(true);
  EXPECT_EQ(datasets.Count(), 0);
  EXPECT_FALSE(dm.CompactaDatos());
  EXPECT_EQ(user.Errors.size(), 1);
  // A lookup that cannot run answers "none" and says why.
  EXPECT_EQ(dm.GetFilterID(QStringLiteral("ANY"), 1), 0);
  EXPECT_EQ(user.Errors.size(), 2);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), junk);
}

// The sample loads one dataset, PRODUCTS, with LOTS as its detail. Only PACKEDON and the third
// detail field are flagged as dates. The dataset shares the read-only products cursor, and LOTS
// follows it by matching ID_PARENT to ID_TABLE.
TEST(DataModule, LoadsTheCatalogueIntoTheDocumentsDatasets) {
  TSampleData sample;
  TDM dm(sample.Dir());
  ASSERT_TRUE(dm.ConectaDatosSqlite());
  TMVDatasets datasets;
  dm.CargaDatos(datasets);
  ASSERT_EQ(datasets.Count(), 1);
  const TMVDatasetItem& item = datasets.Items(0);
  EXPECT_EQ(item.Name(), QStringLiteral("PRODUCTS"));
  EXPECT_EQ(item.BaseName(), QStringLiteral("PRODUCTS"));
  EXPECT_EQ(item.Caption(), QStringLiteral("PRODUCTS"));
  EXPECT_EQ(Captions(item.Fields()),
            (QStringList{"CODE=CODE", "NAME=NAME", "STOCK=STOCK", "WEIGHTKG=WEIGHT (KG)", "PRICE=PRICE (€)",
                         "PACKEDON=PACKED ON", "ORGANIC=ORGANIC", "PHOTO=PHOTO", "NOTES=NOTES"}));
  for (const auto& field : item.Fields())
    EXPECT_EQ(field->FloatAsDateTime(), field->Name() == QStringLiteral("PACKEDON")) << field->Name().toStdString();
  EXPECT_EQ(item.DetailDataset(), QStringLiteral("LOTS"));
  EXPECT_EQ(item.DetailBaseName(), QStringLiteral("LOTS"));
  EXPECT_EQ(Captions(item.DetailFields()), (QStringList{"LOT=LOT", "QUANTITY=QUANTITY", "EXPIRES=EXPIRES"}));
  EXPECT_TRUE(item.DetailFields().Items(2).FloatAsDateTime());

  TMVSqliteTable* products = dm.GetTableById(1);
  TMVSqliteTable* lots = dm.GetTableById(2);
  ASSERT_TRUE(products && lots);
  EXPECT_EQ(item.Cursor().Get(), products);
  EXPECT_EQ(item.DetailCursor().Get(), lots);
  EXPECT_TRUE(products->Active() && lots->Active() && products->ReadOnly());
  EXPECT_EQ(lots->Master(), products);
  EXPECT_EQ(lots->MasterField(), QStringLiteral("ID_TABLE"));
  EXPECT_EQ(lots->LinkedField(), QStringLiteral("ID_PARENT"));

  std::vector<TTableNameItem> tables;
  dm.GetTableNames(tables);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].UsrName, QStringLiteral("PRODUCTS"));
  EXPECT_EQ(tables[0].Table.ID, 1);
  EXPECT_EQ(tables[0].Table.ID_Detail, 2);
  EXPECT_EQ(tables[0].Table.NameDetail, QStringLiteral("LOTS"));
  EXPECT_EQ(tables[0].Table.UserDetail, QStringLiteral("LOTS"));
}

// The broken rows are: a field-less master table named through SqlName, a linked table whose
// master id 99 does not exist, and a catalogued table with no physical table. GHOST still becomes
// a dataset, but its cursor stays closed and one error naming its user name is shown. ORPHAN gets
// an open cursor with no master but no dataset. No cursor is found under the name checked for the
// field-less table. The name list holds the master tables sorted by user name, including GHOST and
// the field-less table.
TEST(DataModule, CatalogueOddities) {
  TSampleData sample;
  TScriptedFrontEnd user;
  TDM dm(sample.Dir(), &user);
  ASSERT_TRUE(dm.ConectaDatosSqlite());
  TMVSqliteDatabase& db = dm.ZConnect();
  // A master table without fields; a linked table whose master is missing;
  // a catalogued table that the database does not have.
  const QString typed = QStringLiteral("Año 2024 / Ventas");
  db.Exec(QStringLiteral("CREATE TABLE %1 (ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT)").arg(SqlName(typed)));
  db.Exec(QStringLiteral("INSERT INTO DEF_TABLES (ID_PARENT,NAME,USR_NAME) VALUES (0,?,?)"),
          {SqlName(typed), UserName(typed)});
  db.Exec(
      QStringLiteral("CREATE TABLE ORPHAN (ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT,ID_PARENT INTEGER,X INTEGER)"));
  db.Exec(QStringLiteral("INSERT INTO DEF_TABLES (ID_TABLE,ID_PARENT,NAME,USR_NAME) VALUES (20,99,'ORPHAN','ORPHAN')"));
  db.Exec(QStringLiteral("INSERT INTO DEF_FIELDS (ID_TABLE,NAME,USR_NAME,TYPE) VALUES (20,'X','X',1)"));
  db.Exec(
      QStringLiteral("INSERT INTO DEF_TABLES (ID_TABLE,ID_PARENT,NAME,USR_NAME) VALUES (30,0,'GHOST','GHOST "
                     "TABLE')"));
  db.Exec(QStringLiteral("INSERT INTO DEF_FIELDS (ID_TABLE,NAME,USR_NAME,TYPE) VALUES (30,'G','G',0)"));

  TMVDatasets datasets;
  dm.CargaDatos(datasets);
  QStringList names;
  for (const auto& item : datasets) names << item->Name();
  EXPECT_EQ(names, (QStringList{"PRODUCTS", "GHOST"}));
  EXPECT_EQ(user.Errors, QStringList{QStringLiteral("ERROR OPENNING TABLE GHOST TABLE")});
  EXPECT_FALSE(dm.FindTable(QStringLiteral("GHOST"))->Active());
  TMVSqliteTable* orphan = dm.FindTable(QStringLiteral("ORPHAN"));
  ASSERT_NE(orphan, nullptr);
  EXPECT_TRUE(orphan->Active());
  EXPECT_EQ(orphan->Master(), nullptr);
  EXPECT_EQ(dm.FindTable(QStringLiteral("AÑO2024VENTAS")), nullptr);

  std::vector<TTableNameItem> tables;
  dm.GetTableNames(tables);
  QStringList listed;
  for (const TTableNameItem& t : tables) listed << t.UsrName;
  EXPECT_EQ(listed, (QStringList{"AÑO 2024 / VENTAS", "GHOST TABLE", "PRODUCTS"}));
}

// A name carrying quote injection matches nothing, and a name with an apostrophe is found, so
// lookup values reach the query as bound values. GetDetailId overwrites both outputs even when
// there is no detail. After ParaConexion every lookup answers 0.
TEST(DataModule, LookupsBindTheirValuesAndAnswerZeroWhenNothingMatches) {
  TSampleData sample;
  TDM dm(sample.Dir());
  ASSERT_TRUE(dm.ConectaDatosSqlite());
  EXPECT_EQ(dm.GetTableID(QStringLiteral("PRODUCTS")), 1);
  EXPECT_EQ(dm.GetTableID(QStringLiteral("X' OR '1'='1")), 0);
  EXPECT_EQ(dm.GetFieldID(QStringLiteral("PRICE"), 1), 5);
  EXPECT_EQ(dm.GetFieldID(QStringLiteral("PRICE"), 2), 0);
  EXPECT_EQ(dm.GetFilterID(QStringLiteral("BAKER'S CHOICE"), 1), 2);
  int detail = -1;
  QString detailName = QStringLiteral("x");
  dm.GetDetailId(1, detail, detailName);
  EXPECT_EQ(detail, 2);
  EXPECT_EQ(detailName, QStringLiteral("LOTS"));
  dm.GetDetailId(2, detail, detailName);
  EXPECT_EQ(detail, 0);
  EXPECT_TRUE(detailName.isEmpty());
  dm.ParaConexion();
  EXPECT_EQ(dm.GetTableID(QStringLiteral("PRODUCTS")), 0);
  EXPECT_EQ(dm.GetFilterID(QStringLiteral("BAKER'S CHOICE"), 1), 0);
}

// Activating by name is case sensitive and opens only that cursor. ActivaParaDatos(true)
// reconnects after ParaConexion. Compaction keeps the record position: MoveBy(3) from record 1
// stays at 4.
TEST(DataModule, ActivationReloadAndRemovalKeepReferencesSafe) {
  TSampleData sample;
  TDM dm(sample.Dir());
  ASSERT_TRUE(dm.ConectaDatosSqlite());
  TMVDatasets datasets;
  dm.CargaDatos(datasets);
  TMVSqliteTable* products = dm.FindTable(QStringLiteral("PRODUCTS"));
  TMVSqliteTable* lots = dm.FindTable(QStringLiteral("LOTS"));

  dm.ActivaParaDatos(false);
  EXPECT_FALSE(products->Active() || lots->Active());
  dm.ActivaParaTablaSqlite(QStringLiteral("products"), true);  // names compare exactly
  EXPECT_FALSE(products->Active());
  dm.ActivaParaTablaSqlite(QStringLiteral("PRODUCTS"), true);
  EXPECT_TRUE(products->Active() && !lots->Active());

  dm.ParaConexion();
  EXPECT_FALSE(products->Active());
  dm.ActivaParaDatos(true);  // reconnects
  EXPECT_TRUE(dm.ZConnect().IsOpen() && products->Active() && lots->Active());

  // Compaction works while cursors are open mid-walk.
  products->MoveBy(3);
  EXPECT_TRUE(dm.CompactaDatos());
  EXPECT_EQ(products->RecNo(), 4);

  // The copy shares the cursor handles, so removing LOTS empties the detail cursor in both. The
  // master cursor still points at products, and an unknown name is ignored.
  const TMVDatasetItem copy = datasets.Items(0);
  dm.RemoveTableSqlite(QStringLiteral("LOTS"));
  EXPECT_EQ(dm.FindTable(QStringLiteral("LOTS")), nullptr);
  EXPECT_FALSE(datasets.Items(0).DetailCursor());
  EXPECT_FALSE(copy.DetailCursor());
  EXPECT_EQ(copy.Cursor().Get(), products);
  dm.RemoveTableSqlite(QStringLiteral("NOSUCH"));

  dm.ParaConexion();
  // A reload replaces every cursor, so the old copy's cursor reads empty while the list again
  // holds one dataset with a detail.
  dm.CargaDatos(datasets);  // a reload reconnects and replaces every cursor
  EXPECT_FALSE(copy.Cursor());
  EXPECT_TRUE(datasets.Items(0).Cursor()->Active());
  EXPECT_EQ(datasets.Count(), 1);
  EXPECT_TRUE(datasets.Items(0).DetailCursor());
}
}  // namespace

// Another connection holds an exclusive write transaction. Connecting runs on a second thread,
// must still be pending after 300 ms, and must succeed once the other side commits.
TEST(DataModule, ABriefLockByAnotherProgramIsWaitedFor) {
  TSampleData sample;
  TMVSqliteDatabase other;
  other.Open(sample.File());
  other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
  other.Exec(QStringLiteral("UPDATE PRODUCTS SET STOCK = 1"));  // a backup or a second program at work
  TDM dm{sample.Dir()};
  auto connected = std::async(std::launch::async, [&dm] { return dm.ConectaDatosSqlite(); });
  // Still waiting while the lock is held, not failed at once.
  EXPECT_EQ(connected.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  other.Exec(QStringLiteral("COMMIT"));
  EXPECT_TRUE(connected.get());
}
