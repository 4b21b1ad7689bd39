/*
 * Start sets up the data tree, loads program.ini and reads the options from it; Shutdown writes
 * the options back. Shutdown depends on FUsable and FIniUnreadable, which Start sets, so Start
 * must run first. Problems are added to FErrors and do not stop the start.
 */
#include "platform/environment.h"

#include <QDir>
#include <QFileInfo>

void TMVEnvironment::Start(const QString& programDir, const QString& dataRoot) {
  FErrors.clear();
  // A dataRoot passed in counts as explicit, so it must already exist.
  const TMVPathData root = dataRoot.isEmpty() ? ResolvePathData() : TMVPathData{dataRoot, true};
  FFolders = TMVDataFolders::From(root.Path, programDir);
  FUsable = false;
  if (root.Path.isEmpty()) {
    FErrors << QStringLiteral("There is no home folder to keep the data folder in");
  } else if (root.Explicit && !QFileInfo(root.Path).isDir()) {
    // A mistyped folder must not become a new, empty data folder.
    FErrors << QStringLiteral("The data folder %1 does not exist").arg(QDir::toNativeSeparators(root.Path));
  } else {
    // Usability depends only on whether the Data folder exists afterwards, not on which messages
    // CreateTree returned.
    FErrors << FFolders.CreateTree();
    FUsable = QFileInfo(FFolders.DataDir).isDir();
  }
  // A missing program.ini is normal and is not reported; one that exists but cannot be read blocks
  // the save in Shutdown.
  FIniUnreadable = QFileInfo::exists(FFolders.ProgramIni) && !FIni.Load(FFolders.ProgramIni);
  if (FIniUnreadable)
    FErrors
        << QStringLiteral("Cannot read %1; using default options").arg(QDir::toNativeSeparators(FFolders.ProgramIni));
  // The options are read in every case, even when the file was missing or unreadable.
  FOptions.Read(FIni, FFolders.BackupDir);
}

bool TMVEnvironment::Shutdown() {
  if (FIniUnreadable || !FUsable) return false;
  FOptions.Write(FIni);
  const QString why = FIni.Save(FFolders.ProgramIni);
  if (why.isEmpty()) return true;
  FErrors << QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(FFolders.ProgramIni), why);
  return false;
}
