// The command bar and the commands of the label tab and the program: where
// every command is placed, its captions in both shipped languages, the live
// change of language, help, rotation, the editor's switches, the unit
// dialog and the data and filter panel.

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/command_bar.h"
#include "app/font_commands.h"
#include "app/help_page.h"
#include "app/program_commands.h"
#include "data/sample_database.h"
#include "editor/custom_editor.h"
#include "main_window_fixture.h"
#include "platform/language_file.h"

namespace {
using CommandsTest = MainWindowTest;

// The commands a user reaches: every named action of the window.
QList<QAction*> NamedCommands(const TFMain& window) {
  // Actions without an object name are left out, so only named commands are checked.
  QList<QAction*> named;
  for (QAction* action : window.findChildren<QAction*>())
    if (!action->objectName().isEmpty()) named << action;
  return named;
}

TEST_F(CommandsTest, EveryCommandSitsOnTheBarOrInTheApplicationMenu) {
  // Every tool button anywhere in the bar, on every tab and in every group.
  const auto buttons = Window->Bar().findChildren<QToolButton*>();
  const auto menu = Window->Bar().findChild<QMenu*>(QStringLiteral("ApplicationMenuList"));
  ASSERT_NE(menu, nullptr);
  const auto zoom = Window->findChild<QToolButton*>(QStringLiteral("ZoomAction"));
  for (const QAction* command : NamedCommands(*Window)) {
    // A command is on the bar when some button's default action is that very QAction, compared by
    // pointer.
    const bool onButton =
        std::ranges::any_of(buttons, [&](const QToolButton* b) { return b->defaultAction() == command; });
    // Entries of the zoom button's menu are reachable only through it, so they count as well.
    const bool inMenu = menu->actions().contains(command) || zoom->menu()->actions().contains(command);
    // The popup menus' own submenu and the font controls are reached otherwise.
    EXPECT_TRUE(onButton || inMenu) << command->objectName().toStdString();
  }
  // Groups sit on the tabs the table gives them.
  struct Case {
    int line;
    const char* tab;
    const char* group;
    const char* command;
  };
  // Each row names a tab, a group on that tab and a command whose button, named as the command
  // plus "Button", must sit in that group.
  const Case cases[] = {
      {__LINE__, TBar::Home, TBar::Clipboard, "EditPaste"}, {__LINE__, TBar::Home, TBar::Align, "EditAlignFirstTop"},
      {__LINE__, TBar::Home, TBar::Size, "SizeSpaceVert"},  {__LINE__, TBar::Insert, TBar::Barcodes, "InsertQRCode"},
      {__LINE__, TBar::Insert, TBar::Tools, "LinesJoin"},   {__LINE__, TBar::Label, TBar::Rotate, "RotateLeft"},
      {__LINE__, TBar::Label, TBar::Units, "SelUnits"},     {__LINE__, TBar::Label, TBar::Editor, "ShowMarks"},
  };
  for (const Case& c : cases) {
    const QWidget* group = Window->Bar().Group(c.tab, c.group);
    ASSERT_NE(group, nullptr) << "line " << c.line;
    EXPECT_NE(group->findChild<QToolButton*>(QLatin1String(c.command) + QStringLiteral("Button")), nullptr)
        << "line " << c.line;
  }
  // The label settings group shares "&Label settings" with its command; a
  // caption shows no mnemonic mark.
  Restart(QStringLiteral(MARVIK_SOURCE_DIR));
  const auto* settings = Window->Bar().Group(TBar::Label, TBar::Settings)->findChild<QLabel*>();
  EXPECT_EQ(settings->text(), QStringLiteral("Label settings"));
  // The data tab shows once its commands are there.
  EXPECT_TRUE(Window->Bar().isTabVisible(Window->Bar().indexOf(Window->Bar().findChild<QWidget*>(TBar::Data))));
}

TEST_F(CommandsTest, EveryCommandHasACaptionInBothShippedLanguages) {
  // Both files are read from the source tree, so the check covers the language files as shipped.
  for (const char* file : {"marvik-en.ini", "marvik-es.ini"}) {
    TMVLanguageFile language;
    ASSERT_TRUE(language.Load(QStringLiteral(MARVIK_SOURCE_DIR "/Languages/") + QLatin1String(file)));
    for (const QAction* command : NamedCommands(*Window)) {
      // captionText holds a TMVLangText value as an int, which maps to a section and key of the
      // language file.
      const QVariant text = command->property("captionText");
      if (!text.isValid()) continue;  // "50 %" and the like are numbers, not words
      const TMVTextKey& key = LanguageTextKey(static_cast<TMVLangText>(text.toInt()));
      // An empty default makes a missing key and an empty entry fail alike.
      EXPECT_FALSE(language.Read(QLatin1String(key.Section), QLatin1String(key.Key), QString()).isEmpty())
          << file << ": " << key.Key << " of " << command->objectName().toStdString();
    }
  }
}

TEST_F(CommandsTest, ChoosingALanguageCaptionsTheWindowAgainAndANewLabelStillAsksForItsFile) {
  // Restarted from the source folder, the language menu lists the shipped files: the first entry
  // is checked, and the second is Spanish.
  Restart(QStringLiteral(MARVIK_SOURCE_DIR));
  const auto* languages = Window->findChild<QAction*>(QStringLiteral("Language"));
  ASSERT_NE(languages, nullptr);
  const QList<QAction*> entries = languages->menu()->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0]->isChecked());
  EXPECT_EQ(entries[1]->text(), QStringLiteral("español"));
  // Choosing Spanish switches in place: the check moves, and commands, tab titles, the status
  // panel, tool tips and the copies prefix are captioned again without a restart.
  entries[1]->trigger();
  EXPECT_TRUE(entries[1]->isChecked());
  EXPECT_FALSE(entries[0]->isChecked());
  EXPECT_EQ(Command("FileOpen")->text(), QStringLiteral("Abrir"));
  EXPECT_EQ(Window->Bar().tabText(Window->Bar().indexOf(Window->Bar().findChild<QWidget*>(TBar::Insert))),
            QStringLiteral("Insertar"));
  // The zoom caption is a number, so it reads the same in both languages.
  EXPECT_EQ(Window->findChild<QToolButton*>(QStringLiteral("ZoomAction"))->text(), QStringLiteral("100 %"));
  EXPECT_EQ(Panel(1), QStringLiteral("español"));
  EXPECT_EQ(Window->findChild<QWidget*>(QStringLiteral("CopiesBox"))->toolTip(),
            Window->Languages().Text(TMVLangText::MVTprhintcopies));
  // The tip must differ from the English hint, so a tip left untranslated is caught.
  EXPECT_NE(Window->Languages().Text(TMVLangText::MVTprhintcopies), QStringLiteral("Copies number to print"));
  const auto* copies = Window->findChild<QSpinBox*>(QStringLiteral("CopiesBox"));
  EXPECT_EQ(copies->prefix(), Window->Languages().Text(TMVLangText::MVTprcopies) + QStringLiteral(": "));
  EXPECT_FALSE(copies->prefix().startsWith(QStringLiteral("Copies")));
  const auto* printers = Window->findChild<QToolButton*>(QStringLiteral("PrinterList"));
  // The printer caption is checked only when no printer is listed.
  if (printers->menu()->isEmpty()) {
    EXPECT_EQ(printers->text(), QStringLiteral("Impresora"));
  }
  // An unsaved label takes the untitled name of the new language.
  EXPECT_EQ(Window->FileName(), QStringLiteral("SinTitulo.eti"));
  EXPECT_EQ(Options().Language, QStringLiteral("marvik-es.ini"));
  EXPECT_TRUE(Window->MVLab().IniTranslate.endsWith(QStringLiteral("marvik-es.ini")));
  // A label never saved is still one: Save asks where, it does not write
  // the untitled name of the other language.
  Window->MVLab().SetModified(true);
  Command("FileSave")->trigger();
  // One entry in Filters is the single save dialog that the prompts were asked to show.
  EXPECT_EQ(Prompts->Filters.size(), 1);
}

