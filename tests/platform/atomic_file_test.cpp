/*
 * Checks that a failed write never damages the file it targets. The first test runs three writers
 * (WriteFileAtomically, TIniFile::Save and TMVLabelDefinitions::Save) while a TFailingWrites guard
 * built from each case's FailAt is alive. Each must return the system's message, leave the old
 * bytes in place and leave no extra entry in the folder; once the guard is gone, the same writer
 * must succeed. The second test covers kept permissions, followed or replaced symbolic links,
 * abandoned writes, FIFOs and missing folders.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/ini_file.h"
#include "platform/label_definitions_file.h"
#include "support/failing_writes.h"
#include "support/test_support.h"

namespace {
// The contents each case writes first, so a failed write can be seen leaving them in place.
const QByteArray kOld = "the file as it was\n";
}  // namespace

TEST(AtomicFile, EveryWriterKeepsTheOldFileAndReportsTheSystemsReason) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("target"));
  TIniFile ini;
  ini.WriteString(QStringLiteral("options"), QStringLiteral("language"), QStringLiteral("marvik-en.ini"));
  TMVLabelDefinitions sheets;
  sheets.Load(QStringLiteral(MARVIK_SHEETS));
  const QByteArray big(200 * 1024, 'x');  // beyond the writer's own buffer
  struct TCase {
    int Line;
    std::function<QString()> Write;
    qint64 FailAt;
  };
  // The failure falls at the first byte, in the middle and at the last byte of the large write,
  // and early and late in the other writers.
  const TCase cases[] = {
      {__LINE__, [&] { return WriteFileAtomically(path, big); }, 0},
      {__LINE__, [&] { return WriteFileAtomically(path, big); }, 100 * 1024},
      {__LINE__, [&] { return WriteFileAtomically(path, big); }, big.size() - 1},
      {__LINE__, [&] { return ini.Save(path); }, 0},
      {__LINE__, [&] { return ini.Save(path); }, 10},
      {__LINE__, [&] { return sheets.Save(path); }, 1000},
  };
  for (const TCase& c : cases) {
    WriteFileBytes(path, kOld);
    QString why;
    {
      // Scoped so the guard is gone before the retry below.
      const TFailingWrites full(c.FailAt);
      why = c.Write();
    }
    EXPECT_EQ(why, QStringLiteral("No space left on device")) << "line " << c.Line;
    EXPECT_EQ(ReadFileBytes(path), kOld) << "line " << c.Line;
    // The only entry left is the target: no temporary file remains after the failure.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("target")}) << "line " << c.Line;
    // With room on the disk the same writer succeeds.
    EXPECT_EQ(c.Write(), QString()) << "line " << c.Line;
    EXPECT_NE(ReadFileBytes(path), kOld) << "line " << c.Line;
  }
}

TEST(AtomicFile, ReplacesKeepingPermissionsAndLinksButNeverSpecialFiles) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("file"));
  WriteFileBytes(file, kOld);
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  EXPECT_EQ(WriteFileAtomically(file, "new"), QString());
  EXPECT_EQ(ReadFileBytes(file), "new");
  // The group read bit is kept; Qt reports the current user's bits, ReadUser and WriteUser, as set
  // because the user owns the file.
  EXPECT_EQ(QFile::permissions(file),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);

  // A link is followed and kept, unless the writer is told to replace it.
  const QString link = dir.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(file, link));
  EXPECT_EQ(WriteFileAtomically(link, "through"), QString());
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
  EXPECT_EQ(ReadFileBytes(file), "through");
  // Replace writes a regular file in place of the link and leaves the old target untouched.
  TMVAtomicFile replace(link, TMVAtomicFile::TLinks::Replace);
  ASSERT_TRUE(replace.open(QIODevice::WriteOnly));
  replace.write("instead");
  ASSERT_TRUE(replace.Commit());
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadFileBytes(link), "instead");
  EXPECT_EQ(ReadFileBytes(file), "through");

  // An abandoned write leaves nothing behind.
  {
    // No Commit is called, so destroying the writer discards the half-written data.
    TMVAtomicFile dropped(file);
    ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
    dropped.write("half");
  }
  EXPECT_EQ(ReadFileBytes(file), "through");
  EXPECT_EQ(FolderEntries(dir.path()), (QStringList{QStringLiteral("file"), QStringLiteral("link")}));

  const QString fifo = dir.filePath(QStringLiteral("fifo"));
  // A FIFO, which the writer refuses and leaves in place.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(WriteFileAtomically(fifo, "x"), QStringLiteral("Not a regular file"));
  EXPECT_TRUE(QFileInfo(fifo).exists());
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  // A folder that does not exist reports the system's message.
  EXPECT_EQ(WriteFileAtomically(dir.filePath(QStringLiteral("no/folder/x")), "x"),
            QStringLiteral("No such file or directory"));
}
