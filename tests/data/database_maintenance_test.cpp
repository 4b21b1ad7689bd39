// Copies, compaction and recovery of the catalogue database: dated names
// that never overwrite, a backup folder made when missing, and a recovery
// that refuses anything but another catalogue database.

#include "data/database_maintenance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "data/catalogue_schema.h"
#include "data_fixture.h"
#include "support/test_support.h"

namespace {
// A fixed day keeps the copy file names in the assertions predictable.
const QDate kDay(2014, 3, 7);

// The number of user tables a database file's catalogue lists.
int CatalogueTables(const QString& file) {
  TMVSqliteDatabase db;
  db.Open(file);
  // The count is taken out of the result as qint64; std::get throws if the value holds another
  // type.
  return static_cast<int>(std::get<qint64>(db.QueryValue(QStringLiteral("SELECT count(*) FROM DEF_TABLES"))));
}

// Sample is declared first, so its folder and database exist before Data connects to them in the
// initialiser list.
class MaintenanceTest : public ::testing::Test {
 protected:
  MaintenanceTest() : Data(Sample.Dir()) {
    EXPECT_TRUE(Data.ConectaDatosSqlite());
    Data.CargaDatos(Datasets);
  }
  // Two levels below a Backup folder that does not exist yet, so a copy has to create the whole
  // path.
  QString Backup() const { return Sample.Dir() + QStringLiteral("/Backup/deeper"); }

  TSampleData Sample;
  TDM Data;
  TMVDatasets Datasets;
};

// Three copies made on the same day must not overwrite each other: the second and third get _1 and
// _2 suffixes. Each copy must be a full catalogue with the sample's two tables.
TEST_F(MaintenanceTest, CopiesOfOneDayGetCountedNamesInAFolderMadeForThem) {
  TDatabaseMaintenance maintenance(Data, Backup());
  QStringList written;
  for (int i = 0; i < 3; ++i) {
    const TMVMaintenanceResult copy = maintenance.CopyData(kDay);
    ASSERT_TRUE(copy.Ok()) << copy.Reason.toStdString();
    written << QFileInfo(copy.File).fileName();
    EXPECT_EQ(CatalogueTables(copy.File), 2);
  }
  EXPECT_EQ(written,
            (QStringList{"marvik_data_7_3_2014.db", "marvik_data_7_3_2014_1.db", "marvik_data_7_3_2014_2.db"}));
  // Nothing but the copies is left behind.
  EXPECT_EQ(QDir(Backup()).entryList(QDir::Files).size(), 3);
  // The program's own cursors are still there to read from.
  EXPECT_TRUE(Data.Tables(0).Active());
}

// A plain file named Backup stops the folder from being created, so the copy fails with a reason
// instead of writing somewhere else.
TEST_F(MaintenanceTest, ACopyWithoutAFolderToPutItInFails) {
  WriteFileBytes(Sample.Dir() + QStringLiteral("/Backup"), "a file where the folder should be");
  const TMVMaintenanceResult copy = TDatabaseMaintenance(Data, Backup()).CopyData(kDay);
  EXPECT_EQ(copy.Problem, TMVMaintenanceProblem::mpCopyFailed);
  EXPECT_FALSE(copy.Reason.isEmpty());
}

// After compaction the connection is open again and the reloaded cursors still have records.
TEST_F(MaintenanceTest, CompactionKeepsTheDataReadable) {
  const TMVMaintenanceResult compacted = TDatabaseMaintenance(Data, Backup()).Compact();
  EXPECT_TRUE(compacted.Ok());
  EXPECT_TRUE(Data.ZConnect().IsOpen());
  ASSERT_EQ(Data.TableCount(), 2);
  EXPECT_TRUE(Data.Tables(0).Active());
  EXPECT_GT(Data.Tables(0).RecordCount(), 0);
}

// A file that must never replace the live database leaves it, byte for
// byte, as it was, and leaves no backup behind.
TEST_F(MaintenanceTest, RecoveryRefusesWhatIsNoOtherCatalogue) {
  // The live file, a symbolic link and a hard link to it must all count as the same file. A text
  // file that starts like an SQLite header, a database without catalogue tables, a missing path
  // and a folder must all count as not a catalogue.
  const QString live = Data.DatabaseFile();
  const QString text = Sample.Dir() + QStringLiteral("/notes.db");
  WriteFileBytes(text, "SQLite format 3 is what this file only pretends to be");
  const QString plain = Sample.Dir() + QStringLiteral("/plain.db");
  {
    TMVSqliteDatabase db;
    db.Open(plain, true);
    MakeNumberedTable(db, QStringLiteral("T"), 3);
  }
  const QString link = Sample.Dir() + QStringLiteral("/link.db");
  ASSERT_TRUE(QFile::link(live, link));
  const QString hard = Sample.Dir() + QStringLiteral("/hard.db");
  // POSIX link() makes a second directory entry for the same file.
  ASSERT_EQ(::link(QFile::encodeName(live).constData(), QFile::encodeName(hard).constData()), 0);

  const struct {
    int Line;
    QString File;
    TMVMaintenanceProblem Problem;
  } cases[] = {
      {__LINE__, live, TMVMaintenanceProblem::mpSameFile},
      {__LINE__, link, TMVMaintenanceProblem::mpSameFile},
      {__LINE__, hard, TMVMaintenanceProblem::mpSameFile},
      {__LINE__, text, TMVMaintenanceProblem::mpNotCatalogue},
      {__LINE__, plain, TMVMaintenanceProblem::mpNotCatalogue},
      {__LINE__, Sample.Dir() + QStringLiteral("/missing.db"), TMVMaintenanceProblem::mpNotCatalogue},
      {__LINE__, Sample.Dir(), TMVMaintenanceProblem::mpNotCatalogue},
  };
  const QByteArray before = ReadFileBytes(live);
  TDatabaseMaintenance maintenance(Data, Backup());
  // For every refused case, the live file is compared byte for byte, no backup folder may appear,
  // and the one loaded dataset must still be there.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    const TMVMaintenanceResult result = maintenance.RecoverData(c.File, Datasets, kDay);
    EXPECT_EQ(result.Problem, c.Problem);
    EXPECT_EQ(ReadFileBytes(live), before);
    EXPECT_FALSE(QFileInfo::exists(Backup()));
    EXPECT_EQ(Datasets.Count(), 1);
  }
}

