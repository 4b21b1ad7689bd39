#include "platform/environment.h"

#include <QDir>
#include <QFileInfo>

void TMVEnvironment::Start(const QString& programDir, const QString& dataRoot) {
  FErrors.clear();
  FFolders = TMVDataFolders::From(dataRoot.isEmpty() ? ResolvePathData() : dataRoot, programDir);
  FErrors << FFolders.CreateTree();
  FIniUnreadable = QFileInfo::exists(FFolders.ProgramIni) && !FIni.Load(FFolders.ProgramIni);
  if (FIniUnreadable)
    FErrors << QStringLiteral("Cannot read %1; using default options").arg(QDir::toNativeSeparators(FFolders.ProgramIni));
  FOptions.Read(FIni, FFolders.BackupDir);
}

bool TMVEnvironment::Shutdown() {
  if (FIniUnreadable) return false;
  FOptions.Write(FIni);
  const QString why = FIni.Save(FFolders.ProgramIni);
  if (why.isEmpty()) return true;
  FErrors << QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(FFolders.ProgramIni), why);
  return false;
}
