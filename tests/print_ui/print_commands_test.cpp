// The printing commands of the main window: the printer selection dialog,
// the printer list and copies box, Print and Preview with the chosen
// printer, and a print to the test CUPS queue through the same path.

#include "app/print_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "app/main_window.h"
#include "elements/element_kinds.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "print/print_fixtures.h"
#include "print/ui/paper_box.h"
#include "print/ui/preview_window.h"
#include "print/ui/print_progress.h"
#include "print/ui/printer_dialog.h"
#include "print_ui/preview_fixture.h"
#include "support/scripted_front_end.h"
#include "support/test_support.h"

namespace {
// What a printer made by the commands saw, kept after the command ends.
struct TPrinterSeen {
  int Index = -1;
  int Copies = 0;
  size_t Pages = 0;
  int Made = 0;
};

class TKeptPrinter : public TFakePrinter {
 public:
  explicit TKeptPrinter(TPrinterSeen& seen) : FSeen(seen) { ++seen.Made; }
  ~TKeptPrinter() override {
    if (Pages.empty()) return;
    FSeen.Index = Index;
    FSeen.Copies = Copies;
    FSeen.Pages = Pages.size();
  }

 private:
  TPrinterSeen& FSeen;
};

class PrintCommandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterElementKinds(); }

  PrintCommandsTest() {
    auto prompts = std::make_unique<TScriptedFrontEnd>();
    Prompts = prompts.get();
    Window = std::make_unique<TFMain>(QString(), Dir.path(), std::move(prompts));
    Commands = Window->findChild<TPrintCommands*>();
    Window->MVLab().Create<TInkBox>()->SetP2Raw({6000, 3500});
  }
  void UseFakePrinters() {
    Commands->MakePrinter = [this] { return std::make_unique<TKeptPrinter>(Seen); };
  }
  // The printer selection dialog: printer named name, copies, OK.
  void SelectPrinter(const QString& name, int copies) {
    WhenShown<TFSelPrinter>([this, name, copies](TFSelPrinter& dialog) {
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("PRINTER SELECTION"));
      // Its words are the user's language, as in every other dialog.
      const TMVLanguages& languages = Window->Languages();
      EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Ok"))->text(), languages.Text(TMVLangText::MvOK));
      EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Cancel"))->text(),
                languages.Text(TMVLangText::MvCancel));
      EXPECT_EQ(dialog.CopiesBox()->toolTip(), languages.Text(TMVLangText::MVTprhintcopies));
      dialog.PrinterBox()->setCurrentIndex(dialog.PrinterBox()->findText(name));
      dialog.CopiesBox()->setValue(copies);
      SaveTestImage(dialog.grab().toImage(), QStringLiteral("printer-selection"));
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Ok")), Qt::LeftButton);
    });
    Commands->SelPrinter->trigger();
  }

  QTemporaryDir Dir;
  TScriptedFrontEnd* Prompts = nullptr;
  std::unique_ptr<TFMain> Window;
  TPrintCommands* Commands = nullptr;
  TPrinterSeen Seen;
};
}  // namespace

TEST_F(PrintCommandsTest, TheChosenPrinterAndCopiesPrintAndThePrinterIsRemembered) {
  ASSERT_NE(Commands, nullptr);
  UseFakePrinters();
  SelectPrinter(QStringLiteral("Second"), 3);
  EXPECT_EQ(Window->Environment().Options().PrintIndex, 1);
  EXPECT_EQ(Commands->PrinterList()->text(), QStringLiteral("Second"));
  EXPECT_EQ(Commands->CopiesBox()->value(), 3);

  Commands->Print->trigger();
  EXPECT_TRUE(Prompts->Errors.isEmpty()) << Prompts->Errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Seen.Index, 1);
  EXPECT_EQ(Seen.Copies, 3);
  EXPECT_EQ(Seen.Pages, 1u);

  // The printer list and the copies box choose just as well.
  Commands->PrinterList()->menu()->actions().front()->trigger();
  EXPECT_EQ(Commands->PrinterList()->text(), QStringLiteral("First"));
  Commands->CopiesBox()->setValue(2);
  Commands->Print->trigger();
  EXPECT_EQ(Seen.Index, 0);
  EXPECT_EQ(Seen.Copies, 2);

  // Kept in "program.ini" when the window closes; the copies are not.
  const QString ini = Window->Environment().Folders().ProgramIni;
  Window.reset();
  EXPECT_EQ(TIniFile(ini).ReadInteger(QStringLiteral("options"), QStringLiteral("printindex"), -1), 0);
}

