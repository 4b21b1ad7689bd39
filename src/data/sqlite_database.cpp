/*
 * Wraps one SQLite connection. Each SQL text is prepared into a TMVSqliteStatement that finalizes
 * itself when it leaves scope, and each failure becomes an EMvDataError carrying SQLite's message.
 * The database keeps a list of the table cursors attached to it. Closing the database closes those
 * cursors first, and destroying it clears their pointer to it. Transactions are named savepoints:
 * Commit releases them, and otherwise the destructor rolls them back.
 */
#include "data/sqlite_database.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <algorithm>

#include "data/sqlite_table.h"
#include "model/binding/data_error.h"

namespace {
constexpr int kBusyTimeoutMs = 5000;

// Reads the message from the connection, so it must be called right after the failing call, before
// a later call replaces that message.
[[noreturn]] void Fail(sqlite3* db, const QString& what) {
  throw EMvDataError(what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
}
}  // namespace

QString QuoteName(const QString& name) {
  QString quoted = name;
  return QLatin1Char('"') + quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

TMVSqliteStatement::TMVSqliteStatement(sqlite3* db, const QString& sql) : FDb(db) {
  const QByteArray text = sql.toUtf8();
  const char* tail = nullptr;
  // prepare_v2 compiles only the first statement; tail points at whatever text follows it.
  if (sqlite3_prepare_v2(FDb, text.constData(), static_cast<int>(text.size()), &FStmt, &tail) != SQLITE_OK) {
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
    Fail(FDb, sql);
  }
  // One statement only: anything after it would be silently dropped.
  const bool trailing = tail && !QByteArray(tail).trimmed().isEmpty();
  // FStmt is null when the text held only white space or a comment. Both that case and trailing
  // statements are refused.
  if (!FStmt || trailing) {
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
    throw EMvDataError(sql + QStringLiteral(": not exactly one statement"));
  }
}

TMVSqliteStatement::~TMVSqliteStatement() { sqlite3_finalize(FStmt); }

void TMVSqliteStatement::Bind(int index, const TMVValue& value) {
  int rc = SQLITE_OK;
  // Variant alternatives by position: 1 is an integer, 2 a real, 3 text and 4 bytes. Any other
  // alternative binds NULL.
  switch (value.index()) {
    case 1:
      rc = sqlite3_bind_int64(FStmt, index, std::get<qint64>(value));
      break;
    case 2:
      rc = sqlite3_bind_double(FStmt, index, std::get<double>(value));
      break;
    case 3: {
      const QByteArray text = std::get<QString>(value).toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes. This is needed because text is a local that
      // dies at the end of this case.
      rc = sqlite3_bind_text64(FStmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    case 4: {
      const QByteArray& bytes = std::get<QByteArray>(value);
      rc = sqlite3_bind_blob64(FStmt, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                               SQLITE_TRANSIENT);
      break;
    }
    default:
      rc = sqlite3_bind_null(FStmt, index);
  }
  if (rc != SQLITE_OK) Fail(FDb, QStringLiteral("Bind"));
}

void TMVSqliteStatement::BindAll(const std::vector<TMVValue>& values, int first) {
  for (size_t i = 0; i < values.size(); ++i) Bind(first + static_cast<int>(i), values[i]);
}

bool TMVSqliteStatement::Step() {
  const int rc = sqlite3_step(FStmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail never returns, so nothing falls through after it. The message names the statement's own
  // SQL.
  Fail(FDb, QString::fromUtf8(sqlite3_sql(FStmt)));
}

void TMVSqliteStatement::Reset() {
  sqlite3_reset(FStmt);
  // Clearing the bindings sets every parameter back to NULL, so no value from the previous run
  // carries into the next.
  sqlite3_clear_bindings(FStmt);
}

int TMVSqliteStatement::ColumnCount() const { return sqlite3_column_count(FStmt); }

QString TMVSqliteStatement::ColumnName(int column) const {
  return QString::fromUtf8(sqlite3_column_name(FStmt, column));
}

QString TMVSqliteStatement::ColumnDeclaredType(int column) const {
  return QString::fromUtf8(sqlite3_column_decltype(FStmt, column));
}

TMVValue TMVSqliteStatement::Value(int column) const {
  // The result follows the storage class of the value in the current row, not the column's
  // declared type.
  switch (sqlite3_column_type(FStmt, column)) {
    case SQLITE_INTEGER:
      return static_cast<qint64>(sqlite3_column_int64(FStmt, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(FStmt, column);
    case SQLITE_TEXT:
      return Text(column);
    case SQLITE_BLOB: {
      const void* data = sqlite3_column_blob(FStmt, column);
      return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(FStmt, column));
    }
    default:
      return std::monostate{};
  }
}

QString TMVSqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, column));
  // The length comes from sqlite3_column_bytes, so text with embedded zero bytes is kept whole.
  return QString::fromUtf8(text, sqlite3_column_bytes(FStmt, column));
}

qint64 TMVSqliteStatement::Integer(int column) const { return sqlite3_column_int64(FStmt, column); }

bool TMVSqliteStatement::IsNull(int column) const { return sqlite3_column_type(FStmt, column) == SQLITE_NULL; }

TMVSqliteDatabase::~TMVSqliteDatabase() {
  Close();
  // Cursors that outlive the connection lose their pointer here, so their Database() raises
  // instead of using a destroyed object.
  for (TMVSqliteTable* table : FTables) table->FDatabase = nullptr;
}

void TMVSqliteDatabase::Open(const QString& path, bool create) {
  Close();
  // Without create, a missing file is an error rather than being made.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even when it fails. Its message is preferred when
    // present, and the handle is closed either way.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(db);
    throw EMvDataError(path + QStringLiteral(": ") + message);
  }
  FDb = db;
  FPath = path;
  // Another program holding the file briefly (a backup, a second copy of
  // this one) is waited for rather than taken for a broken database.
  sqlite3_busy_timeout(FDb, kBusyTimeoutMs);
  try {
    // SQLite reads the file lazily: make it show now whether it is a database.
    QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  } catch (const EMvDataError&) {
    // The handle is dropped before the error goes on, so IsOpen is false after a failed Open.
    sqlite3_close(FDb);
    FDb = nullptr;
    throw;
  }
}

void TMVSqliteDatabase::Close() {
  if (!FDb) return;
  // A copy is walked, so a cursor that changes FTables while closing cannot disturb the loop.
  const auto tables = FTables;
  for (TMVSqliteTable* table : tables) table->Close();
  sqlite3_close(FDb);
  FDb = nullptr;
}

sqlite3* TMVSqliteDatabase::Handle() const {
  if (!FDb) throw EMvDataError(QStringLiteral("The database is not open"));
  return FDb;
}

void TMVSqliteDatabase::Exec(const QString& sql, const std::vector<TMVValue>& params) {
  TMVSqliteStatement statement(Handle(), sql);
  statement.BindAll(params);
  // Steps to the end, so a statement that returns rows still runs fully.
  while (statement.Step()) {
  }
}

void TMVSqliteDatabase::ExecScript(const QString& sql) {
  const QByteArray text = sql.toUtf8();
  char* error = nullptr;
  // sqlite3_exec runs the statements in order and stops at the first error. Statements before the
  // error stay applied unless an enclosing transaction rolls them back.
  if (sqlite3_exec(Handle(), text.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error);
    // SQLite allocates the message, so it is copied first and then freed with sqlite3_free.
    sqlite3_free(error);
    throw EMvDataError(message);
  }
}

TMVValue TMVSqliteDatabase::QueryValue(const QString& sql, const std::vector<TMVValue>& params) {
  TMVSqliteStatement statement(Handle(), sql);
  statement.BindAll(params);
  // A missing row and a NULL first column both give the empty TMVValue, so callers cannot tell the
  // two apart.
  return statement.Step() ? statement.Value(0) : TMVValue{};
}

qint64 TMVSqliteDatabase::LastInsertRowId() const { return sqlite3_last_insert_rowid(Handle()); }

void TMVSqliteDatabase::Detach(TMVSqliteTable* table) { std::erase(FTables, table); }

TMVSqliteTransaction::TMVSqliteTransaction(TMVSqliteDatabase& database) : FDatabase(database) {
  // A savepoint outside any transaction begins one; inside another it nests. The same name can
  // therefore be open several times, and each RELEASE ends the innermost one.
  FDatabase.Exec(QStringLiteral("SAVEPOINT MARVIK"));
}

TMVSqliteTransaction::~TMVSqliteTransaction() {
  if (!FOpen) return;
  // Nothing may escape a destructor; a connection that cannot even roll
  // back has lost the transaction already.
  try {
    FDatabase.Exec(QStringLiteral("ROLLBACK TO MARVIK"));
    // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes it.
    FDatabase.Exec(QStringLiteral("RELEASE MARVIK"));
  } catch (const EMvDataError&) {
  }
}

void TMVSqliteTransaction::Commit() {
  // If RELEASE raises, FOpen stays true and the destructor rolls back.
  FDatabase.Exec(QStringLiteral("RELEASE MARVIK"));
  FOpen = false;
}
