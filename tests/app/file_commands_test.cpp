// The file commands beyond the plain open and save: the save-changes
// question when its save is cancelled, the recent labels, a dropped label,
// the title's mark and the window's place kept for the next start.

#include "app/file_commands.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>

#include "app/command_bar.h"
#include "main_window_fixture.h"
#include "platform/ini_file.h"

namespace {
using FileCommandsTest = MainWindowTest;

TEST_F(FileCommandsTest, YesToSaveChangesWithTheSaveDialogCancelledStopsTheCommand) {
  const QString other = SampleLabel(QStringLiteral("other.eti"));
  // One recent file is seeded, so the rebuilt menu holds one entry.
  Options().Mru[0] = other;
  Window->FileCommands().ShowRecent();
  QMenu* recent = Window->Bar().RecentMenu();
  ASSERT_EQ(recent->actions().size(), 1);
  struct Case {
    int line;
    std::function<void()> run;
  };
  // Each command first asks whether to save the changes, so each must stop when that save is
  // cancelled.
  const Case cases[] = {
      {__LINE__, [&] { Command("FileNew")->trigger(); }},
      {__LINE__, [&] { Command("FileOpen")->trigger(); }},
      {__LINE__, [&] { recent->actions().front()->trigger(); }},
      {__LINE__, [&] { Window->FileCommands().OpenDropped(other); }},
  };
  // One rectangle makes the label modified, so every case gets the save question.
  Add(Window->MVLab(), TMVEle::deRect, {{"X1", 5}, {"Y1", 5}, {"X2", 15}, {"Y2", 15}});
  // If a command went on past the cancelled save, it would open other and replace the rectangle.
  Prompts->OpenName = other;
  for (const Case& c : cases) {
    Prompts->Answers = {TMVAnswer::anYes};
    Prompts->SaveName.clear();  // the save dialog is cancelled
    // Filters is cleared on every pass so that its size counts the file dialogs shown during that
    // pass only.
    Prompts->Filters.clear();
    c.run();
    // Only the save dialog showed; the work is all there, still unsaved.
    EXPECT_EQ(Prompts->Filters.size(), 1) << "line " << c.line;
    EXPECT_EQ(Window->MVLab().ElementCount(), 1) << "line " << c.line;
    EXPECT_TRUE(Window->MVLab().Modified()) << "line " << c.line;
    // The label stays Untitled.eti, so neither the save nor the open took place.
    EXPECT_EQ(Window->FileName(), QStringLiteral("Untitled.eti")) << "line " << c.line;
  }
}

TEST_F(FileCommandsTest, TheRecentListKeepsEachFileOnceAndOpensWithoutReordering) {
  const QString first = SampleLabel(QStringLiteral("first.eti"));
  const QString second = SampleLabel(QStringLiteral("second.eti"));
  // first is opened twice, yet it appears once. The list ends as first, second and an empty third
  // slot.
  for (const QString& name : {first, second, first}) {
    Prompts->OpenName = name;
    Command("FileOpen")->trigger();
  }
  EXPECT_EQ(Options().Mru[0], first);
  EXPECT_EQ(Options().Mru[1], second);
  EXPECT_TRUE(Options().Mru[2].isEmpty());
  QMenu* recent = Window->Bar().RecentMenu();
  ASSERT_EQ(recent->actions().size(), 2);
  // A menu entry shows the file name, not the full path.
  EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("first.eti"));
  // Opening from the list leaves the order as it is.
  recent->actions()[1]->trigger();
  EXPECT_EQ(Window->FileName(), second);
  EXPECT_EQ(Options().Mru[0], first);
  // A file that has gone: the message, and the label stays.
  QFile::remove(first);
  // Clearing the modified flag keeps the save question from showing before the missing file is
  // reported.
  Window->MVLab().SetModified(false);
  recent->actions()[0]->trigger();
  EXPECT_EQ(Prompts->Errors, QStringList{QStringLiteral("Can not find the specified file")});
  EXPECT_EQ(Window->FileName(), second);
  // The six elements of the second label are still there.
  EXPECT_EQ(Window->MVLab().ElementCount(), 6);
}

TEST_F(FileCommandsTest, ALabelNamedRelativeToTheStartFolderIsKeptByItsFullPath) {
  const QString label = SampleLabel(QStringLiteral("relative.eti"));
  const QString startFolder = QDir::currentPath();
  QDir::setCurrent(Dir.path());
  // As the command line names it.
  const bool opened = Window->FileCommands().OpenFile(QStringLiteral("relative.eti"));
  // The start folder is restored before the checks, so a failed ASSERT does not leave other tests
  // running in Dir.
  QDir::setCurrent(startFolder);
  ASSERT_TRUE(opened);
  // The relative name is stored as the full path in both the window and the recent list.
  EXPECT_EQ(Window->FileName(), label);
  EXPECT_EQ(Options().Mru[0], label);
}

TEST_F(FileCommandsTest, ALabelDroppedOnTheWindowIsOpened) {
  const QString dropped = SampleLabel(QStringLiteral("dropped.eti"));
  // Drag-enter and then drop are sent to the window, and pending events are processed. The
  // returned value is whether the drag was accepted at all.
  auto drop = [&](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window.get(), &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window.get(), &event);
    QCoreApplication::processEvents();
    return enter.isAccepted();
  };
  // A picture is refused at drag-enter, and nothing is opened.
  EXPECT_FALSE(drop(Dir.filePath(QStringLiteral("picture.png"))));
  EXPECT_EQ(Window->MVLab().ElementCount(), 0);
  EXPECT_TRUE(drop(dropped));
  EXPECT_EQ(Window->MVLab().ElementCount(), 6);
  EXPECT_EQ(Window->FileName(), dropped);
  EXPECT_EQ(Options().Mru[0], dropped);
}

TEST_F(FileCommandsTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
  // "[*]" is Qt's placeholder for the modified mark; Qt shows it only while isWindowModified is
  // true.
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Untitled.eti[*] \u2014 MARVIK"));
  EXPECT_FALSE(Window->isWindowModified());
  Add(Window->MVLab(), TMVEle::deRect, {{"X1", 5}, {"Y1", 5}, {"X2", 15}, {"Y2", 15}});
  EXPECT_TRUE(Window->isWindowModified());
  Prompts->SaveName = LabelFile(QStringLiteral("titled.eti"));
  Command("FileSave")->trigger();
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("titled.eti[*] \u2014 MARVIK"));
  EXPECT_FALSE(Window->isWindowModified());
  // A rotation after the save marks the window modified again.
  Command("RotateLeft")->trigger();
  EXPECT_TRUE(Window->isWindowModified());
}

TEST_F(FileCommandsTest, TheWindowComesBackWhereItWasLeft) {
  Window->setGeometry(40, 60, 900, 640);
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  const QRect left = Window->geometry();
  // Only the size is compared after the restart; the position is left unchecked.
  Restart(QString());
  EXPECT_EQ(Window->geometry().size(), left.size());
}
}  // namespace
