/*
 * Builds every path of the data tree from one root by joining strings, and finds that root, the
 * program folder and the languages folder from environment variables, a config file and standard
 * locations. From fills every field at once from the two inputs. CreateTree then creates on disk
 * the folders that are missing. WithSlash gives folder paths a closing separator, so the names
 * joined after them need none.
 */
#include "platform/data_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/ini_file.h"

namespace {
// An empty path stays empty; "a/" is kept as it is and "a" becomes "a/".
QString WithSlash(const QString& path) {
  if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
  return path + QLatin1Char('/');
}
}  // namespace

TMVDataFolders TMVDataFolders::From(const QString& dataRoot, const QString& programDir) {
  TMVDataFolders f;
  f.ProgramDir = WithSlash(ResolveProgramDir(programDir));
  f.DataRoot = WithSlash(dataRoot);
  f.ImagesDir = f.DataRoot + QStringLiteral("Images/");
  f.LabelsDir = f.DataRoot + QStringLiteral("Labels/");
  f.TemplatesDir = f.DataRoot + QStringLiteral("Templates/");
  f.DataDir = f.DataRoot + QStringLiteral("Data/");
  // Unlike the folders beside it, BackupDir gets no closing slash.
  f.BackupDir = f.DataDir + QStringLiteral("Backup");
  f.LanguagesDir = WithSlash(ResolveLanguagesDir(f.ProgramDir));
  f.ProgramIni = f.DataDir + QStringLiteral("program.ini");
  f.DatabaseFile = f.DataDir + QStringLiteral("marvik_data.db");
  f.LabelDefs = f.DataDir + QStringLiteral("labels.dls");
  return f;
}

QStringList TMVDataFolders::CreateTree() const {
  QStringList errors;
  // Parents are listed before their children; an empty entry or an existing folder is skipped, and
  // each folder that fails adds one message while the loop goes on.
  for (const QString& dir : {DataRoot, ImagesDir, LabelsDir, TemplatesDir, DataDir, BackupDir}) {
    if (dir.isEmpty() || QDir(dir).exists()) continue;
    if (!QDir().mkpath(dir)) errors << QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(dir));
  }
  return errors;
}

TMVPathData ResolvePathData() {
  // The environment variable wins over the config file, and a root from either one counts as
  // explicit.
  const QString fromEnv = qEnvironmentVariable("MARVIK_PATHDATA");
  if (!fromEnv.isEmpty()) return {WithSlash(fromEnv), true};
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!config.isEmpty()) {
    const TIniFile ini(config + QStringLiteral("/marvik/marvik.conf"));
    // Keys that come before any section header (the empty name) are checked first, then the
    // General section.
    for (const QString& section : {QString(), QStringLiteral("General")}) {
      const QString value = ini.ReadString(section, QStringLiteral("PathData"), QString());
      if (!value.isEmpty()) return {WithSlash(value), true};
    }
  }
  // Without a home folder there is no default place, never the current folder.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return {};
  return {WithSlash(data + QStringLiteral("/marvik")), false};
}

QString ResolveProgramDir(const QString& executableDir) {
  // A Languages folder beside the executable marks a build or unpacked tree, which is used as it
  // is.
  if (executableDir.isEmpty() || QFileInfo(QDir(executableDir).filePath(QStringLiteral("Languages"))).isDir())
    return executableDir;
  // Relative, so that an installed tree moved elsewhere (a package being
  // built, a copied prefix) still finds its files.
  const QString installed = QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(MARVIK_DATA_FROM_BIN)));
  // The macro is joined to the executable's folder as a relative path; when the result is not a
  // folder, the executable's folder is used instead.
  return QFileInfo(installed).isDir() ? installed : executableDir;
}

QString ResolveLanguagesDir(const QString& programDir) {
  const QString fromEnv = qEnvironmentVariable("MARVIK_LANGUAGES");
  // The environment value is returned as given; From adds the closing slash.
  if (!fromEnv.isEmpty()) return fromEnv;
  return WithSlash(programDir) + QStringLiteral("Languages/");
}