TEST_F(PrintCommandsTest, APrinterThatIsGoneFailsWithItsErrorAndPrintsNothing) {
  UseFakePrinters();
  Window->Environment().Options().PrintIndex = 7;
  Commands->Print->trigger();
  EXPECT_EQ(Seen.Pages, 0u);
  EXPECT_EQ(Prompts->Errors.size(), 1);
}

TEST_F(PrintCommandsTest, PreviewShowsTheJobAndPrintsOneCopyFromIt) {
  UseFakePrinters();
  Commands->CopiesBox()->setValue(4);
  bool shown = false;
  WhenShown<TMvPrw>([&](TMvPrw& preview) {
    shown = preview.PageIdx() == 1 && preview.PaperBox()->Left() != nullptr;
    preview.Command("Print")->trigger();
    preview.Command("Exit")->trigger();
  });
  Commands->Preview->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Seen.Copies, 1);
  EXPECT_EQ(Seen.Pages, 1u);
  EXPECT_FALSE(Window->MVLab().Modified());
}

// ./test.sh starts a scheduler with a cups-pdf queue and names it in
// MARVIK_TEST_PRINTER; without one the test says why it cannot run.
TEST_F(PrintCommandsTest, PrintsToTheTestQueueChosenInTheDialog) {
  const QString queue = qEnvironmentVariable("MARVIK_TEST_PRINTER");
  if (queue.isEmpty()) GTEST_SKIP() << "no test printer queue: ./test.sh starts CUPS with one";
  if (!Commands->MakePrinter()->Printers().contains(queue))
    GTEST_SKIP() << "the CUPS scheduler offers no queue " << queue.toStdString();
  const QDir out(qEnvironmentVariable("MARVIK_TEST_PRINTER_OUT", QDir::homePath() + QStringLiteral("/PDF")));
  const QString name = QStringLiteral("marvik-ui-%1-%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch());
  Window->MVLab().Measure().SetLabelName(name);
  SelectPrinter(queue, 1);
  EXPECT_EQ(Commands->PrinterList()->text(), queue);
  Commands->Print->trigger();
  ASSERT_TRUE(Prompts->Errors.isEmpty()) << Prompts->Errors.join(QLatin1Char('\n')).toStdString();

  // The spooler converts the job after it was handed over; wait for its file.
  QString produced;
  for (QDeadlineTimer deadline(60000); produced.isEmpty() && !deadline.hasExpired(); QThread::msleep(200))
    for (const QString& file : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
      if (file.contains(name)) produced = out.filePath(file);
  ASSERT_FALSE(produced.isEmpty()) << "no PDF for " << name.toStdString() << " in " << out.path().toStdString();
  EXPECT_TRUE(ReadFileBytes(produced).startsWith("%PDF-"));
  QFile::remove(produced);
}

TEST_F(PrintCommandsTest, ACancelledPrintLeavesNoJobOnTheQueue) {
  const QString queue = qEnvironmentVariable("MARVIK_TEST_PRINTER");
  if (queue.isEmpty()) GTEST_SKIP() << "no test printer queue: ./test.sh starts CUPS with one";
  if (!Commands->MakePrinter()->Printers().contains(queue))
    GTEST_SKIP() << "the CUPS scheduler offers no queue " << queue.toStdString();
  const auto jobs = [&] {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
    lpstat.waitForFinished();
    return lpstat.readAllStandardOutput().count('\n');
  };
  const qsizetype before = jobs();
  Window->MVLab().PrintInfo().SetNumLabs(21 * 50);
  Commands->ProgressAfterMs = 0;
  Window->Environment().Options().PrintIndex = static_cast<int>(Commands->MakePrinter()->Printers().indexOf(queue));
  WhenShown<TFPrintProgress>(
      [](TFPrintProgress& progress) { QTest::mouseClick(progress.CancelButton(), Qt::LeftButton); });
  Commands->Print->trigger();
  EXPECT_EQ(jobs(), before);
}
