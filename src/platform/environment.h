#pragma once

// What both programs set up before they touch a label: the data folder tree
// and the program options, and what they write back when they end.

#include <QString>
#include <QStringList>

#include "platform/data_folders.h"
#include "platform/ini_file.h"
#include "platform/program_options.h"

class TMVEnvironment {
 public:
  // Locates the data root (or takes dataRoot when given), creates the folder
  // tree and reads "program.ini". Problems are collected in Errors(); the
  // program goes on with defaults. A data root the user named must exist:
  // only the default location is created.
  void Start(const QString& programDir, const QString& dataRoot = QString());
  // Writes "program.ini" back, keeping whatever else the file held; false
  // (writing nothing) when the data folder is not usable.
  bool Shutdown();
  // Whether the data folder exists, so that files may be kept in it.
  bool Usable() const { return FUsable; }

  const TMVDataFolders& Folders() const { return FFolders; }
  TMVProgramOptions& Options() { return FOptions; }
  const TMVProgramOptions& Options() const { return FOptions; }
  const QStringList& Errors() const { return FErrors; }

 private:
  TMVDataFolders FFolders;
  TMVProgramOptions FOptions;
  TIniFile FIni;
  QStringList FErrors;
  bool FIniUnreadable = false;  // never overwrite a file we could not read
  bool FUsable = false;
};
