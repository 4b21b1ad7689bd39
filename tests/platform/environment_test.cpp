/*
 * Tests the program's start-up environment. TMVEnvironment::Start finds the data folder from an
 * explicit root, MARVIK_PATHDATA or the XDG data home, creates its folder tree and reads
 * program.ini; Shutdown writes the options back and fails when start-up did not succeed.
 * TUserLocations points the XDG variables at temporary folders for each test and restores them
 * afterwards, so no test touches real user folders. Other tests cover option limits, keeping
 * unknown keys and sections, and where ResolveProgramDir looks for the program's files.
 */
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/test_support.h"

namespace {
// The per-user locations for one test: a home data folder and no
// "PathData" of the user's own.
class TUserLocations {
 public:
  // Saves all three variables, including whether each was set, then unsets MARVIK_PATHDATA and
  // points the data home at the given folder and the config home at a private temporary folder.
  explicit TUserLocations(const QString& dataHome) {
    for (const char* name : {"MARVIK_PATHDATA", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
      FSaved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qunsetenv("MARVIK_PATHDATA");
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", FConfig.path().toUtf8());
  }
  ~TUserLocations() {
    // Variables that were set get their old value back; the others are unset again.
    for (const auto& [name, value, set] : FSaved) set ? qputenv(name, value) : qunsetenv(name);
  }

 private:
  struct TSaved {
    const char* Name;
    QByteArray Value;
    bool Set;
  };
  QList<TSaved> FSaved;
  // A member, so the config folder lives exactly as long as the redirection.
  QTemporaryDir FConfig;
};
}  // namespace

TEST(Environment, FirstStartCreatesTheFolderTreeAndDefaults) {
  QTemporaryDir dir;
  // The home data folder is the temporary folder, so the data root is its "marvik" subfolder.
  const TUserLocations home(dir.path());
  const QString root = dir.filePath(QStringLiteral("marvik"));
  TMVEnvironment env;
  // An empty data root makes Start use the per-user location.
  env.Start(QStringLiteral("/opt/marvik"), QString());
  EXPECT_TRUE(env.Usable());
  EXPECT_TRUE(env.Errors().isEmpty()) << env.Errors().join(QLatin1Char('\n')).toStdString();
  for (const char* sub : {"Images", "Labels", "Templates", "Data", "Data/Backup"})
    EXPECT_TRUE(QDir(root + QLatin1Char('/') + QLatin1String(sub)).exists()) << sub;
  const TMVDataFolders& f = env.Folders();
  EXPECT_EQ(f.ProgramIni, root + QStringLiteral("/Data/program.ini"));
  EXPECT_EQ(f.DatabaseFile, root + QStringLiteral("/Data/marvik_data.db"));
  EXPECT_EQ(f.BackupDir, root + QStringLiteral("/Data/Backup"));
  EXPECT_EQ(env.Options().UserBackupData, f.BackupDir);
  EXPECT_EQ(env.Options().Language, QStringLiteral("marvik-en.ini"));
  EXPECT_EQ(env.Options().DecimCurrency, 3);
  EXPECT_TRUE(env.Options().FontBold);

  // Shutdown writes program.ini, which the checks below read.
  ASSERT_TRUE(env.Shutdown());
  const QString written = QString::fromUtf8(ReadFileBytes(f.ProgramIni));
  // Keys are written in lower case and in a fixed order, starting with the options section.
  EXPECT_TRUE(written.startsWith(QStringLiteral("[options]\nprintindex=0\nfontindex=0\nfontheight=0\nfontbold=1\n")))
      << written.toStdString();
  EXPECT_TRUE(written.contains(QStringLiteral("[MRU]\n0=\n1=\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("simcurrency=\u20AC\n")));
}

TEST(Environment, OptionsSurviveARoundTripWithUnknownAndBadKeys) {
  QTemporaryDir dir;
  const QString root = dir.path();
  QDir().mkpath(root + QStringLiteral("/Data"));
  WriteFileBytes(root + QStringLiteral("/Data/program.ini"),
                 "[options]\nlanguage=marvik-es.ini\nfontindex=notanumber\ndecimfloat=4\nUserBackupData=\nmine=kept\n"
                 "[MRU]\n0=/home/u/a.eti\n[Extra]\nx=y\n");
  TMVEnvironment env;
  // An empty program folder and an explicit data root.
  env.Start(QString(), root);
  EXPECT_EQ(env.Options().Language, QStringLiteral("marvik-es.ini"));
  // The unreadable fontindex falls back to 0, and the empty UserBackupData falls back to the
  // backup folder.
  EXPECT_EQ(env.Options().FontIndex, 0);
  EXPECT_EQ(env.Options().DecimFloat, 4);
  EXPECT_EQ(env.Options().UserBackupData, env.Folders().BackupDir);
  EXPECT_EQ(env.Options().Mru[0], QStringLiteral("/home/u/a.eti"));
  ASSERT_TRUE(env.Shutdown());

  const QString written = QString::fromUtf8(ReadFileBytes(root + QStringLiteral("/Data/program.ini")));
  // The unknown key and section survive the rewrite, and the bad fontindex is written as its
  // fallback.
  EXPECT_TRUE(written.contains(QStringLiteral("mine=kept\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("[Extra]\nx=y\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("UserBackupData=") + env.Folders().BackupDir));
  EXPECT_TRUE(written.contains(QStringLiteral("fontindex=0\n")));
}

TEST(Environment, DecimalCountsFromTheFileStayWithinZeroToTen) {
  struct Case {
    int line;
    const char* text;
    int currency;
    int number;
  };
  // Worked numbers: 99999 ends at 10 and -3 at 0; values already inside 0 to 10 are kept.
  const Case cases[] = {
      {__LINE__, "decimcurrency=99999\ndecimfloat=-3\n", 10, 0},
      {__LINE__, "decimcurrency=10\ndecimfloat=0\n", 10, 0},
      {__LINE__, "decimcurrency=4\ndecimfloat=7\n", 4, 7},
  };
  for (const Case& c : cases) {
    TIniFile ini;
    ini.Parse(QStringLiteral("[options]\n") + QLatin1String(c.text));
    TMVProgramOptions options;
    options.Read(ini, QStringLiteral("/backup"));
    EXPECT_EQ(options.DecimCurrency, c.currency) << "line " << c.line;
    EXPECT_EQ(options.DecimFloat, c.number) << "line " << c.line;
  }
}

TEST(Environment, AMissingNamedDataFolderOrAnUnwritableHomeIsReportedAndNothingIsCreated) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("typo"));
  // Cannot be created, because /dev/null is not a folder.
  const QString unwritable = QStringLiteral("/dev/null/home");
  struct TCase {
    int Line;
    QString DataRoot;  // given to Start
    QString PathData;  // MARVIK_PATHDATA
    QString DataHome;  // the home data folder
    QString Named;     // the path the message names
  };
  const TCase cases[] = {
      {__LINE__, missing, QString(), dir.path(), missing},
      {__LINE__, QString(), missing, dir.path(), missing},
      {__LINE__, QString(), QString(), unwritable, unwritable + QStringLiteral("/marvik/")},
  };
  for (const TCase& c : cases) {
    const TUserLocations home(c.DataHome);
    // Set after TUserLocations has unset the variable, and undone when the next case's
    // TUserLocations restores it.
    if (!c.PathData.isEmpty()) qputenv("MARVIK_PATHDATA", c.PathData.toUtf8());
    TMVEnvironment env;
    env.Start(QString(), c.DataRoot);
    EXPECT_FALSE(env.Usable()) << "line " << c.Line;
    ASSERT_FALSE(env.Errors().isEmpty()) << "line " << c.Line;
    EXPECT_TRUE(env.Errors().first().contains(c.Named))
        << "line " << c.Line << ": " << env.Errors().first().toStdString();
    // The options keep their defaults, such as DecimFloat 2, when start-up fails.
    EXPECT_EQ(env.Options().DecimFloat, 2) << "line " << c.Line;
    // Nothing is written when the environment is not usable.
    EXPECT_FALSE(env.Shutdown()) << "line " << c.Line;
    EXPECT_FALSE(QFileInfo::exists(missing)) << "line " << c.Line;
    // No folder was created for either the named path or the default root.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("marvik")))) << "line " << c.Line;
  }
}

TEST(Environment, TheProgramsFilesAreBesideItElseInTheInstalledShareFolder) {
  struct TCase {
    int Line;
    QStringList Folders;  // made below the temporary folder
    const char* Expected;
  };
  // A Languages folder beside the executable wins; otherwise share/marvik next to the prefix;
  // otherwise the executable's own folder.
  const TCase cases[] = {
      {__LINE__, {QStringLiteral("build/bin/Languages")}, "build/bin"},
      {__LINE__, {QStringLiteral("usr/bin"), QStringLiteral("usr/share/marvik/Languages")}, "usr/share/marvik"},
      // A program copied next to its files wins over an installed prefix.
      {__LINE__, {QStringLiteral("usr/bin/Languages"), QStringLiteral("usr/share/marvik")}, "usr/bin"},
      {__LINE__, {QStringLiteral("opt/bin")}, "opt/bin"},
  };
  for (const TCase& c : cases) {
    QTemporaryDir dir;
    for (const QString& folder : c.Folders) ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    // The executable's folder is the first two parts of the first folder, e.g. "usr/bin" from
    // "usr/bin/Languages".
    const QString executableDir = dir.filePath(c.Folders.front().section(QLatin1Char('/'), 0, 1));
    EXPECT_EQ(ResolveProgramDir(executableDir), dir.filePath(QLatin1String(c.Expected))) << "line " << c.Line;
    // TMVDataFolders::From gives the same folder with a trailing slash.
    EXPECT_EQ(TMVDataFolders::From(QString(), executableDir).ProgramDir,
              dir.filePath(QLatin1String(c.Expected)) + QLatin1Char('/'))
        << "line " << c.Line;
  }
}
