// The printing commands of the main window: the printer selection dialog,
// the printer list and copies box, Print, Preview and Check with the chosen
// printer, and a print to the test CUPS queue through the same path.

#include "app/print_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "app/command_bar.h"
#include "app/main_window_fixture.h"
#include "barcodes/barcode_element.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "print/print_fixtures.h"
#include "print/ui/paper_box.h"
#include "print/ui/preflight_dialog.h"
#include "print/ui/preview_window.h"
#include "print/ui/print_progress.h"
#include "print/ui/printer_dialog.h"
#include "print_ui/preview_fixture.h"
#include "support/test_support.h"
#include "surface/picture.h"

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

class PrintCommandsTest : public MainWindowTest {
 protected:
  PrintCommandsTest() {
    Commands = Window->findChild<TPrintCommands*>();
    Window->MVLab().Create<TInkBox>()->SetP2Raw({6000, 3500});
  }
  // The window's label may be bound to the products: it goes first.
  ~PrintCommandsTest() override { Window.reset(); }
  // Fake printers of dpi dots per inch.
  void UseFakePrinters(int dpi = 100) {
    Commands->MakePrinter = [this, dpi] {
      auto printer = std::make_unique<TKeptPrinter>(Seen);
      printer->Dpi = dpi;
      return printer;
    };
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

  // Clicks the command's button on the bar, on its tab, as a user would.
  void ClickOnBar(QAction* command) {
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    for (QToolButton* button : Window->Bar().findChildren<QToolButton*>()) {
      if (button->defaultAction() != command) continue;
      for (int tab = 0; tab < Window->Bar().count(); ++tab)
        if (Window->Bar().widget(tab)->isAncestorOf(button)) Window->Bar().setCurrentIndex(tab);
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
    ADD_FAILURE() << "no button for " << command->objectName().toStdString();
  }
  // Twelve products on sheets of 2 x 2 labels, each with an EAN-13 of its
  // code; the sixth product's code is not a number, so its label (page 2,
  // row 1, column 2) shows the crossed placeholder.
  void BindFaultyProducts() {
    Products = std::make_unique<TSampleData>(QStringLiteral("UPDATE PRODUCTS SET CODE = 'ABC' WHERE ID_TABLE = 6;"));
    auto& lab = Window->MVLab();
    // The box that fills the label would print in the symbol's quiet zones.
    lab.RemoveElement(lab.ElementAt(0), false);
    lab.Measure().SetCountsRaw(2, 2);
    Products->Bind(lab);
    auto* ean = static_cast<TMVBarCode*>(lab.CreateElement(TMVEle::deBar));
    ean->SetIDRaw(QStringLiteral("Ean"));
    ean->SetP1Raw({500, 500});
    ean->SetCodeType(TMVBar::EAN13);
    ean->SetFieldNameRaw(QStringLiteral("CODE"));
    ean->SetDataRaw(true);
  }
  // Chooses the only problem listed by clicking its row, then Show.
  static void ShowTheProblem(TFPreflight& dialog) {
    QTableWidget* table = dialog.Table();
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column) rows << table->item(row, column)->text();
    ASSERT_EQ(table->rowCount(), 1) << rows.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("6"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("Ean"));
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("placeholder"));
    EXPECT_EQ(dialog.Summary()->text(), QStringLiteral("12 labels checked, 1 problem"));
    SaveTestImage(dialog.grab().toImage(), QStringLiteral("preflight-list"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 3)).center());
    QTest::mouseClick(dialog.ShowButton(), Qt::LeftButton);
  }
  // The label of row 1, column 2 outlined on the page shown.
  void ExpectSecondLabelMarked(TMvPrw& preview) const {
    EXPECT_EQ(preview.PageIdx(), 2);
    const QRect mark = preview.PaperBox()->Mark();
    ASSERT_FALSE(mark.isEmpty());
    // Where the label lies on the paper, scaled to the paper shown (the
    // paper box keeps 6 pixels before the paper and 12 after it).
    TMVPreflightProblem second;
    second.Row = 1;
    second.Col = 2;
    const TRect label = LabelOnPaper(Window->MVLab(), second);
    const TMVPicture& page = *preview.PaperBox()->Left();
    const double scale = (preview.PaperBox()->width() - 18) / (page.Width() * 10.0);
    EXPECT_NEAR(mark.center().x(), 6 + (label.Left + label.Right) / 2 * scale, 3);
    EXPECT_NEAR(mark.center().y(), 6 + (label.Top + label.Bottom) / 2 * scale, 3);
    EXPECT_NEAR(mark.width(), label.Width() * scale + 6, 3);
    const QImage shot = preview.PaperBox()->grab().toImage();
    SaveTestImage(shot, QStringLiteral("preflight-marked"));
    EXPECT_EQ(shot.pixelColor(mark.center().x(), mark.top() + 1), QColor(0xE0, 0x10, 0x10));
  }

  std::unique_ptr<TSampleData> Products;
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

