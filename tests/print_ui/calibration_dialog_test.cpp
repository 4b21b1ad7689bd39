// The calibration dialog reached from the command bar and from the printer
// selection: the page printed on the chosen printer, four measurements typed
// as a user types them, the calibration saved in "program.ini" for that
// printer only, refusals that keep what was kept, and the reset.

#include "print/ui/calibration_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/main_window_fixture.h"
#include "app/print_commands.h"
#include "editor/float_edit.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "print/print_fixtures.h"
#include "print/ui/printer_dialog.h"
#include "print_ui/preview_fixture.h"
#include "support/test_support.h"

namespace {
// The program.ini section holding one calibration entry per printer name.
const QString kSection = QStringLiteral("calibration");
// The default sheet is A4: the crosses are meant 25 mm in from two corners.
const QPointF kCross1(25, 25);
// On A4, 185 = 210 - 25 and 272 = 297 - 25.
const QPointF kCross2(185, 272);

// Where a printer that puts a point meant for T at Feed + Stretch x T lands it.
struct TDrift {
  double FeedX, FeedY, StretchX, StretchY;
  // Gives where a cross aimed at t is measured, used as the reading typed into the dialog.
  QPointF Land(QPointF t) const { return {FeedX + StretchX * t.x(), FeedY + StretchY * t.y()}; }
};

class TCountingPrinter : public TFakePrinter {
 public:
  explicit TCountingPrinter(std::vector<int>& printed) : FPrinted(printed) {}
  // Pushes its index into the shared list only if it printed pages, so Printed lists one index per
  // printing job.
  ~TCountingPrinter() override {
    if (!Pages.empty()) FPrinted.push_back(Index);
  }

 private:
  std::vector<int>& FPrinted;
};

class CalibrationDialogTest : public MainWindowTest {
 protected:
  CalibrationDialogTest() {
    Commands = Window->findChild<TPrintCommands*>();
    // Every command that prints gets a counting printer reporting into Printed.
    Commands->MakePrinter = [this] { return std::make_unique<TCountingPrinter>(Printed); };
    // Index 1 selects the printer named Second.
    Window->Environment().Options().PrintIndex = 1;
  }

  QString Ini() const { return Window->Environment().Folders().ProgramIni; }
  TMVCalibrations& Kept() { return Window->Environment().Options().Calibrations; }

