// The main window: start and close through the environment, the file
// commands with their questions, zoom and units, and pictures of a label.

#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/status_panels.h"
#include "data/catalogue_schema.h"
#include "data/sqlite_database.h"
#include "editor/custom_editor.h"
#include "editor/inspector.h"
#include "elements/element_kinds.h"
#include "main_window_fixture.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// The fixture builds the window over an empty temporary data folder, so every expected text here
// is a fresh start's default. The window must be exposed before its title and status labels are
// read.
TEST_F(MainWindowTest, StartsUntitledWithItsStatusPanels) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Untitled.eti[*] \u2014 MARVIK"));
  EXPECT_FALSE(Window->isWindowModified());
  const auto labels = Window->statusBar()->findChildren<QLabel*>();
  ASSERT_FALSE(labels.isEmpty());
  EXPECT_EQ(labels.front()->text(), QStringLiteral("MARVIK 2.7"));
  EXPECT_EQ(Panel(1), QStringLiteral("english"));
  EXPECT_EQ(Panel(2), QStringLiteral("My Label"));
  EXPECT_EQ(Panel(3), QStringLiteral("60.00 x 35.00 mm"));
  EXPECT_EQ(Window->Status().FilterName(), QStringLiteral("Not filtered"));
  EXPECT_EQ(&Window->MVLab(), Window->MVEditor().Marvik());
  // The ruler size and raw grid step are checked as bare defaults; the test pins them as given.
  EXPECT_EQ(Window->MVEditor().Rulers().Size(), 22);
  EXPECT_EQ(Window->MVEditor().Grid().IncXRaw(), 1000);
  // The pointer's position over the label.
  Window->MVEditor().SetScreenResolution(96, 96);
  // With the resolution fixed first, pixel coordinates map to label coordinates the same way on
  // every test machine, so the position panel's text can be compared exactly.
  Window->MVEditor().LabelMouseMove(227, 66);
  EXPECT_EQ(Panel(4), QStringLiteral("60.00 x 17.50 mm"));
}

TEST_F(MainWindowTest, CommandsCarryTheirCaptionsAndShortcuts) {
  struct Case {
    int line;
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  // Each row records its own source line so that a failing caption or shortcut points straight at
  // the row that produced it.
  const Case cases[] = {
      {__LINE__, "FileNew", "New", QKeySequence::New},
      {__LINE__, "FileOpen", "Open", QKeySequence::Open},
      {__LINE__, "FileSave", "Save", QKeySequence::Save},
      {__LINE__, "FileSaveAs", "Save As...", QKeySequence::SaveAs},
      {__LINE__, "ProgramSalir", "Exit", QKeySequence::Quit},
      {__LINE__, "Zoom75", "75 %", QKeySequence()},
      {__LINE__, "Zoom100", "100 %", QKeySequence(QStringLiteral("Ctrl+0"))},
      {__LINE__, "ZoomWidth", "Fit width", QKeySequence()},
      {__LINE__, "ZoomFitAll", "Fit all", QKeySequence()},
      {__LINE__, "UnitsMM", "Millimeters", QKeySequence()},
      {__LINE__, "UnitsCM", "Centimeters", QKeySequence()},
      {__LINE__, "UnitsINCH", "Inches", QKeySequence()},
      {__LINE__, "ConfEditor", "&Editor properties", QKeySequence()},
  };
  for (const Case& c : cases) {
    const QAction* action = Command(c.name);
    // Command already reports a missing action, but only as a non-fatal expectation; this
    // assertion stops the test before the null action is dereferenced.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QLatin1String(c.caption)) << "line " << c.line;
    EXPECT_EQ(action->shortcut(), c.shortcut) << "line " << c.line;
  }
}

TEST_F(MainWindowTest, SavingANewLabelAsksForAFileAndOpeningReadsItBack) {
  // Adding an element marks the label modified, which is why Save must clear the modified flag
  // afterwards.
  Add(Window->MVLab(), TMVEle::deRect, {{"X1", 5}, {"Y1", 5}, {"X2", 15}, {"Y2", 15}});
  Prompts->SaveName = LabelFile(QStringLiteral("first"));
  Command("FileSave")->trigger();
  // The scripted name has no extension, yet the file lands as first.eti, so the save path adds the
  // label extension to a bare name.
  const QString saved = LabelFile(QStringLiteral("first.eti"));
  ASSERT_TRUE(QFile::exists(saved));
  EXPECT_EQ(Window->FileName(), saved);
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("first.eti[*] \u2014 MARVIK"));
  EXPECT_FALSE(Window->isWindowModified());
  EXPECT_FALSE(Window->MVLab().Modified());
  // The most recently saved or opened file goes to index 0 of the recent-files list.
  EXPECT_EQ(Options().Mru[0], saved);

  // FileNew empties the label and goes back to the untitled name without a question, because the
  // previous save left nothing modified.
  Command("FileNew")->trigger();
  EXPECT_EQ(Window->MVLab().ElementCount(), 0);
  EXPECT_EQ(Window->FileName(), QStringLiteral("Untitled.eti"));

  // SampleLabel writes its file through a separate lab object, so the window's own label is
  // untouched until the open command runs.
  Prompts->OpenName = SampleLabel(QStringLiteral("sample.eti"));
  Command("FileOpen")->trigger();
  // SampleLabel creates five elements through Add and one line directly, six in all.
  EXPECT_EQ(Window->MVLab().ElementCount(), 6);
  EXPECT_EQ(Window->FileName(), Prompts->OpenName);
  EXPECT_EQ(Panel(2), QStringLiteral("Sample"));
  EXPECT_EQ(Options().Mru[0], Prompts->OpenName);
  // Opening pushed the saved file down one place: the list is newest first.
  EXPECT_EQ(Options().Mru[1], saved);
  // Saving a label that has a file writes there without asking.
  Prompts->SaveName.clear();
  // Forcing the modified flag gives the save something to clear, so Modified turning false proves
  // the save ran.
  Window->MVLab().SetModified(true);
  Command("FileSave")->trigger();
  EXPECT_FALSE(Window->MVLab().Modified());
  EXPECT_TRUE(Prompts->Questions.isEmpty());
}