TEST(HelpPage, OnlyAPlainNameInTheHelpFolderIsOpened) {
  struct Case {
    int line;
    const char* name;
    int topic;
    const char* page;  // nullptr: refused
  };
  // Only a bare file name resolves, under the Help folder of the given program folder. A .chm name
  // maps to the .html page, and a non-zero topic becomes the fragment H plus five digits, so 12
  // gives #H00012.
  const Case cases[] = {
      {__LINE__, "MARVIK-en.chm", 0, "/opt/marvik/Help/MARVIK-en.html"},
      {__LINE__, "MARVIK-es.html", 12, "/opt/marvik/Help/MARVIK-es.html#H00012"},
      {__LINE__, "../../etc/passwd", 0, nullptr},
      {__LINE__, "/etc/passwd", 0, nullptr},
      {__LINE__, "..\\secret.html", 0, nullptr},
      {__LINE__, "https://example.com/x.html", 0, nullptr},
      {__LINE__, "C:help.chm", 0, nullptr},
      {__LINE__, ".html", 0, nullptr},
      {__LINE__, "", 0, nullptr},
  };
  // Refused names give an empty URL: paths, a drive prefix, a scheme, a parent step, a backslash
  // or a name with no stem.
  for (const Case& c : cases) {
    const QUrl page = HelpPage(QStringLiteral("/opt/marvik"), QLatin1String(c.name), c.topic);
    if (c.page)
      EXPECT_EQ(page.toString(), QStringLiteral("file://") + QLatin1String(c.page)) << "line " << c.line;
    else
      EXPECT_TRUE(page.isEmpty()) << "line " << c.line;
  }
}