  // Types the four readings over the dialog's fields, key by key, and clicks button.
  static void Measure(TFCalibration& dialog, QPointF cross1, QPointF cross2, const char* button) {
    const double values[4] = {cross1.x(), cross1.y(), cross2.x(), cross2.y()};
    for (int i = 0; i < 4; ++i) {
      TMvSpinEditFloat* edit = dialog.Measure(i);
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      // Two decimals, as a user types a reading from a ruler.
      QTest::keyClicks(edit, QString::number(values[i], 'f', 2));
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
  }

  // Runs act on the calibration dialog the Calibrate command opens.
  template <class F>
  void Calibrate(F act) {
    bool shown = false;
    // The handler runs on the dialog once it is shown, then accepts it to close it.
    WhenShown<TFCalibration>([&](TFCalibration& dialog) {
      shown = true;
      act(dialog);
      dialog.accept();
    });
    Window->findChild<QAction*>(QStringLiteral("Calibrate"))->trigger();
    EXPECT_TRUE(shown);
  }

  TPrintCommands* Commands = nullptr;
  std::vector<int> Printed;
};
}  // namespace

TEST_F(CalibrationDialogTest, MeasuredCrossesGiveTheCalibrationThatPutsThemBackAndSaveKeepsItForThatPrinterOnly) {
  // A calibration kept for First, which must survive saving one for Second.
  const TMVCalibration first{1, -1, 100, 100};
  Kept().Set(QStringLiteral("First"), first);
  // Feeds 1.5 mm late and 2 mm low, and shrinks the height by 1 %.
  const TDrift drift{1.5, 2, 1, 0.99};
  Calibrate([&](TFCalibration& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Printer"))->text(), QStringLiteral("Second"));
    EXPECT_EQ(dialog.Kept()->text(), QStringLiteral("none"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("PrintPage")), Qt::LeftButton);
    EXPECT_EQ(Printed, std::vector<int>{1});
    // The crosses land at (26.5, 26.75) and (186.5, 271.28).
    Measure(dialog, drift.Land(kCross1), drift.Land(kCross2), "Save");
    SaveTestImage(dialog.grab().toImage(), QStringLiteral("calibration-dialog"));
    // The scale is the target spacing over the measured one, 247 / 244.53 = 101.01 %. The offset
    // is -Feed / Stretch, -2 / 0.99 = -2.02.
    EXPECT_TRUE(dialog.Result()->text().startsWith(QStringLiteral("offset -1.50, -2.02 mm; scale 100.00, 101.01 %")))
        << dialog.Result()->text().toStdString();
    EXPECT_EQ(dialog.Kept()->text(), QStringLiteral("offset -1.50, -2.02 mm; scale 100.00, 101.01 %"));
  });
  EXPECT_TRUE(Prompts->Errors.isEmpty()) << Prompts->Errors.join(QLatin1Char('\n')).toStdString();

  // Written at once; the other printer's entry is untouched.
  const TIniFile ini(Ini());
  EXPECT_EQ(ParseCalibration(ini.ReadString(kSection, QStringLiteral("First"), QString())), first);
  const TMVCalibration second = ParseCalibration(ini.ReadString(kSection, QStringLiteral("Second"), QString()));
  EXPECT_EQ(Kept().Find(QStringLiteral("Second")), second);
  // Printed with it, the drifting printer lands both crosses on target.
  for (const QPointF target : {kCross1, kCross2}) {
    // Drawn at offset + scale x target, the drift brings each cross back onto its target.
    const QPointF drawn(second.OffsetX + second.ScaleX / 100 * target.x(),
                        second.OffsetY + second.ScaleY / 100 * target.y());
    EXPECT_NEAR(drift.Land(drawn).x(), target.x(), 1e-6);
    EXPECT_NEAR(drift.Land(drawn).y(), target.y(), 1e-6);
  }

  // Measured again on a page printed with it: the crosses are on target, and
  // the calibration stays what it is.
  Calibrate([&](TFCalibration& dialog) {
    // The page now prints with Second's calibration, so on-target readings must leave it
    // unchanged.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("PrintPage")), Qt::LeftButton);
    Measure(dialog, kCross1, kCross2, "Save");
  });
  const TMVCalibration again = *Kept().Find(QStringLiteral("Second"));
  EXPECT_NEAR(again.OffsetY, second.OffsetY, 1e-9);
  EXPECT_NEAR(again.ScaleY, second.ScaleY, 1e-9);

  Calibrate([&](TFCalibration& dialog) {
    // Reset removes only Second's entry.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Reset")), Qt::LeftButton);
    EXPECT_EQ(dialog.Kept()->text(), QStringLiteral("none"));
  });
  EXPECT_FALSE(TIniFile(Ini()).ValueExists(kSection, QStringLiteral("Second")));
  EXPECT_TRUE(TIniFile(Ini()).ValueExists(kSection, QStringLiteral("First")));
}

TEST_F(CalibrationDialogTest, OutOfRangeMeasurementsAreRefusedAndTheKeptCalibrationStays) {
  const TMVCalibration kept{1, 2, 100, 100};
  Kept().Set(QStringLiteral("Second"), kept);
  // Shutdown writes program.ini, so its bytes can be compared after each refusal.
  ASSERT_TRUE(Window->Environment().Shutdown());
  const QByteArray before = ReadFileBytes(Ini());
  struct TCase {
    int Line;
    QPointF Cross1, Cross2;
    const char* Message;
  };
  for (const TCase& c : {
           // Second case: (185 - 25) / (215 - 25) = 160 / 190 = 84.21 %. Third case: both crosses
           // at x 25 give no spacing across.
           TCase{__LINE__, {50, 25}, {210, 272}, "The offset -24 mm is beyond 20 mm"},
           TCase{__LINE__, {25, 25}, {215, 272}, "The scale 84.21052632 % is outside 90-110 %"},
           TCase{__LINE__, {25, 25}, {25, 272}, "The two crosses must lie apart in both directions"},
       }) {
    Prompts->Errors.clear();
    Calibrate([&](TFCalibration& dialog) {
      Measure(dialog, c.Cross1, c.Cross2, "Save");
      EXPECT_TRUE(dialog.Result()->text().startsWith(QLatin1String(c.Message)))
          << "line " << c.Line << ": " << dialog.Result()->text().toStdString();
      EXPECT_EQ(dialog.Kept()->text(), QStringLiteral("offset 1.00, 2.00 mm; scale 100.00, 100.00 %"))
          << "line " << c.Line;
    });
    // Each refusal shows exactly one error, beginning like the dialog's result text.
    ASSERT_EQ(Prompts->Errors.size(), 1) << "line " << c.Line;
    EXPECT_TRUE(Prompts->Errors[0].startsWith(QLatin1String(c.Message))) << "line " << c.Line;
    EXPECT_EQ(Kept().Find(QStringLiteral("Second")), kept) << "line " << c.Line;
    EXPECT_EQ(ReadFileBytes(Ini()), before) << "line " << c.Line;
  }
}

TEST_F(CalibrationDialogTest, ThePrinterSelectionCalibratesThePrinterChosenInItsBox) {
  QString calibrated;
  WhenShown<TFSelPrinter>([&](TFSelPrinter& selection) {
    // Index 0 is First, not the options' PrintIndex 1, so the dialog must follow the box.
    selection.PrinterBox()->setCurrentIndex(0);
    WhenShown<TFCalibration>([&](TFCalibration& dialog) {
      calibrated = dialog.findChild<QLabel*>(QStringLiteral("Printer"))->text();
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("PrintOutlines")), Qt::LeftButton);
      dialog.accept();
    });
    QTest::mouseClick(selection.findChild<QPushButton*>(QStringLiteral("Calibrate")), Qt::LeftButton);
    selection.reject();
  });
  Commands->SelPrinter->trigger();
  EXPECT_EQ(calibrated, QStringLiteral("First"));
  // The outline page went to printer 0.
  EXPECT_EQ(Printed, std::vector<int>{0});
}

