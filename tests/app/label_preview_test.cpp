// Previews of label files: the open dialog's texts for old and current
// files, the grid of a folder's thumbnails, and that looking at a file never
// changes the label being edited.

#include "app/preview/label_preview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QTest>

#include "app/preview/file_preview.h"
#include "app/preview/open_dialog.h"
#include "main_window_fixture.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "model/label_file.h"
#include "support/test_support.h"

namespace {
// A label of version 20, old layout (strings first, no byte counts), 60 x 35
// mm in hundredths, no counters and no elements.
QByteArray Version20Label() {
  // Values are appended in the host's memory order, one field after another with no padding.
  QByteArray f;
  const auto i32 = [&f](int32_t v) { f.append(reinterpret_cast<const char*>(&v), 4); };
  const auto u8 = [&f](uint8_t v) { f.append(static_cast<char>(v)); };
  // A string is a 32-bit count of UTF-16 units followed by two bytes per unit, so an empty string
  // is just a four-byte zero.
  const auto wide = [&](const QString& s) {
    i32(static_cast<int32_t>(s.size()));
    for (const QChar c : s) f.append(reinterpret_cast<const char*>(&c), 2);
  };
  // The fifth string is the name the preview shows, "Twenty" in the panel cases below.
  for (const char* text : {"", "", "", "", "Twenty", "A4"}) wide(QLatin1String(text));
  i32(20);
  u8(0);                               // no embedded picture
  u8(2), u8(0), u8(1);                 // snap none, millimetres, access type 1
  // 6000 by 3500 hundredths of a millimetre appear in the panel as " (60.00 x 35.00) mm".
  i32(6000), i32(3500);                // label size
  for (int i = 0; i < 4; ++i) i32(0);  // margins and gaps
  i32(1), i32(1), i32(21000), i32(29700), i32(0), u8(0);
  i32(500), i32(0), i32(0), i32(0), u8(0), i32(1), u8('A');  // title height, colour, position, printed, "A"
  i32(0);                                                    // title text
  i32(0xFFFFFF), i32(0xFFFFFF), i32(0xFF), u8(0), i32(0), i32(0), u8(0), u8(0);
  i32(0xFF), i32(100), i32(100), u8(0), u8(0), i32(0xFF);  // editor settings
  i32(0), i32(0), i32(0), i32(0), u8(1), i32(1);           // frame
  u8(0), i32(1), i32(0xFF), i32(1), i32(1), i32(1), i32(0);
  f.append("\x09\x00", 2), u8(0);  // paper code, orientation
  i32(0), i32(0);                  // no counters, no elements
  return f;
}

// A label saved by the program: version 2700.
QString SavedLabel(const QString& path, const QString& name, TMVUnits units = TMVUnits::unMM) {
  // Saved through the lab's own writer, so the file carries the current version, 2700.
  TMVCustomLab lab;
  lab.SetUnits(units);
  lab.Measure().SetNamesRaw(name, QStringLiteral("A4"));
  // 10160 by 5080 hundredths of a millimetre are 101.60 by 50.80 mm, or 4.00 by 2.00 inches when
  // the units are inches (10160 / 2540 = 4).
  lab.Measure().SetRaw(10160, 5080);
  TMVElement* box = lab.CreateElement(TMVEle::deRect);
  box->SetPoint1(500, 500);
  box->SetPoint2(9000, 4000);
  lab.SaveLabel(path);
  return path;
}

TEST(LabelPreview, VersionTexts) {
  const struct {
    int Line;
    int Version;
    const char* Text;
  } cases[] = {
      {__LINE__, 20, " Version: 2.00"},   {__LINE__, 26, " Version: 2.60"},   {__LINE__, 999, " Version: 99.90"},
      {__LINE__, 1000, " Version: 1.00"}, {__LINE__, 2700, " Version: 2.70"},
  };
  // Versions below 1000 are read as tenths and from 1000 as thousandths: 26 gives 2.60, 999 gives
  // 99.90, 1000 gives 1.00 and 2700 gives 2.70.
  for (const auto& c : cases) EXPECT_EQ(PreviewVersionText(c.Version), QLatin1String(c.Text)) << c.Line;
}

class OpenDialogTest : public MainWindowTest {};

TEST_F(OpenDialogTest, ThePanelComesBesideTheFileListWithoutNarrowingIt) {
  // A plain non-native file dialog over the same folder gives the look-in combo's width as the
  // baseline.
  QFileDialog plain(Window.get(), QString(), Dir.path());
  plain.setOption(QFileDialog::DontUseNativeDialog);
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
  const int lookIn = plain.findChild<QComboBox*>(QStringLiteral("lookInCombo"))->width();
  plain.hide();
  int shown = 0;
  // Escape closes the open dialog, so GetLabelFile returns an empty name.
  WhenModal([&shown](QWidget* dialog) {
    shown = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))->width();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  // As Open shows it.
  EXPECT_TRUE(TMVOpenDialog::GetLabelFile(Window.get(), Dir.path()).isEmpty());
  // The combo in the dialog with the preview panel must be no narrower than in the plain one.
  EXPECT_GE(shown, lookIn);
}

TEST_F(OpenDialogTest, PanelShowsNameSizeAndVersionAndNeverTouchesTheCurrentLabel) {
  const QString old = Dir.filePath(QStringLiteral("old.eti"));
  WriteFileBytes(old, Version20Label());
  const QString current = SavedLabel(Dir.filePath(QStringLiteral("current.eti")), QStringLiteral("Shelf"));
  const QString inches =
      SavedLabel(Dir.filePath(QStringLiteral("inches.eti")), QStringLiteral("Inch"), TMVUnits::unINCH);
  const QString junk = Dir.filePath(QStringLiteral("junk.eti"));
  WriteFileBytes(junk, "no label in here");

  // The window's label is changed, marked modified and written to bytes, so any change made by
  // previewing would show afterwards.
  TMVCustomLab& edited = Window->MVLab();
  edited.CreateElement(TMVEle::deText);
  edited.SetModified(true);
  const QByteArray before = TMVLabelFileWriter::Write(edited);

  TMVOpenDialog dialog(Window.get(), Dir.path());
  dialog.resize(900, 420);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const struct {
    int Line;
    QString File;
    const char* Name;
    const char* Size;
    const char* Version;
  } cases[] = {
      {__LINE__, old, "Twenty", " (60.00 x 35.00) mm", " Version: 2.00"},
      {__LINE__, current, "Shelf", " (101.60 x 50.80) mm", " Version: 2.70"},
      {__LINE__, inches, "Inch", " (4.00 x 2.00) inch", " Version: 2.70"},
      {__LINE__, junk, "invalid file", "0 x 0", "0"},
      {__LINE__, Dir.filePath(QStringLiteral("gone.eti")), "invalid file", "0 x 0", "0"},
  };
  TMVPreviewPanel& panel = dialog.Preview();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // The junk file and the missing file both give "invalid file", "0 x 0" and "0" with an empty
    // image rectangle.
    panel.ShowFile(c.File);
    EXPECT_EQ(panel.NameText(), QLatin1String(c.Name));
    EXPECT_EQ(panel.SizeText(), QLatin1String(c.Size));
    EXPECT_EQ(panel.VersionText(), QLatin1String(c.Version));
    EXPECT_EQ(panel.ImageGeometry().isEmpty(), QLatin1String(c.Name) == QLatin1String("invalid file"));
  }
  // Moving to a file of the dialog's list shows it too.
  auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
  ASSERT_NE(list, nullptr);
  QModelIndex item;
  // The list model fills in the background, so the test waits until current.eti appears in it.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                       QStringLiteral("current.eti"));
    if (!found.isEmpty()) item = found.front();
    return item.isValid();
  }));
  list->setCurrentIndex(item);
  // The panel follows the list's current item, possibly after further events, so the test waits
  // for the new name.
  EXPECT_TRUE(QTest::qWaitFor([&] { return panel.NameText() == QStringLiteral("Shelf"); }));
  const QRect image = panel.ImageGeometry();
  // The current label is 101.60 by 50.80 mm, so its picture spans the panel width less 8 and is
  // about half as tall.
  EXPECT_EQ(image.width(), panel.width() - 8);
  EXPECT_NEAR(image.height(), image.width() / 2, 1);
  SaveTestImage(dialog.grab().toImage(), QStringLiteral("open_dialog"));

  // Same bytes, still modified and still untitled: previewing loaded nothing into the window.
  EXPECT_EQ(TMVLabelFileWriter::Write(edited), before);
  EXPECT_TRUE(edited.Modified());
  EXPECT_EQ(Window->FileName(), Window->Session().Languages().Text(TMVLangText::MVTfountitled));
}

