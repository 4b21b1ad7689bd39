// The database commands as the user meets them: the questions, the
// messages, and a recovery that refuses before it asks.

#include <QDir>
#include <QFile>

#include "data/dm.h"
#include "main_window_fixture.h"
#include "support/test_support.h"

namespace {
// Both helpers read the folders of the window's current environment, so they always follow the
// data folder the fixture created.
class MaintenanceCommandsTest : public MainWindowTest {
 protected:
  QString Database() const { return Folders().DatabaseFile; }
  QStringList Backups() const { return QDir(Folders().BackupDir).entryList(QDir::Files); }
};

TEST_F(MaintenanceCommandsTest, CopyAsksFirstAndSaysWhenTheCopyIsMade) {
  // No answer is scripted for this first run, so the copy question is refused and no backup may
  // appear.
  Command("CopyData")->trigger();
  EXPECT_EQ(Prompts->Questions, QStringList{QStringLiteral("Copy Database?")});
  EXPECT_TRUE(Backups().isEmpty());
  Prompts->Answers = {TMVAnswer::anYes};
  // Answering Yes makes exactly one backup file and one confirmation message.
  Command("CopyData")->trigger();
  EXPECT_EQ(Prompts->Messages, QStringList{QStringLiteral("Backup database created")});
  EXPECT_EQ(Backups().size(), 1);
}

TEST_F(MaintenanceCommandsTest, CompactionNamesTheFileInBrackets) {
  Command("Compact")->trigger();
  // The message names the live database file between brackets.
  EXPECT_EQ(Prompts->Messages, QStringList{QStringLiteral("DATABASE : [%1] COMPACTED").arg(Database())});
  EXPECT_TRUE(Prompts->Errors.isEmpty());
  // After compaction the session's connection must be open again, so later commands still reach
  // the data.
  EXPECT_TRUE(Window->Session().Data()->ZConnect().IsOpen());
}

TEST_F(MaintenanceCommandsTest, RecoveryRefusesTheLiveFileAndOtherFilesWithoutAsking) {
  const QString junk = Dir.filePath(QStringLiteral("junk.db"));
  WriteFileBytes(junk, "not a database at all");
  // Each case records its source line for SCOPED_TRACE, so a failure names the case that produced
  // it.
  const struct {
    int Line;
    QString File;
    const char* Error;
  } cases[] = {
      {__LINE__, Database(), "The chosen file is the database in use"},
      {__LINE__, junk, "The chosen file is not a MARVIK database: "},
  };
  // The live database's bytes are read before any attempt so each case can prove the file was left
  // as it was.
  const QByteArray before = ReadFileBytes(Database());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // Errors are cleared in each pass so exactly one error is expected per refusal.
    Prompts->Errors.clear();
    Prompts->OpenName = c.File;
    Command("RecoverData")->trigger();
    ASSERT_EQ(Prompts->Errors.size(), 1);
    // Only the start of the message is compared, because the junk-file error goes on after the
    // colon.
    EXPECT_TRUE(Prompts->Errors[0].startsWith(QLatin1String(c.Error))) << Prompts->Errors[0].toStdString();
    // Both refusals happen before the replace question, so no question is recorded.
    EXPECT_TRUE(Prompts->Questions.isEmpty());
    EXPECT_EQ(ReadFileBytes(Database()), before);
    // A refused recovery leaves no backup, not even a copy of the live file.
    EXPECT_TRUE(Backups().isEmpty());
  }
}

TEST_F(MaintenanceCommandsTest, RecoveryAsksOnceAndLeavesACopyOfTheReplacedDatabase) {
  Prompts->Answers = {TMVAnswer::anYes};
  // A first backup is made so there is a genuine database file to recover from.
  Command("CopyData")->trigger();
  ASSERT_EQ(Backups().size(), 1);
  // Earlier questions and messages are cleared so the checks below see only what the recovery
  // produced.
  Prompts->Questions.clear();
  Prompts->Messages.clear();
  Prompts->OpenName = QDir(Folders().BackupDir).filePath(Backups().front());
  Prompts->Answers = {TMVAnswer::anYes};
  Command("RecoverData")->trigger();
  // The open dialog for recovery is offered the SQLite file filter.
  EXPECT_EQ(Prompts->Filters.back(), QStringLiteral("SQLite (*.db)"));
  EXPECT_EQ(Prompts->Questions, QStringList{QStringLiteral("Replace current database %1?").arg(Database())});
  EXPECT_EQ(Prompts->Messages, QStringList{QStringLiteral("Copy database recovered")});
  EXPECT_TRUE(Prompts->Errors.isEmpty());
  // The second backup is the copy of the database the recovery replaced.
  EXPECT_EQ(Backups().size(), 2);
  EXPECT_TRUE(Window->Session().Data()->ZConnect().IsOpen());
}
}  // namespace