TEST_F(MainWindowTest, AnsweringNoToOverwriteKeepsTheFileAndTheName) {
  const QString existing = SampleLabel(QStringLiteral("existing.eti"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  // No and Cancel are both refusals of the overwrite question, and each must leave the existing
  // file's bytes and the window's untitled name alone.
  for (TMVAnswer answer : {TMVAnswer::anNo, TMVAnswer::anCancel}) {
    Prompts->SaveName = existing;
    // Answers are set afresh in each pass because every run of the command consumes the one answer
    // it asks for.
    Prompts->Answers = {answer};
    Command("FileSaveAs")->trigger();
    EXPECT_EQ(Prompts->Questions.last(), QStringLiteral("Overwrite %1 ?").arg(existing));
    EXPECT_EQ(Window->FileName(), QStringLiteral("Untitled.eti"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    file.close();
  }
}

TEST_F(MainWindowTest, ALabelThatCannotBeReadShowsTheMessageAndKeepsTheCurrentOne) {
  // The current label gets one element and is then marked unmodified, so opening another file has
  // no unsaved changes to ask about, and the unchanged count of one later shows the failed open
  // kept it.
  Add(Window->MVLab(), TMVEle::deRect, {{"X1", 5}, {"Y1", 5}, {"X2", 15}, {"Y2", 15}});
  Window->MVLab().SetModified(false);
  const QString broken = LabelFile(QStringLiteral("broken.eti"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The explicit length keeps the embedded zero bytes, which would otherwise end the data early.
  file.write(QByteArray("\x8c\x0a\x00\x00 not a label", 17));
  file.close();
  Prompts->OpenName = broken;
  Command("FileOpen")->trigger();
  EXPECT_EQ(Prompts->Errors, QStringList{QStringLiteral("ERROR READING FILE")});
  EXPECT_EQ(Window->MVLab().ElementCount(), 1);
  EXPECT_EQ(Window->FileName(), QStringLiteral("Untitled.eti"));
  // A file that is not there at all.
  Prompts->OpenName = LabelFile(QStringLiteral("missing.eti"));
  Command("FileOpen")->trigger();
  // A missing file is reported too: each failed open adds one error, giving two.
  EXPECT_EQ(Prompts->Errors.size(), 2);
  EXPECT_EQ(Window->MVLab().ElementCount(), 1);
}

TEST_F(MainWindowTest, ClosingAModifiedLabelAsksToSaveIt) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  // The element makes the label modified, which is what triggers the save question on close.
  Add(Window->MVLab(), TMVEle::deRect, {{"X1", 5}, {"Y1", 5}, {"X2", 15}, {"Y2", 15}});
  ASSERT_TRUE(Window->MVLab().Modified());
  Prompts->Answers = {TMVAnswer::anCancel};
  // close() returns false when the close is refused, so Cancel must leave the window open.
  EXPECT_FALSE(Window->close());
  EXPECT_EQ(Prompts->Questions.last(), QStringLiteral("Save changes to Untitled.eti ?"));
  // Yes with the save dialog cancelled keeps the window open as well.
  Prompts->Answers = {TMVAnswer::anYes};
  // SaveName has not been set yet, so this Yes leads to a save dialog that gives no file, and the
  // close is refused again.
  EXPECT_FALSE(Window->close());
  Prompts->Answers = {TMVAnswer::anYes};
  Prompts->SaveName = LabelFile(QStringLiteral("kept.eti"));
  // With Yes and a file name, the label is saved under that name and only then does the window
  // close.
  EXPECT_TRUE(Window->close());
  EXPECT_TRUE(QFile::exists(Prompts->SaveName));
}

TEST_F(MainWindowTest, ClosingWritesTheOptionsThroughTheSession) {
  // The ini path is read while the window exists, since the folders belong to the window's
  // environment and the window is destroyed before the file is read.
  const QString programIni = Window->Environment().Folders().ProgramIni;
  EXPECT_TRUE(Prompts->Errors.isEmpty() && Prompts->Messages.isEmpty());
  Window->MVEditor().Rulers().SetShowSize(true);
  Window->MVEditor().Rulers().SetSizeColor(0x123456);
  const QString recent = SampleLabel(QStringLiteral("recent.eti"));
  Prompts->OpenName = recent;
  Command("FileOpen")->trigger();
  Window->MVLab().SetModified(true);
  // No to the save question lets the close go ahead without writing the label.
  Prompts->Answers = {TMVAnswer::anNo};
  EXPECT_TRUE(Window->close());
  // Destroying the window ends the session, so the ini is read only after everything the close
  // writes is on disk.
  Window.reset();
  TIniFile ini;
  ASSERT_TRUE(ini.Load(programIni));
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("options"), QStringLiteral("showobjectsize"), false));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("options"), QStringLiteral("showobjectcolor"), 0), 0x123456);
  // The recent-files list is stored under the section MRU with its index as the key, so key 0 is
  // the last file opened.
  EXPECT_EQ(ini.ReadString(QStringLiteral("MRU"), QStringLiteral("0"), QString()), recent);
}

TEST_F(MainWindowTest, TheInspectorKeepsItsWidthAndSplitAndShowsTheSelection) {
  const QString programIni = Window->Environment().Folders().ProgramIni;
  TMVInspector& inspector = Window->MVInspector();
  // The inspector starts with a split position of 94.
  EXPECT_EQ(inspector.SplitPos(), 94);
  TMVElement* rect = Add(Window->MVLab(), TMVEle::deRect, {{"X1", 3}});
  Window->MVEditor().SetSelect(rect);
  ASSERT_GT(inspector.Count(), 0);
  // Selecting an element fills the inspector with its published properties in order.
  EXPECT_EQ(inspector.Row(0).Name, QStringLiteral("X1"));  // "ID" is not shown
  inspector.resize(260, inspector.height());
  // Width and split are changed just before closing, and the ini must then hold exactly these
  // values.
  inspector.SetSplitPos(120);
  Prompts->Answers = {TMVAnswer::anNo};
  EXPECT_TRUE(Window->close());
  Window.reset();
  TIniFile ini;
  ASSERT_TRUE(ini.Load(programIni));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("options"), QStringLiteral("inspectwidth"), 0), 260);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("options"), QStringLiteral("inspectsplit"), 0), 120);
}

