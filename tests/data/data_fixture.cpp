/*
 * Builds the databases the data tests run on and reads results back as text. TSampleData runs the
 * products SQL script into a temporary folder, and TFreshData lets a data module create an empty
 * catalogue in another. The free helpers create a numbered table in one transaction, collect the
 * first column of a query, and walk a cursor from its first record.
 */
#include "data_fixture.h"

#include <gtest/gtest.h>

#include "data/sample_database.h"

// FTemp is declared before FDir, so the folder exists before its path is copied. A build error is
// reported through a non-fatal expectation that carries its message.
TSampleData::TSampleData() : FDir(FTemp.path()) {
  const QString error = BuildSampleDatabase(QStringLiteral(MARVIK_EXAMPLES_DIR "/database/products.sql"), File());
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

// Connecting in an empty folder is what creates the catalogue database file there.
TFreshData::TFreshData() { EXPECT_TRUE(FDm.ConectaDatosSqlite()); }

// One BEGIN/COMMIT wraps all inserts so they run as a single transaction. GROUPNO is NULL when i
// is a multiple of 7, otherwise i % groups; with groups = 3, row 7 gets NULL and row 8 gets 2.
void MakeNumberedTable(TMVSqliteDatabase& db, const QString& table, int rows, int groups) {
  db.Exec(QStringLiteral("CREATE TABLE %1 (ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT, NAME VARCHAR(20), "
                         "NUM INTEGER, GROUPNO INTEGER)")
              .arg(table));
  db.Exec(QStringLiteral("BEGIN"));
  for (int i = 1; i <= rows; ++i)
    db.Exec(QStringLiteral("INSERT INTO %1 (NAME, NUM, GROUPNO) VALUES (?, ?, ?)").arg(table),
            {QStringLiteral("row%1").arg(i), qint64{i}, i % 7 == 0 ? TMVValue{} : TMVValue{qint64{i % groups}}});
  db.Exec(QStringLiteral("COMMIT"));
}

// Steps the statement until it reports no more rows, keeping column 0 of each row as text.
QStringList QueryColumn(TMVSqliteDatabase& db, const QString& sql) {
  QStringList values;
  TMVSqliteStatement query(db.Handle(), sql);
  while (query.Step()) values << query.Text(0);
  return values;
}

// First() resets the cursor, so the walk always starts at the top and leaves the cursor at Eof.
QStringList Walk(TMVRecordCursor& cursor, const QString& column) {
  QStringList values;
  for (cursor.First(); !cursor.Eof(); cursor.Next()) values << cursor.FieldByName(column).AsString();
  return values;
}
