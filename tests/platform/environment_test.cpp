#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/test_support.h"
#include "platform/environment.h"


TEST(Environment, FirstStartCreatesTheFolderTreeAndDefaults) {
  QTemporaryDir dir;
  const QString root = dir.filePath(QStringLiteral("data"));
  TMVEnvironment env;
  env.Start(QStringLiteral("/opt/marvik"), root);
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

  ASSERT_TRUE(env.Shutdown());
  const QString written = QString::fromUtf8(ReadFileBytes(f.ProgramIni));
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
  env.Start(QString(), root);
  EXPECT_EQ(env.Options().Language, QStringLiteral("marvik-es.ini"));
  EXPECT_EQ(env.Options().FontIndex, 0);
  EXPECT_EQ(env.Options().DecimFloat, 4);
  EXPECT_EQ(env.Options().UserBackupData, env.Folders().BackupDir);
  EXPECT_EQ(env.Options().Mru[0], QStringLiteral("/home/u/a.eti"));
  ASSERT_TRUE(env.Shutdown());

  const QString written = QString::fromUtf8(ReadFileBytes(root + QStringLiteral("/Data/program.ini")));
  EXPECT_TRUE(written.contains(QStringLiteral("mine=kept\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("[Extra]\nx=y\n")));
  EXPECT_TRUE(written.contains(QStringLiteral("UserBackupData=") + env.Folders().BackupDir));
  EXPECT_TRUE(written.contains(QStringLiteral("fontindex=0\n")));
}

TEST(Environment, UnwritableDataFolderIsReportedAndTheProgramGoesOn) {
  TMVEnvironment env;
  env.Start(QString(), QStringLiteral("/dev/null/marvik"));
  EXPECT_FALSE(env.Errors().isEmpty());
  EXPECT_EQ(env.Options().DecimFloat, 2);
  EXPECT_FALSE(env.Shutdown());
}
