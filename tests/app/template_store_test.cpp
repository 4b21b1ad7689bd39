// The templates folder's file operations: names that would leave the
// folder, links pointing outside it, and moves and deletions that keep
// what lies beyond.

#include "app/templates/template_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/test_support.h"

namespace {
class TemplateStoreTest : public ::testing::Test {
 protected:
  // Store is built after Dir and so sits inside the temporary folder; the sibling folder outside,
  // with keep.eti in it, is the file every test checks was never touched.
  TemplateStoreTest() : Store(Dir.filePath(QStringLiteral("Templates"))) {
    QDir().mkpath(Outside());
    WriteFileBytes(Outside() + QStringLiteral("/keep.eti"), "outside");
  }
  // In builds a path under the store's root, so each expected path starts from Root() exactly as
  // the store reports it.
  QString In(const QString& relative) const { return Store.Root() + QLatin1Char('/') + relative; }
  QString Outside() const { return Dir.filePath(QStringLiteral("outside")); }
  void MakeFolders(std::initializer_list<const char*> folders) const {
    for (const char* folder : folders) ASSERT_TRUE(QDir().mkpath(In(QLatin1String(folder))));
  }
  // Paths flattens the tree depth first, adding two spaces of indent per level, so a nested layout
  // compares as one list of lines.
  static QStringList Paths(const std::vector<TTemplateFolder>& nodes, const QString& indent = QString()) {
    QStringList lines;
    for (const TTemplateFolder& node : nodes)
      lines << indent + node.Data.FolderName << Paths(node.Children, indent + QStringLiteral("  "));
    return lines;
  }