TEST_F(MainWindowTest, ZoomAndUnitCommandsDriveEditorAndStatus) {
  // Zoom100 starts checked; triggering another zoom moves the check, so the zoom actions behave as
  // one exclusive group.
  EXPECT_TRUE(Command("Zoom100")->isChecked());
  Command("Zoom200")->trigger();
  EXPECT_EQ(Window->MVEditor().Zoom(), TMVZoom::zm200);
  EXPECT_TRUE(Command("Zoom200")->isChecked());
  EXPECT_FALSE(Command("Zoom100")->isChecked());
  // The toolbar's zoom button shows the caption of the current zoom.
  EXPECT_EQ(Window->findChild<QToolButton*>(QStringLiteral("ZoomAction"))->text(), QStringLiteral("200 %"));
  Command("UnitsCM")->trigger();
  EXPECT_EQ(Window->MVLab().Units(), TMVUnits::unCM);
  // Unit changes reach the label, the status size panel and the rulers together; 60 x 35 mm reads
  // 6.00 x 3.50 cm here.
  EXPECT_EQ(Panel(3), QStringLiteral("6.00 x 3.50 cm"));
  EXPECT_EQ(Window->MVEditor().Rulers().Data().Units(), TMVUnits::unCM);
  Command("UnitsINCH")->trigger();
  // In inches 60 / 25.4 = 2.362 and 35 / 25.4 = 1.378, which round to 2.36 x 1.38.
  EXPECT_EQ(Panel(3), QStringLiteral("2.36 x 1.38 inch"));
}