TEST_F(PrintCommandsTest, APrinterThatIsGoneOrNoneInstalledIsSaidAndNothingPrints) {
  UseFakePrinters();
  Window->Environment().Options().PrintIndex = 7;
  Commands->Print->trigger();
  EXPECT_EQ(Seen.Pages, 0u);
  EXPECT_EQ(Prompts->Errors, QStringList{Window->Languages().Text(TMVLangText::MVEPrinterGone)});

  Commands->MakePrinter = [this] {
    auto printer = std::make_unique<TKeptPrinter>(Seen);
    printer->Names.clear();
    return printer;
  };
  for (const int index : {-1, 0}) {
    Prompts->Errors.clear();
    Window->Environment().Options().PrintIndex = index;
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    QTest::keyClick(Window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Seen.Pages, 0u);
    EXPECT_EQ(Prompts->Errors, QStringList{Window->Languages().Text(TMVLangText::MVENoPrinter)});
  }
}

TEST_F(PrintCommandsTest, PreviewShowsTheJobPrintsOneCopyAndSavesPagesBesideTheLabel) {
  UseFakePrinters();
  Commands->CopiesBox()->setValue(4);
  bool shown = false;
  WhenShown<TMvPrw>([&](TMvPrw& preview) {
    shown = preview.PageIdx() == 1 && preview.PaperBox()->Left() != nullptr;
    preview.Command("Print")->trigger();
    preview.Command("Save")->trigger();  // the dialog is answered with no name
    preview.Command("Exit")->trigger();
  });
  Commands->Preview->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Seen.Copies, 1);
  EXPECT_EQ(Seen.Pages, 1u);
  EXPECT_FALSE(Window->MVLab().Modified());
  // A page of a label never saved is saved to the labels folder by default,
  // one of a label file beside it.
  EXPECT_EQ(Prompts->Folders, QStringList{Folders().LabelsDir});
  const QString label = Dir.filePath(QStringLiteral("shelf/label.eti"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(label).path()));
  Window->MVLab().SaveLabel(label);
  Window->SetFileName(label);
  WhenShown<TMvPrw>([](TMvPrw& preview) {
    preview.Command("Save")->trigger();
    preview.Command("Exit")->trigger();
  });
  Commands->Preview->trigger();
  EXPECT_EQ(Prompts->Folders.last(), QFileInfo(label).path());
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

TEST_F(PrintCommandsTest, CheckListsTheFaultyRecordAndShowsItsLabelMarkedInThePreview) {
  // At the fakes' usual 100 dpi the symbol's 0.3 mm modules are too thin.
  UseFakePrinters(300);
  BindFaultyProducts();
  bool listed = false;
  bool previewed = false;
  WhenShown<TFPreflight>([&](TFPreflight& dialog) {
    listed = true;
    WhenShown<TMvPrw>([&](TMvPrw& preview) {
      previewed = true;
      ExpectSecondLabelMarked(preview);
      QTest::keyClick(&preview, Qt::Key_Escape);
    });
    ShowTheProblem(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  ClickOnBar(Commands->Check);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(Prompts->Errors.isEmpty()) << Prompts->Errors.join(QLatin1Char('\n')).toStdString();
  // The preview left the records as it found them: unfiltered.
  EXPECT_FALSE(Window->MVLab().DataSet()->Filtered());
}

TEST_F(PrintCommandsTest, ThePreviewsCheckButtonMarksTheLabelInThatPreview) {
  UseFakePrinters(300);
  BindFaultyProducts();
  bool marked = false;
  WhenShown<TMvPrw>([&](TMvPrw& preview) {
    EXPECT_EQ(preview.PageIdx(), 1);
    WhenShown<TFPreflight>([&](TFPreflight& dialog) {
      ShowTheProblem(dialog);
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QToolButton* check = nullptr;
    for (QToolButton* button : preview.findChildren<QToolButton*>())
      if (button->defaultAction() == preview.Command("Check")) check = button;
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    ExpectSecondLabelMarked(preview);
    marked = true;
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  Commands->Preview->trigger();
  EXPECT_TRUE(marked);
}

TEST_F(PrintCommandsTest, CancelStopsTheCheckBeforeAnyListShows) {
  UseFakePrinters();
  Window->MVLab().PrintInfo().SetNumLabs(21 * 500);
  Commands->ProgressAfterMs = 0;
  bool cancelled = false;
  bool listed = false;
  WhenShown<TFPrintProgress>([&](TFPrintProgress& progress) {
    cancelled = true;
    QTest::mouseClick(progress.CancelButton(), Qt::LeftButton);
  });
  // Watched by a timer of this test alone, so that none outlives it.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<TFPreflight*>(QApplication::activeModalWidget())) {
      listed = true;
      dialog->reject();
    }
  });
  watch.start(5);
  ClickOnBar(Commands->Check);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(listed);
}