  QTemporaryDir Dir;
  TTemplateStore Store;
};

TEST_F(TemplateStoreTest, NamesThatCarryAPathAreRefused) {
  const struct {
    int Line;
    QString Name;
    bool Valid;
  } cases[] = {
      {__LINE__, QStringLiteral("Shipping"), true}, {__LINE__, QStringLiteral("..x"), true},
      {__LINE__, QStringLiteral("Año 2026"), true}, {__LINE__, QString(), false},
      {__LINE__, QStringLiteral("."), false},       {__LINE__, QStringLiteral(".."), false},
      {__LINE__, QStringLiteral("../x"), false},    {__LINE__, QStringLiteral("a/b"), false},
      {__LINE__, QStringLiteral("a\\b"), false},    {__LINE__, QStringLiteral("a\nb"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(TTemplateStore::ValidName(c.Name), c.Valid) << c.Line;
}

TEST_F(TemplateStoreTest, TheTreeShowsNestedFoldersButNoLinks) {
  MakeFolders({"Food/Jars/Small", "Food/Boxes", "Address"});
  // The stray .eti file and the two links must not appear: only real folders are listed.
  WriteFileBytes(In(QStringLiteral("Food/label.eti")), "a file, not a folder");
  ASSERT_TRUE(QFile::link(Outside(), In(QStringLiteral("Food/Linked"))));
  // This link points back at the root, so listing it would never end; the tree has to leave it
  // out.
  ASSERT_TRUE(QFile::link(Store.Root(), In(QStringLiteral("Address/Loop"))));
  // Folders come out sorted by name at each level: Address before Food, and Boxes before Jars.
  EXPECT_EQ(Paths(Store.Tree()), (QStringList{"Address", "Food", "  Boxes", "  Jars", "    Small"}));
  // Index 1 is Food, its child 1 is Jars, and that child's child 0 is Small, whose full path is
  // reported.
  EXPECT_EQ(Store.Tree()[1].Children[1].Children[0].Data.FolderPath, In(QStringLiteral("Food/Jars/Small")));
}

// Every operation handed a place beyond the templates folder, or a name
// that leads there, changes nothing anywhere.
TEST_F(TemplateStoreTest, NothingReachesOutsideTheTemplatesFolder) {
  MakeFolders({"Food"});
  ASSERT_TRUE(QFile::link(Outside(), In(QStringLiteral("Linked"))));
  // One link is a folder link and one a file link, both pointing outside, to test each kind of
  // escape.
  ASSERT_TRUE(QFile::link(Outside() + QStringLiteral("/keep.eti"), In(QStringLiteral("Food/link.eti"))));
  const QString food = In(QStringLiteral("Food"));
  const QString linked = In(QStringLiteral("Linked"));

  // Failed folder and file-name operations return an empty path; failed deletions and moves return
  // false.
  EXPECT_TRUE(Store.AddFolder(food, QStringLiteral("../x")).isEmpty());
  EXPECT_TRUE(Store.AddFolder(linked, QStringLiteral("x")).isEmpty());
  // The path climbs above the root through "..", so it is refused even though the name is valid.
  EXPECT_TRUE(Store.AddFolder(food + QStringLiteral("/../.."), QStringLiteral("x")).isEmpty());
  EXPECT_TRUE(Store.RenameFolder(food, QStringLiteral("../x")).isEmpty());
  EXPECT_TRUE(Store.RenameFolder(linked, QStringLiteral("x")).isEmpty());
  // The root itself can be neither renamed nor deleted.
  EXPECT_TRUE(Store.RenameFolder(Store.Root(), QStringLiteral("x")).isEmpty());
  EXPECT_FALSE(Store.DeleteFolder(linked));
  EXPECT_FALSE(Store.DeleteFolder(Store.Root()));
  EXPECT_FALSE(Store.DeleteFolder(Outside()));
  EXPECT_TRUE(Store.TemplateFile(food, QStringLiteral("../../x")).isEmpty());
  EXPECT_TRUE(Store.TemplateFile(linked, QStringLiteral("x")).isEmpty());
  // WriteTemplate returns a non-empty error text on failure, so writing through the file link is
  // refused.
  EXPECT_FALSE(Store.WriteTemplate(In(QStringLiteral("Food/link.eti")), "written through").isEmpty());
  EXPECT_FALSE(Store.WriteTemplate(Outside() + QStringLiteral("/new.eti"), "written").isEmpty());
  EXPECT_FALSE(Store.MoveTemplate(In(QStringLiteral("Food/link.eti")), Store.Root()));
  EXPECT_FALSE(Store.MoveTemplate(Outside() + QStringLiteral("/keep.eti"), food));

  // Afterwards, the outside folder holds only keep.eti with its original bytes, and the root holds
  // only what the test itself made.
  EXPECT_EQ(QDir(Outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"keep.eti"});
  EXPECT_EQ(ReadFileBytes(Outside() + QStringLiteral("/keep.eti")), QByteArray("outside"));
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("x"))));
  EXPECT_EQ(QDir(Store.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Food", "Linked"}));
}

TEST_F(TemplateStoreTest, FoldersAreMadeRenamedAndDeletedWithWhatTheyHold) {
  // AddFolder returns the new folder's full path, which later calls take as their parent.
  const QString food = Store.AddFolder(Store.Root(), QStringLiteral("Food"));
  ASSERT_EQ(food, In(QStringLiteral("Food")));
  const QString jars = Store.AddFolder(food, QStringLiteral("Jars"));
  ASSERT_EQ(jars, In(QStringLiteral("Food/Jars")));
  // An existing name gives an empty result, not a second folder.
  EXPECT_TRUE(Store.AddFolder(food, QStringLiteral("Jars")).isEmpty());  // already there
  ASSERT_FALSE(Store.AddFolder(Store.Root(), QStringLiteral("Drinks")).isEmpty());
  // Renaming to the current name or to a taken name gives an empty result; a successful rename
  // returns the new path.
  EXPECT_TRUE(Store.RenameFolder(jars, QStringLiteral("Jars")).isEmpty());
  EXPECT_TRUE(Store.RenameFolder(food, QStringLiteral("Drinks")).isEmpty());  // taken
  const QString pots = Store.RenameFolder(jars, QStringLiteral("Pots"));
  EXPECT_EQ(pots, In(QStringLiteral("Food/Pots")));

  // TemplateFile adds the .eti extension to the name and places it in the given folder.
  const QString file = Store.TemplateFile(pots, QStringLiteral("Honey"));
  EXPECT_EQ(file, In(QStringLiteral("Food/Pots/Honey.eti")));
  // An empty result from WriteTemplate means the write succeeded.
  EXPECT_TRUE(Store.WriteTemplate(file, "honey").isEmpty());
  ASSERT_TRUE(QFile::link(Outside(), pots + QStringLiteral("/Linked")));
  ASSERT_TRUE(QFile::link(Outside() + QStringLiteral("/keep.eti"), pots + QStringLiteral("/keep.eti")));
  // The folder is deleted along with its file and the two links, without following the links: the
  // outside file keeps its bytes.
  EXPECT_TRUE(Store.DeleteFolder(food));
  EXPECT_FALSE(QFileInfo::exists(food));
  EXPECT_EQ(ReadFileBytes(Outside() + QStringLiteral("/keep.eti")), QByteArray("outside"));
}

TEST_F(TemplateStoreTest, TemplatesMoveUnderTheirNameButNeverOverAnother) {
  MakeFolders({"A", "B"});
  const QString first = In(QStringLiteral("A/first.eti"));
  WriteFileBytes(first, "first");
  WriteFileBytes(In(QStringLiteral("B/taken.eti")), "B's");
  WriteFileBytes(In(QStringLiteral("A/taken.eti")), "A's");
  // The template keeps its file name in the new folder and is gone from the old one.
  EXPECT_TRUE(Store.MoveTemplate(first, In(QStringLiteral("B"))));
  EXPECT_EQ(ReadFileBytes(In(QStringLiteral("B/first.eti"))), QByteArray("first"));
  EXPECT_FALSE(QFileInfo::exists(first));
  // Moving onto a name already taken in the destination is refused, and both files keep their own
  // contents.
  EXPECT_FALSE(Store.MoveTemplate(In(QStringLiteral("A/taken.eti")), In(QStringLiteral("B"))));
  EXPECT_EQ(ReadFileBytes(In(QStringLiteral("B/taken.eti"))), QByteArray("B's"));
  EXPECT_EQ(ReadFileBytes(In(QStringLiteral("A/taken.eti"))), QByteArray("A's"));
}
}  // namespace
