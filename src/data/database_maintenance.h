#pragma once

// Copy, compaction and recovery of the catalogue database. Copies are taken
// through SQLite's online backup, so they are consistent databases even
// while the program holds the file open. A recovery replaces the live
// database only with a file that is checked to be a catalogue database, and
// only after a copy of the old one is safely in the backup folder.

#include <QDate>
#include <QString>

#include "model/binding/dataset_items.h"

class TDM;

// The free name for a copy of databaseFile made on date in backupDir:
// stem_D_M_YYYY.db, or, when that exists, stem_D_M_YYYY_N.db with the
// first free N from 1.
QString BackupFileName(const QString& databaseFile, const QString& backupDir, const QDate& date);

// Why a maintenance step did not happen.
enum class TMVMaintenanceProblem : uint8_t {
  mpNone,
  mpCopyFailed,     // the copy could not be written
  mpCompactFailed,  // the database refused to compact
  mpSameFile,       // the chosen file is the live database itself
  mpNotCatalogue,   // the chosen file is no readable catalogue database
  mpBackupFailed,   // the live database could not be copied first
  mpReplaceFailed,  // the chosen file could not replace the live one
};

struct TMVMaintenanceResult {
  TMVMaintenanceProblem Problem = TMVMaintenanceProblem::mpNone;
  QString File;    // the copy written (also by a recovery)
  QString Reason;  // the system's or the database's words

  bool Ok() const { return Problem == TMVMaintenanceProblem::mpNone; }
};

class TDatabaseMaintenance {
 public:
  // backupDir: the folder copies go to; it is created when missing.
  TDatabaseMaintenance(TDM& data, QString backupDir);

  // A dated copy of the live database, never over an existing file.
  TMVMaintenanceResult CopyData(const QDate& date = QDate::currentDate());
  // "VACUUM", then the connection is opened again and every table cursor
  // reactivated, also after a failure, so the data stays usable.
  TMVMaintenanceResult Compact();
  // Whether file may replace the live database: mpNone, mpSameFile or
  // mpNotCatalogue, with the reason.
  TMVMaintenanceResult CheckRecovery(const QString& file) const;
  // Checks file, copies the live database away, replaces its content with
  // file's and reloads the catalogue into datasets. Any failure before the
  // replacement leaves the live database untouched; the connection is open
  // again afterwards in every case.
  TMVMaintenanceResult RecoverData(const QString& file, TMVDatasets& datasets,
                                   const QDate& date = QDate::currentDate());

 private:
  TDM& FData;
  QString FBackupDir;
};
