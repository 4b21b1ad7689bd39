/*
 * Builds and walks a product table for timing record reads. CreateWalkTable fills the table in one
 * SQL statement, with no row-by-row inserts. WalkFiveFields looks up five fields once, then reads
 * all five on every record of the cursor. It folds each value into a running checksum.
 */
#include "walk_table.h"

#include "data/sqlite_database.h"
#include "model/binding/record_cursor.h"

void CreateWalkTable(TMVSqliteDatabase& db, int rows) {
  db.Exec(
      QStringLiteral("CREATE TABLE WALK (ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT, CODE VARCHAR(13), "
                     "NAME VARCHAR(40), QTY INTEGER, PRICE REAL, PACKED REAL)"));
  // The recursive CTE counts i from 1 to rows. For i = 7 it yields CODE '8400000000007' (13
  // characters, filling VARCHAR(13)), QTY 7, PRICE 0.07 and PACKED 45000.2917. The base case
  // always yields 1, so rows below 1 still insert one row.
  db.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO WALK (CODE, NAME, QTY, PRICE, PACKED) SELECT printf('84%011d', i), "
                         "'PRODUCT NUMBER ' || i, i % 500, (i % 1000) / 100.0, 45000 + i / 24.0 FROM n"),
          {qint64{rows}});
}

int WalkFiveFields(TMVRecordCursor& cursor, double& checksum) {
  // The field references are taken before the loop, and the loop relies on them reading whichever
  // record the cursor is on.
  TMVField& code = cursor.FieldByName(QStringLiteral("CODE"));
  TMVField& name = cursor.FieldByName(QStringLiteral("NAME"));
  TMVField& qty = cursor.FieldByName(QStringLiteral("QTY"));
  TMVField& price = cursor.FieldByName(QStringLiteral("PRICE"));
  TMVField& packed = cursor.FieldByName(QStringLiteral("PACKED"));
  int records = 0;
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    // String lengths, quantity, price and date are all summed, so each read value feeds the
    // result.
    checksum += static_cast<double>(code.AsString().size() + name.AsString().size() + qty.AsInteger()) +
                price.AsCurrency() + packed.AsDateTime();
    ++records;
  }
  return records;
}
