#pragma once

// Databases the data tests work on: the sample database, and small tables
// made for one test.

#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "data/dm.h"
#include "data/sqlite_database.h"

// Failures show text, not UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The sample database built into a temporary data folder.
class TSampleData {
 public:
  TSampleData();
  const QString& Dir() const { return FDir; }
  QString File() const { return FDir + QStringLiteral("/marvik_data.db"); }

 private:
  QTemporaryDir FTemp;
  QString FDir;
};

// A data folder with a fresh, empty catalogue database.
class TFreshData {
 public:
  TFreshData();
  TMVSqliteDatabase& Db() { return FDm.ZConnect(); }
  QString Path(const QString& name) const { return FTemp.filePath(name); }

 private:
  QTemporaryDir FTemp;
  TDM FDm{FTemp.path()};
};

// A fresh in-memory style database file with one table T(ID_TABLE, ...)
// holding n rows: NAME 'row<i>', NUM = i, GROUPNO = i % groups (NULL for
// every seventh row).
void MakeNumberedTable(TMVSqliteDatabase& db, const QString& table, int rows, int groups = 3);

// The first column of every row a query returns, as text.
QStringList QueryColumn(TMVSqliteDatabase& db, const QString& sql);

// Every value of column, walking the cursor from its first record.
QStringList Walk(TMVRecordCursor& cursor, const QString& column);