// When the backup cannot be written, recovery stops before touching the live file, so the data and
// the open cursors stay as they were.
TEST_F(MaintenanceTest, RecoveryIsAbandonedWhenTheOldDatabaseCannotBeCopied) {
  const QString empty = Sample.Dir() + QStringLiteral("/empty.db");
  ASSERT_TRUE(CreateCatalogueDatabase(empty).isEmpty());
  WriteFileBytes(Sample.Dir() + QStringLiteral("/Backup"), "a file where the folder should be");
  const QByteArray before = ReadFileBytes(Data.DatabaseFile());
  const TMVMaintenanceResult result = TDatabaseMaintenance(Data, Backup()).RecoverData(empty, Datasets, kDay);
  EXPECT_EQ(result.Problem, TMVMaintenanceProblem::mpBackupFailed);
  EXPECT_EQ(ReadFileBytes(Data.DatabaseFile()), before);
  EXPECT_EQ(Datasets.Count(), 1);
  EXPECT_TRUE(Data.Tables(0).Active());
}

// Out to an empty catalogue and back from the copy the first step left:
// each time the catalogue in memory follows the file.
TEST_F(MaintenanceTest, RecoveryBacksUpReplacesAndReloads) {
  // CreateCatalogueDatabase returns an empty string on success, as asserted here. Recovering from
  // the empty catalogue first saves the live data under the day's first name; that backup holds
  // two tables, and the datasets and tables drop to zero. Recovering from that backup then saves
  // the empty catalogue as _1 with no tables and reloads PRODUCTS.
  const QString empty = Sample.Dir() + QStringLiteral("/empty.db");
  ASSERT_TRUE(CreateCatalogueDatabase(empty).isEmpty());
  TDatabaseMaintenance maintenance(Data, Backup());

  const TMVMaintenanceResult out = maintenance.RecoverData(empty, Datasets, kDay);
  ASSERT_TRUE(out.Ok()) << out.Reason.toStdString();
  EXPECT_EQ(QFileInfo(out.File).fileName(), QStringLiteral("marvik_data_7_3_2014.db"));
  EXPECT_EQ(CatalogueTables(out.File), 2);
  EXPECT_EQ(Datasets.Count(), 0);
  EXPECT_EQ(Data.TableCount(), 0);
  EXPECT_TRUE(Data.ZConnect().IsOpen());

  const TMVMaintenanceResult back = maintenance.RecoverData(out.File, Datasets, kDay);
  ASSERT_TRUE(back.Ok()) << back.Reason.toStdString();
  EXPECT_EQ(QFileInfo(back.File).fileName(), QStringLiteral("marvik_data_7_3_2014_1.db"));
  EXPECT_EQ(CatalogueTables(back.File), 0);
  ASSERT_EQ(Datasets.Count(), 1);
  EXPECT_EQ(Datasets.Items(0).Name(), QStringLiteral("PRODUCTS"));
  ASSERT_EQ(Data.TableCount(), 2);
  EXPECT_GT(Data.Tables(0).RecordCount(), 0);
}
}  // namespace