TEST_F(CalibrationDialogTest, APrinterThatIsGoneIsRefusedWithoutADialog) {
  // No printer has index 5.
  Window->Environment().Options().PrintIndex = 5;
  Window->findChild<QAction*>(QStringLiteral("Calibrate"))->trigger();
  EXPECT_EQ(Prompts->Errors, QStringList{"Choose a printer first"});
  // With none installed, choosing one cannot help: the user learns why.
  Commands->MakePrinter = [this] {
    auto printer = std::make_unique<TCountingPrinter>(Printed);
    // With no printer names, the message says no printer is installed instead of asking for a
    // choice.
    printer->Names.clear();
    return printer;
  };
  Prompts->Errors.clear();
  Window->findChild<QAction*>(QStringLiteral("Calibrate"))->trigger();
  EXPECT_EQ(Prompts->Errors, QStringList{Window->Languages().Text(TMVLangText::MVENoPrinter)});
}

TEST_F(CalibrationDialogTest, AnUnusableKeptCalibrationIsNamedPrintsNothingAndANewOneReplacesIt) {
  TIniFile damaged;
  // An entry whose second value is not a number.
  damaged.Parse(QStringLiteral("[calibration]\nSecond=1,abc\n"));
  Kept().Read(damaged);
  Calibrate([&](TFCalibration& dialog) {
    EXPECT_TRUE(dialog.Kept()->text().startsWith(QStringLiteral("The calibration of printer Second is unusable")))
        << dialog.Kept()->text().toStdString();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("PrintPage")), Qt::LeftButton);
    // Printing with the unusable calibration is refused with one error.
    EXPECT_TRUE(Printed.empty());
    EXPECT_EQ(Prompts->Errors.size(), 1);
    Measure(dialog, kCross1 + QPointF(1, 1), kCross2 + QPointF(1, 1), "Save");
  });
  // Crosses 1 mm right and 1 mm low at 100 % scale give an offset of -1, -1, which replaces the
  // damaged entry.
  EXPECT_EQ(Kept().Find(QStringLiteral("Second")), (TMVCalibration{-1, -1, 100, 100}));
}