class FilePreviewTest : public MainWindowTest {
 protected:
  // Gaps of 8 pixels, images of 170 by 130, three columns, and a row count of 0.
  FilePreviewTest() {
    Grid.SetGap(8);
    Grid.SetImageSize(170, 130);
    Grid.SetRows(0);
    Grid.SetCols(3);
    Grid.resize(600, 320);
    // Each selection appends the grid's current file name, empty when nothing is selected.
    Grid.OnSelect = [this](TMVFilePreview* sender) { Selections << sender->GetFileName(); };
  }
  TMVFilePreview Grid;
  QStringList Selections;
};

TEST_F(FilePreviewTest, AnEmptyFolderSelectsNothingAndSaysSoOnce) {
  Grid.SetCurrentPath(Dir.path());
  EXPECT_EQ(Grid.Count(), 0);
  // An empty folder reports one selection, with an empty name.
  EXPECT_EQ(Selections, QStringList{QString()});
  Grid.SetCurrentPath(Dir.path());  // the same folder is not read again
  EXPECT_EQ(Selections.size(), 1);
}

TEST_F(FilePreviewTest, ShowsTheLabelsOfAFolderAndMovesBetweenThem) {
  const QDir folder(Dir.filePath(QStringLiteral("shelf")));
  ASSERT_TRUE(QDir().mkpath(folder.path()));
  for (const char* name : {"a", "b", "c", "d"})
    SavedLabel(folder.filePath(QLatin1String(name) + QStringLiteral(".eti")), QString::fromLatin1(name).toUpper());
  QFile::rename(folder.filePath(QStringLiteral("d.eti")), folder.filePath(QStringLiteral("D.ETI")));
  WriteFileBytes(folder.filePath(QStringLiteral("damaged.eti")), "damaged");
  const QString outside = SavedLabel(Dir.filePath(QStringLiteral("outside.eti")), QStringLiteral("Out"));
  ASSERT_TRUE(QFile::link(outside, folder.filePath(QStringLiteral("link.eti"))));

  Grid.SetCurrentPath(folder.path());
  // Only the four labels are counted, D.ETI among them as entry 3; the damaged file and the link
  // are not.
  ASSERT_EQ(Grid.Count(), 4);
  EXPECT_EQ(Grid.Entry(3).LabelName, QStringLiteral("D"));
  EXPECT_EQ(Grid.Columns(), 3);
  EXPECT_EQ(Grid.RowCount(), 2);
  // Column 1 of row 1 begins at 8 + 170 + 8 = 186 and 8 + 130 + 8 = 146 and ends at 186 + 170 =
  // 356 and 146 + 130 = 276.
  EXPECT_EQ(Grid.Cell(1, 1), QRect(QPoint(186, 146), QPoint(356, 276)));
  // On reading the folder the first label, a.eti, is selected.
  EXPECT_EQ(Selections, QStringList{folder.filePath(QStringLiteral("a.eti"))});

  const struct {
    int Line;
    Qt::Key Key;
    int Selected;
  } keys[] = {
      {__LINE__, Qt::Key_Up, 0},   {__LINE__, Qt::Key_Down, 3}, {__LINE__, Qt::Key_Right, 3},
      {__LINE__, Qt::Key_Up, 0},   {__LINE__, Qt::Key_Left, 0}, {__LINE__, Qt::Key_PageDown, 1},
      {__LINE__, Qt::Key_Down, 3},
  };
  // Up from 0 stays at 0, Down adds a row of three, and moves past the end land on the last entry,
  // 3, as Right from 3 and Down from 1 show.
  for (const auto& k : keys) {
    QTest::keyClick(&Grid, k.Key);
    EXPECT_EQ(Grid.Selected(), k.Selected) << k.Line;
  }
  Grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
  // Selecting entry 0 brings the first row into view, so cell column 2 of row 0 is c.eti.
  Grid.Select(0);  // cells count from the first row shown
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.Cell(2, 0).center());
  EXPECT_EQ(Grid.GetFileName(), folder.filePath(QStringLiteral("c.eti")));
  SaveTestImage(Grid.grab().toImage(), QStringLiteral("file_preview"));
}
}  // namespace
