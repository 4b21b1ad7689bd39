#pragma once

// The one connection to the database file, over SQLite's C API. Text goes
// in and out as UTF-8; values are always bound, never spliced into SQL.

#include <QString>
#include <vector>

#include "model/binding/field_type.h"

struct sqlite3;
struct sqlite3_stmt;
class TMVSqliteTable;

// One prepared statement; finalized when it goes out of scope, so no
// statement stays pending between two calls of the program.
class TMVSqliteStatement {
 public:
  // Raises EMvDataError with SQLite's message when the text does not compile.
  TMVSqliteStatement(sqlite3* db, const QString& sql);
  ~TMVSqliteStatement();
  TMVSqliteStatement(const TMVSqliteStatement&) = delete;
  TMVSqliteStatement& operator=(const TMVSqliteStatement&) = delete;

  // Parameters count from 1.
  void Bind(int index, const TMVValue& value);
  void BindAll(const std::vector<TMVValue>& values, int first = 1);
  // True while there is a row; raises EMvDataError on failure.
  bool Step();
  // Ready to run again with new values; the bindings are cleared.
  void Reset();

  int ColumnCount() const;
  QString ColumnName(int column) const;
  QString ColumnDeclaredType(int column) const;
  TMVValue Value(int column) const;
  QString Text(int column) const;
  qint64 Integer(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* FDb;
  sqlite3_stmt* FStmt = nullptr;
};

class TMVSqliteDatabase {
 public:
  TMVSqliteDatabase() = default;
  ~TMVSqliteDatabase();
  TMVSqliteDatabase(const TMVSqliteDatabase&) = delete;
  TMVSqliteDatabase& operator=(const TMVSqliteDatabase&) = delete;

  // Opens an existing file (create: makes it when missing) and checks that
  // it is a database. Raises EMvDataError and stays closed on failure.
  void Open(const QString& path, bool create = false);
  // Closes every cursor over the connection first.
  void Close();
  bool IsOpen() const { return FDb != nullptr; }
  const QString& Path() const { return FPath; }

  // Runs one statement with bound parameters; raises EMvDataError.
  void Exec(const QString& sql, const std::vector<TMVValue>& params = {});
  // Runs statements separated by semicolons, as in a script file.
  void ExecScript(const QString& sql);
  // The first column of the first row, null when there is none.
  TMVValue QueryValue(const QString& sql, const std::vector<TMVValue>& params = {});
  qint64 LastInsertRowId() const;
  // Raises EMvDataError when closed.
  sqlite3* Handle() const;

 private:
  friend class TMVSqliteTable;
  void Attach(TMVSqliteTable* table) { FTables.push_back(table); }
  void Detach(TMVSqliteTable* table);

  sqlite3* FDb = nullptr;
  QString FPath;
  std::vector<TMVSqliteTable*> FTables;
};

// Changes that take effect together or not at all. A savepoint rather than
// BEGIN, so that an operation made of smaller all-or-nothing steps nests
// them; leaving the scope without Commit rolls everything back.
class TMVSqliteTransaction {
 public:
  explicit TMVSqliteTransaction(TMVSqliteDatabase& database);
  ~TMVSqliteTransaction();
  TMVSqliteTransaction(const TMVSqliteTransaction&) = delete;
  TMVSqliteTransaction& operator=(const TMVSqliteTransaction&) = delete;
  // Raises EMvDataError, the changes then rolled back.
  void Commit();

 private:
  TMVSqliteDatabase& FDatabase;
  bool FOpen = true;
};

// A name quoted as an SQL identifier, inner double quotes doubled.
QString QuoteName(const QString& name);
