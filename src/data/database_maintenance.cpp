#include "data/database_maintenance.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <array>
#include <optional>

#include "data/dm.h"

namespace {
// The tables that make a database file a catalogue.
constexpr std::array kCatalogueTables{"DEF_TABLES", "DEF_FIELDS", "DEF_FILTROS_CAB", "DEF_FILTROS_LIN", "DEF_FONTS"};

// A connection of its own to one file, closed when it goes.
class TConnection {
 public:
  TConnection(const QString& path, int flags) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &FDb, flags, nullptr) != SQLITE_OK)
      FError = FDb ? QString::fromUtf8(sqlite3_errmsg(FDb)) : QStringLiteral("out of memory");
  }
  ~TConnection() { sqlite3_close(FDb); }
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  // nullptr when the file could not be opened.
  sqlite3* Db() const { return FError.isEmpty() ? FDb : nullptr; }
  const QString& Error() const { return FError; }

 private:
  sqlite3* FDb = nullptr;
  QString FError;
};

// Copies every page of source over destination in one transaction, so the
// destination is either wholly replaced or left as it was. Returns the
// empty string or SQLite's reason.
QString Transfer(sqlite3* source, sqlite3* destination) {
  sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
  if (!backup) return QString::fromUtf8(sqlite3_errmsg(destination));
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step == SQLITE_DONE && finish == SQLITE_OK) return {};
  return QString::fromUtf8(sqlite3_errstr(step == SQLITE_DONE ? finish : step));
}

// The first column of the first row of sql, or the database's reason in error.
QString QueryText(sqlite3* db, const char* sql, QString& error) {
  sqlite3_stmt* statement = nullptr;
  QString value;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
      value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    else if (rc != SQLITE_DONE)
      error = QString::fromUtf8(sqlite3_errmsg(db));
  } else {
    error = QString::fromUtf8(sqlite3_errmsg(db));
  }
  sqlite3_finalize(statement);
  return value;
}

// Whether both names lead to one file, also through links of any kind.
bool SameFile(const QString& a, const QString& b) {
  struct stat first {};
  struct stat second {};
  if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
    return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool Taken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}
}  // namespace

QString BackupFileName(const QString& databaseFile, const QString& backupDir, const QDate& date) {
  const QDir dir(backupDir);
  const QString stem = QStringLiteral("%1_%2_%3_%4")
                           .arg(QFileInfo(databaseFile).completeBaseName())
                           .arg(date.day())
                           .arg(date.month())
                           .arg(date.year());
  QString name = dir.filePath(stem + QStringLiteral(".db"));
  for (int counter = 1; Taken(name); ++counter) name = dir.filePath(QStringLiteral("%1_%2.db").arg(stem).arg(counter));
  return name;
}

TDatabaseMaintenance::TDatabaseMaintenance(TDM& data, QString backupDir)
    : FData(data), FBackupDir(std::move(backupDir)) {}

TMVMaintenanceResult TDatabaseMaintenance::CopyData(const QDate& date) {
  TMVMaintenanceResult result;
  const auto fail = [&result](const QString& reason) {
    result.Problem = TMVMaintenanceProblem::mpCopyFailed;
    result.Reason = reason;
    return result;
  };
  if (!QDir().mkpath(FBackupDir)) return fail(QStringLiteral("Cannot create the folder %1").arg(FBackupDir));
  // The live connection is the source when it is open: the copy then sees
  // exactly what the program sees, with no half-written transaction in it.
  std::optional<TConnection> own;
  sqlite3* source = nullptr;
  if (FData.ZConnect().IsOpen()) {
    source = FData.ZConnect().Handle();
  } else {
    own.emplace(FData.DatabaseFile(), SQLITE_OPEN_READONLY);
    if (!own->Db()) return fail(own->Error());
    source = own->Db();
  }
  // Written under a temporary name first, so a copy that fails half-way
  // never looks like a backup.
  QTemporaryFile temp(QDir(FBackupDir).filePath(QStringLiteral("copy_XXXXXX.tmp")));
  if (!temp.open()) return fail(temp.errorString());
  temp.close();
  {
    const TConnection destination(temp.fileName(), SQLITE_OPEN_READWRITE);
    if (!destination.Db()) return fail(destination.Error());
    const QString why = Transfer(source, destination.Db());
    if (!why.isEmpty()) return fail(why);
  }
  // QFile::rename never replaces an existing file; a name taken meanwhile
  // by another copy is skipped.
  for (;;) {
    const QString name = BackupFileName(FData.DatabaseFile(), FBackupDir, date);
    if (QFile::rename(temp.fileName(), name)) {
      temp.setAutoRemove(false);
      result.File = name;
      return result;
    }
    if (!Taken(name)) return fail(QStringLiteral("Cannot write %1").arg(name));
  }
}

TMVMaintenanceResult TDatabaseMaintenance::Compact() {
  TMVMaintenanceResult result;
  if (!FData.ZConnect().IsOpen()) FData.ConectaDatosSqlite();
  if (!FData.CompactaDatos()) result.Problem = TMVMaintenanceProblem::mpCompactFailed;
  FData.ParaConexion();
  FData.ActivaParaDatos(true);
  return result;
}

TMVMaintenanceResult TDatabaseMaintenance::CheckRecovery(const QString& file) const {
  TMVMaintenanceResult result;
  if (SameFile(file, FData.DatabaseFile())) {
    result.Problem = TMVMaintenanceProblem::mpSameFile;
    return result;
  }
  const auto refuse = [&result](const QString& reason) {
    result.Problem = TMVMaintenanceProblem::mpNotCatalogue;
    result.Reason = reason;
    return result;
  };
  if (!QFileInfo(file).isFile()) return refuse(QStringLiteral("%1 is not a file").arg(file));
  const TConnection chosen(file, SQLITE_OPEN_READONLY);
  if (!chosen.Db()) return refuse(chosen.Error());
  QString error;
  const QString check = QueryText(chosen.Db(), "PRAGMA quick_check", error);
  if (!error.isEmpty()) return refuse(error);
  if (check != QLatin1String("ok")) return refuse(check);
  for (const char* table : kCatalogueTables) {
    const QString sql =
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(QLatin1String(table));
    if (QueryText(chosen.Db(), sql.toUtf8().constData(), error).isEmpty())
      return refuse(error.isEmpty() ? QStringLiteral("%1 has no table %2").arg(file, QLatin1String(table)) : error);
  }
  return result;
}

TMVMaintenanceResult TDatabaseMaintenance::RecoverData(const QString& file, TMVDatasets& datasets, const QDate& date) {
  TMVMaintenanceResult result = CheckRecovery(file);
  if (!result.Ok()) return result;
  // Without a copy of the live database there is no way back: stop here.
  result = CopyData(date);
  if (!result.Ok()) {
    result.Problem = TMVMaintenanceProblem::mpBackupFailed;
    return result;
  }
  FData.ParaConexion();
  {
    const TConnection source(file, SQLITE_OPEN_READONLY);
    const TConnection destination(FData.DatabaseFile(), SQLITE_OPEN_READWRITE);
    QString why;
    if (!source.Db())
      why = source.Error();
    else if (!destination.Db())
      why = destination.Error();
    else
      why = Transfer(source.Db(), destination.Db());
    if (!why.isEmpty()) {
      result.Problem = TMVMaintenanceProblem::mpReplaceFailed;
      result.Reason = why;
    }
  }
  // The catalogue in memory must describe the database now on disk.
  FData.ConectaDatosSqlite();
  FData.CargaDatos(datasets);
  return result;
}
