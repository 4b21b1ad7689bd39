#pragma once

// The data root ("PathData") and the folder tree below it. Paths end with a
// separator, except the default backup folder.

#include <QString>
#include <QStringList>

struct TMVDataFolders {
  QString ProgramDir;    // folder of the program's own files (ResolveProgramDir)
  QString DataRoot;      // "PathData"
  QString ImagesDir;     // DataRoot + "Images/"
  QString LabelsDir;     // DataRoot + "Labels/"
  QString TemplatesDir;  // DataRoot + "Templates/"
  QString DataDir;       // DataRoot + "Data/"
  QString BackupDir;     // DataDir + "Backup"
  QString LanguagesDir;  // ProgramDir + "Languages/"
  QString ProgramIni;    // DataDir + "program.ini"
  QString DatabaseFile;  // DataDir + "marvik_data.db"
  QString LabelDefs;     // DataDir + "labels.dls"

  // Derives every path from a data root and the folder of the executable.
  static TMVDataFolders From(const QString& dataRoot, const QString& programDir);

  // Creates the missing folders of the tree; returns one message per folder
  // that could not be created (empty when all exist).
  QStringList CreateTree() const;
};

struct TMVPathData {
  QString Path;           // empty when there is no home folder to hold it
  bool Explicit = false;  // named by the user rather than the default location
};

// The per-user "PathData": $MARVIK_PATHDATA, else key PathData of
// ~/.config/marvik/marvik.conf (both explicit), else ~/.local/share/marvik/.
TMVPathData ResolvePathData();

// The folder holding the program's own files (languages, help, "labels.dls"):
// the executable's folder when they are beside it, as in a build folder, else
// the share/marvik folder of the prefix the program is installed in.
QString ResolveProgramDir(const QString& executableDir);

// The languages folder: $MARVIK_LANGUAGES when set (tests, uninstalled
// builds), else the "Languages" folder beside the program.
QString ResolveLanguagesDir(const QString& programDir);