TEST_F(MainWindowTest, PicturesOfALabelAtTwoZooms) {
  Window->resize(900, 600);
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  Prompts->OpenName = SampleLabel(QStringLiteral("shown.eti"));
  Command("FileOpen")->trigger();
  TMVCustomLab& lab = Window->MVLab();
  // Alignment marks, grid, object size and a selection are all turned on so the saved pictures
  // show every overlay the editor draws.
  lab.BackSurf().SetShowAlign(true);
  lab.BackSurf().SetAlignX(25);
  lab.BackSurf().SetAlignY(10);
  Window->MVEditor().Grid().SetShow(true);
  Window->MVEditor().Rulers().SetShowSize(true);
  Window->MVEditor().SetSelect(lab.GetElement(4));
  for (const char* zoom : {"Zoom100", "Zoom200"}) {
    Command(zoom)->trigger();
    const QImage shot = Window->grab().toImage();
    // mid(4) strips the leading "Zoom" from the action name, giving pictures named main-window-100
    // and main-window-200.
    SaveTestImage(shot, QStringLiteral("main-window-%1").arg(QLatin1String(zoom).mid(4)));
    // The canvas shows the label's elements, not a blank page.
    const QImage canvas = Window->MVEditor().grab().toImage();
    EXPECT_GT(InkIn(canvas, canvas.rect()), 1000) << zoom;
  }
}

TEST(MainWindowData, TheCatalogueReportsThroughTheWindowsFrontEnd) {
  // This test builds its own window without the fixture, so it registers the element kinds itself.
  RegisterElementKinds();
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data")));
  const QString database = dir.filePath(QStringLiteral("Data/marvik_data.db"));
  // CreateCatalogueDatabase returns an empty string on success.
  ASSERT_TRUE(CreateCatalogueDatabase(database).isEmpty());
  {
    // A catalogued table that the database does not have.
    TMVSqliteDatabase catalogue;
    // The block ends the catalogue object's lifetime before the window opens the same file.
    catalogue.Open(database);
    catalogue.Exec(QStringLiteral(
        "INSERT INTO DEF_TABLES (ID_TABLE,ID_PARENT,NAME,USR_NAME) VALUES (30,0,'GHOST','GHOST TABLE')"));
    catalogue.Exec(QStringLiteral("INSERT INTO DEF_FIELDS (ID_TABLE,NAME,USR_NAME,TYPE) VALUES (30,'G','G',0)"));
  }
  auto frontEnd = std::make_unique<TScriptedFrontEnd>();
  // The front end is moved into the window, so the test keeps a reference to read what it was told
  // after construction.
  const TScriptedFrontEnd& seen = *frontEnd;
  TFMain window(QString(), dir.path(), std::move(frontEnd));
  // The error is raised while the window is being constructed and is given through the catalogue's
  // user name for the table, not its table name.
  EXPECT_EQ(seen.Errors, QStringList{QStringLiteral("ERROR OPENNING TABLE GHOST TABLE")});
}
}  // namespace