TEST_F(CommandsTest, HelpOpensTheLanguagesPageOrSaysItIsMissing) {
  QList<QUrl> opened;
  // OpenPage is replaced so nothing is launched; returning true reports that a viewer showed the
  // page.
  Window->ProgramCommands().OpenPage = [&](const QUrl& page) {
    opened << page;
    return true;
  };
  EXPECT_EQ(Command("Help")->shortcut(), QKeySequence(QKeySequence::HelpContents));
  Command("Help")->trigger();  // no help folder beside a program in no folder
  // Without a help folder nothing is opened, and exactly one error starts with the missing-file
  // text.
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(Prompts->Errors.size(), 1);
  EXPECT_TRUE(Prompts->Errors[0].startsWith(QStringLiteral("Can not find the specified file")));

  // The source folder has a Help folder with the English page.
  Restart(QStringLiteral(MARVIK_SOURCE_DIR));
  // The restart built a new window, so the page opener must be set again.
  Window->ProgramCommands().OpenPage = [&](const QUrl& page) {
    opened << page;
    return true;
  };
  // Topic 3 becomes the fragment H00003 of the English page.
  Window->ProgramCommands().ShowHelp(3);
  ASSERT_EQ(opened.size(), 1);
  QUrl expected = QUrl::fromLocalFile(QStringLiteral(MARVIK_SOURCE_DIR "/Help/MARVIK-en.html"));
  expected.setFragment(QStringLiteral("H00003"));
  EXPECT_EQ(opened[0], expected);
  EXPECT_TRUE(Prompts->Errors.isEmpty());

  // No program to show it: the user is told where the page is.
  Window->ProgramCommands().OpenPage = [](const QUrl&) { return false; };
  Command("Help")->trigger();
  ASSERT_EQ(Prompts->Errors.size(), 1);
  EXPECT_EQ(Prompts->Errors[0],
            QStringLiteral("No program is installed that can show " MARVIK_SOURCE_DIR "/Help/MARVIK-en.html"));
}

TEST_F(CommandsTest, RotationAndTheEditorSwitches) {
  // Rotating left swaps the label's width and height, from 60 x 35 mm to 35 x 60 mm, and marks
  // both the label and the window modified; rotating right swaps them back.
  Command("RotateLeft")->trigger();
  EXPECT_EQ(Panel(3), QStringLiteral("35.00 x 60.00 mm"));
  EXPECT_TRUE(Window->MVLab().Modified());
  EXPECT_TRUE(Window->isWindowModified());
  Command("RotateRight")->trigger();
  EXPECT_EQ(Panel(3), QStringLiteral("60.00 x 35.00 mm"));

  TMVEditor& editor = Window->MVEditor();
  struct Case {
    int line;
    const char* name;
    std::function<bool()> state;
  };
  // Each switch is a checkable command whose check must mirror an editor setting, which the lambda
  // reads; two triggers must flip the setting and then restore it.
  const Case cases[] = {
      {__LINE__, "Grid", [&] { return editor.Grid().Show(); }},
      {__LINE__, "OrtoLines", [&] { return editor.LineMove() == TMVineMove::lmOrto; }},
      {__LINE__, "RefLines", [&] { return editor.ShowLines(); }},
      {__LINE__, "ShowMarks", [&] { return editor.ShowMarks(); }},
  };
  for (const Case& c : cases) {
    QAction* toggle = Command(c.name);
    ASSERT_TRUE(toggle->isCheckable()) << "line " << c.line;
    const bool before = c.state();
    EXPECT_EQ(toggle->isChecked(), before) << "line " << c.line;
    toggle->trigger();
    EXPECT_EQ(c.state(), !before) << "line " << c.line;
    toggle->trigger();
    EXPECT_EQ(c.state(), before) << "line " << c.line;
  }
}

