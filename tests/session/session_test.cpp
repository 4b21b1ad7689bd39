/*
 * Checks how a session starts from a program folder and a data folder. A first start copies the
 * label definitions and the shipped templates into the data folder, creates the database and
 * program.ini, and points the lab at the copied files. Later starts leave every file byte for byte
 * as it was, and they do not restore a template the user deleted. The second test checks three
 * things: the language chosen in program.ini is loaded, switching language is written back to that
 * file, and a data folder that cannot be created yields errors, no data module and no cursor
 * source.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/dm.h"
#include "model/custom_lab.h"
#include "support/test_support.h"

namespace {
// Every file below dir with its contents, to compare two starts.
QMap<QString, QByteArray> Snapshot(const QString& dir) {
  // Keyed by full path, so two snapshots of the same folder compare entry by entry, contents
  // included.
  QMap<QString, QByteArray> files;
  QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(path, ReadFileBytes(path));
  }
  return files;
}
}  // namespace

TEST(Session, FirstStartCreatesWhatItNeedsAndASecondChangesNothing) {
  QTemporaryDir program;
  QTemporaryDir data;
  // One line of a label definitions file in the program folder; the first start must copy it
  // unchanged to Data/labels.dls.
  WriteFileBytes(program.filePath(QStringLiteral("labels.dls")), "^Sheet one^|0|A4|0|210|297|60|35|4|4|5|10|3|7\r\n");
  QDir().mkpath(program.filePath(QStringLiteral("Templates/Shop")));
  WriteFileBytes(program.filePath(QStringLiteral("Templates/Shop/tag.eti")), "a shipped template");
  const QString shipped = data.filePath(QStringLiteral("Templates/Shop/tag.eti"));
  {
    TMVCustomLab lab;
    TMVSession session(lab);
    session.Start(program.path(), data.path());
    EXPECT_TRUE(session.Errors().isEmpty()) << session.Errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(session.Data(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Data/marvik_data.db"))));
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Data/program.ini"))));
    EXPECT_EQ(ReadFileBytes(data.filePath(QStringLiteral("Data/labels.dls"))),
              ReadFileBytes(program.filePath(QStringLiteral("labels.dls"))));
    EXPECT_EQ(lab.LabelDefs, data.filePath(QStringLiteral("Data/labels.dls")));
    EXPECT_EQ(ReadFileBytes(shipped), QByteArray("a shipped template"));
    EXPECT_EQ(lab.ImagesDir, data.filePath(QStringLiteral("Images/")));
    EXPECT_EQ(lab.DataAccessType, TMVDataAccessType::daDataSet);
    EXPECT_FALSE(lab.MarkEmptyImage);
    EXPECT_TRUE(lab.IniTranslate.endsWith(QStringLiteral("marvik-en.ini")));
    session.Shutdown();
  }
  // Taken after Shutdown, so anything the session writes on shutdown is part of the snapshot and
  // must come out identical on the next start.
  const auto first = Snapshot(data.path());
  {
    TMVCustomLab lab;
    TMVSession session(lab);
    session.Start(program.path(), data.path());
    session.Shutdown();
  }
  EXPECT_EQ(Snapshot(data.path()), first);
  // A template the user deleted is not brought back.
  QFile::remove(shipped);
  {
    TMVCustomLab lab;
    TMVSession session(lab);
    session.Start(program.path(), data.path());
    session.Shutdown();
  }
  EXPECT_FALSE(QFileInfo::exists(shipped));
}

TEST(Session, ChosenLanguageAndAnUnusableDataFolder) {
  QTemporaryDir data;
  QDir().mkpath(data.filePath(QStringLiteral("Data")));
  WriteFileBytes(data.filePath(QStringLiteral("Data/program.ini")), "[options]\nlanguage=marvik-es.ini\n");
  TMVCustomLab lab;
  {
    TMVSession session(lab);
    // With an empty program folder there is nothing to copy; only the data folder with its
    // program.ini matters.
    session.Start(QString(), data.path());
    EXPECT_EQ(session.Languages().CurrentFile(), QStringLiteral("marvik-es.ini"));
    // The Spanish file is loaded, so this text is no longer the English "Open".
    EXPECT_NE(session.Languages().Text(TMVLangText::MVTfiopen), QStringLiteral("Open"));
    EXPECT_TRUE(session.SelectLanguage(QStringLiteral("marvik-en.ini")));
    EXPECT_EQ(session.Languages().Text(TMVLangText::MVTfiopen), QStringLiteral("Open"));
    // Selecting the language already in use returns false.
    EXPECT_FALSE(session.SelectLanguage(QStringLiteral("marvik-en.ini")));
    session.Shutdown();
  }
  EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(data.filePath(QStringLiteral("Data/program.ini"))))
                  .contains(QStringLiteral("language=marvik-en.ini")));

  TMVCustomLab other;
  TMVSession broken(other);
  // /dev/null is not a folder, so nothing can be created below it and the start must fail.
  broken.Start(QString(), QStringLiteral("/dev/null/marvik"));
  EXPECT_FALSE(broken.Errors().isEmpty());
  EXPECT_EQ(broken.Data(), nullptr);
  EXPECT_EQ(other.CursorSource(), nullptr);
}