TEST_F(CommandsTest, TheUnitDialogOpensOnTheLabelsUnitAndSetsTheChosenOne) {
  // The label is put in inches first, so the dialog's starting choice cannot be a default that
  // merely happens to match.
  Command("UnitsINCH")->trigger();
  QString seen;
  // WhenModal runs the lambda on the next modal dialog: it notes the unit shown, picks the second
  // entry, which the checks below take as centimetres, and confirms.
  WhenModal([&](QWidget* dialog) {
    auto* units = dialog->findChild<QComboBox*>(QStringLiteral("CBUnits"));
    seen = units->currentText();
    units->setCurrentIndex(1);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  Command("SelUnits")->trigger();
  EXPECT_EQ(seen, QStringLiteral("Inches"));
  EXPECT_EQ(Window->MVLab().Units(), TMVUnits::unCM);
  EXPECT_TRUE(Command("UnitsCM")->isChecked());
  // The 60 x 35 mm label now reads 6.00 x 3.50 cm in the status panel.
  EXPECT_EQ(Panel(3), QStringLiteral("6.00 x 3.50 cm"));
  // The size list speaks the new unit.
  EXPECT_EQ(Window->FontCommands().SizeList()->itemText(0), QStringLiteral("0.25"));
  EXPECT_EQ(Window->FontCommands().SizeList()->count(), 16);
  EXPECT_EQ(Window->FontCommands().SizeList()->currentText(), QStringLiteral("0.5"));
  // Cancel changes nothing.
  WhenModal([](QWidget* dialog) {
    dialog->findChild<QComboBox*>()->setCurrentIndex(0);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  Command("SelUnits")->trigger();
  EXPECT_EQ(Window->MVLab().Units(), TMVUnits::unCM);
}

TEST_F(CommandsTest, TheFilterPanelOpensTheChooserOnlyWithAMasterDataSet) {
  // The catalogue of the sample products, read when the window starts.
  const QString database = Dir.filePath(QStringLiteral("Data/marvik_data.db"));
  // The window is closed before the database file is replaced, then restarted so that it reads the
  // new catalogue when it starts.
  Window.reset();
  QFile::remove(database);
  // An empty result from BuildSampleDatabase is taken as success.
  ASSERT_TRUE(
      BuildSampleDatabase(QStringLiteral(MARVIK_SOURCE_DIR "/examples/database/products.sql"), database).isEmpty());
  Restart(QString());
  int chooser = 0;
  // Counts triggers of the filter chooser command.
  QObject::connect(Command("SelFiltro"), &QAction::triggered, [&] { ++chooser; });
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  QStatusBar* bar = Window->statusBar();
  // beyond lies near the right end of the bar, past the panels; onPanel4 is the centre of panel 4.
  const QPoint beyond(bar->width() - 20, bar->height() / 2);
  const QPoint onPanel4 = Window->Status().Panel(4)->geometry().center();
  // Without a data set, a click beyond the panels opens nothing.
  QTest::mouseClick(bar, Qt::LeftButton, {}, beyond);
  EXPECT_EQ(chooser, 0);

  TMVCustomLab& lab = Window->MVLab();
  // Points the label at the PRODUCTS data set and refreshes the status, which then reports that
  // the label takes data.
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.ExtractData = true;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  ASSERT_TRUE(lab.FindDataset(lab.DatasetName, false, false));
  Window->ShowLabelStatus();
  EXPECT_TRUE(Window->Status().TakesData());
  // A click on panel 4 itself does not open the chooser.
  QTest::mouseClick(bar, Qt::LeftButton, {}, onPanel4);
  EXPECT_EQ(chooser, 0);
  // The chooser dialog is modal, so it is rejected as soon as it shows, and the click beyond
  // counts exactly one trigger.
  WhenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  QTest::mouseClick(bar, Qt::LeftButton, {}, beyond);
  EXPECT_EQ(chooser, 1);
  // Index 4 shows the filter's name in the status, and index 0 clears it to "Not filtered".
  Window->SetFilter(4, QStringLiteral("CHEAP"));
  EXPECT_EQ(Window->Status().FilterName(), QStringLiteral("CHEAP"));
  Window->SetFilter(0, QStringLiteral("CHEAP"));
  EXPECT_EQ(Window->Status().FilterName(), QStringLiteral("Not filtered"));
}
}  // namespace

namespace {
// The share of an icon's pixels that stand out from the background.
int Standing(const QIcon& icon, QColor background) {
  // Paints the icon at 32 x 32 over the background and counts the pixels whose summed RGB distance
  // from it exceeds 150. Black on 0xEF grey gives 3 x 239 = 717 and counts; a 0xC0 grey gives 3 x
  // 47 = 141 and does not.
  QImage shown(32, 32, QImage::Format_RGB32);
  shown.fill(background);
  QPainter painter(&shown);
  icon.paint(&painter, shown.rect());
  painter.end();
  int standing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      const int distance = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                           std::abs(c.blue() - background.blue());
      if (distance > 150) ++standing;
    }
  return standing;
}

TEST_F(CommandsTest, EveryPictureStandsOutOnLightAndDarkDesktops) {
  // The application palette is set for each case and restored at the end; each Restart builds a
  // window whose icons are made under that palette.
  const QPalette saved = QApplication::palette();
  struct Case {
    int line;
    QColor window;
    QColor text;
  };
  const Case cases[] = {
      {__LINE__, QColor(0xEF, 0xEF, 0xEF), Qt::black},
      {__LINE__, QColor(0x2B, 0x2B, 0x2B), QColor(0xE6, 0xE6, 0xE6)},
  };
  for (const Case& c : cases) {
    QPalette palette = saved;
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::WindowText, c.text);
    QApplication::setPalette(palette);
    Restart(QString());
    int pictured = 0;
    for (const QAction* command : NamedCommands(*Window)) {
      if (command->icon().isNull()) continue;
      ++pictured;
      // Even the thinnest picture (an italic I) has some 70 of its 1024
      // pixels clearly apart from the bar; an ink lost on the bar has none.
      EXPECT_GE(Standing(command->icon(), c.window), 40) << command->objectName().toStdString() << " line " << c.line;
    }
    // Requiring more than 60 pictured commands keeps the check from passing on a window with
    // almost no icons.
    EXPECT_GT(pictured, 60) << "line " << c.line;
  }
  QApplication::setPalette(saved);
}
}  // namespace

// At the first-start size, every visible tab is shown in turn; processEvents lets the page lay out
// before it is measured.
TEST_F(CommandsTest, EveryButtonOfTheBarIsWholeAtTheFirstStartSize) {
  Restart(QStringLiteral(MARVIK_SOURCE_DIR));
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  TCommandBar& bar = Window->Bar();
  for (int tab = 0; tab < bar.count(); ++tab) {
    if (!bar.isTabVisible(tab)) continue;
    bar.setCurrentIndex(tab);
    QCoreApplication::processEvents();
    // Narrower than its groups, the page scrolls, and its scroll bar takes no row of buttons.
    const auto* page = qobject_cast<const QAbstractScrollArea*>(bar.widget(tab));
    ASSERT_TRUE(page);
    // The viewport must be at least as tall as the minimum height of the group strip, so a
    // horizontal scroll bar never covers buttons.
    EXPECT_GE(page->viewport()->height(), page->viewport()->findChild<QWidget*>()->minimumSizeHint().height())
        << bar.tabText(tab).toStdString();
    for (const QToolButton* button : bar.widget(tab)->findChildren<QToolButton*>()) {
      if (!button->isVisible()) continue;
      // A button narrower than its size hint would be cut off.
      EXPECT_GE(button->width(), button->sizeHint().width())
          << bar.tabText(tab).toStdString() << ": " << button->objectName().toStdString() << " "
          << button->text().toStdString();
    }
  }
}

TEST_F(CommandsTest, F1InADialogOpensItsHelpTopic) {
  Restart(QStringLiteral(MARVIK_SOURCE_DIR));
  QList<QUrl> opened;
  Window->ProgramCommands().OpenPage = [&](const QUrl& page) {
    opened << page;
    return true;
  };
  // Presses F1 on the dialog's focused widget, or on the dialog itself, then rejects the dialog so
  // that exec returns.
  const auto pressF1 = [](QWidget* dialog) {
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
    static_cast<QDialog*>(dialog)->reject();
  };
  // Two dialogs in turn: the options dialog opens its own topic, H00006, and the plain dialog
  // opens the English help page with no fragment.
  WhenModal(pressF1);
  Command("ConfOptions")->trigger();
  WhenModal(pressF1);
  QDialog plain(Window.get());  // a dialog without a topic of its own
  plain.exec();
  // Exactly two pages are opened, one for each F1 press.
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].fragment(), QStringLiteral("H00006"));
  EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/Help/MARVIK-en.html")));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(QStringLiteral(MARVIK_SOURCE_DIR "/Help/MARVIK-en.html")));
  EXPECT_TRUE(Prompts->Errors.isEmpty());
}
