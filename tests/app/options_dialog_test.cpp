// The program options dialog: the formats it hands the window, decimals
// kept within 0 to 10, and the ticks that add and remove "DEF_FONTS" rows.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "app/font_commands.h"
#include "data/dm.h"
#include "main_window_fixture.h"

namespace {

class OptionsDialogRows : public MainWindowTest {
 protected:
  // COUNT(*) comes back as a qint64 inside the result variant; std::get throws if the variant
  // holds another type.
  int Rows(const QString& name) const {
    return static_cast<int>(std::get<qint64>(Window->Session().Data()->ZConnect().QueryValue(
        QStringLiteral("SELECT COUNT(*) FROM DEF_FONTS WHERE NAME=?"), {name})));
  }
  int AllRows() const {
    return static_cast<int>(std::get<qint64>(
        Window->Session().Data()->ZConnect().QueryValue(QStringLiteral("SELECT COUNT(*) FROM DEF_FONTS"))));
  }
  // Opens the dialog, lets act change it and presses OK.
  void Options(const std::function<void(QWidget*)>& act) {
    WhenModal([act](QWidget* dialog) {
      act(dialog);
      // OK is clicked after act, so each test sees the dialog's accepted results.
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Command("ConfOptions")->trigger();
  }
  static void Tick(QWidget* dialog, const QString& font, Qt::CheckState state) {
    // The fonts list is found by object name; the assertion requires exactly one exact match for
    // the font.
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("CkListFonts"));
    const auto found = list->findItems(font, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << font.toStdString();
    // ASSERT_EQ inside this helper only returns from Tick, so a missing font stops the tick but
    // not the calling test.
    found.front()->setCheckState(state);
  }
};

TEST_F(OptionsDialogRows, FormatsComeBackBoundedAndReachTheDocument) {
  Options([](QWidget* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("EdSymCurrency"))->setText(QStringLiteral("US$ and more"));
    auto* currency = dialog->findChild<QSpinBox*>(QStringLiteral("SEDecimCurrency"));
    EXPECT_EQ(currency->maximum(), 10);
    // The spin box is limited to a maximum of 10, so 99999 is held at 10 and comes back as 10.
    currency->setValue(99999);
    dialog->findChild<QSpinBox*>(QStringLiteral("SEDecimNum"))->setValue(4);
  });
  const TMVProgramOptions& options = Window->Environment().Options();
  // The expected values show the long currency text came back cut down to "US$ ", and the same
  // text and decimals reach the label's format settings.
  EXPECT_EQ(options.SimCurrency, QStringLiteral("US$ "));
  EXPECT_EQ(options.DecimCurrency, 10);
  EXPECT_EQ(options.DecimFloat, 4);
  EXPECT_EQ(Window->MVLab().FormatSettings.CurrencyString, QStringLiteral("US$ "));
  EXPECT_EQ(Window->MVLab().FormatSettings.CurrencyDecimals, 10);
  // UserBackupData was never edited, and after OK it equals the environment's backup folder.
  EXPECT_EQ(options.UserBackupData, Window->Environment().Folders().BackupDir);
}

TEST_F(OptionsDialogRows, UntickingAndTickingAFontRemovesAndAddsOneRow) {
  const int all = AllRows();
  // OK without touching a tick changes nothing.
  Options([](QWidget*) {});
  EXPECT_EQ(AllRows(), all);
  Options([](QWidget* dialog) { Tick(dialog, QStringLiteral("DejaVu Serif"), Qt::Unchecked); });
  EXPECT_EQ(Rows(QStringLiteral("DejaVu Serif")), 0);
  EXPECT_EQ(AllRows(), all - 1);
  // Unticking also removes the font from the font command's list, where findText returns -1 for
  // the missing entry.
  EXPECT_EQ(Window->FontCommands().FontList()->findText(QStringLiteral("DejaVu Serif")), -1);
  Options([](QWidget* dialog) { Tick(dialog, QStringLiteral("DejaVu Serif"), Qt::Checked); });
  // Ticking the font again adds back exactly one row, restoring the original total.
  EXPECT_EQ(Rows(QStringLiteral("DejaVu Serif")), 1);
  EXPECT_EQ(AllRows(), all);
  EXPECT_GE(Window->FontCommands().FontList()->findText(QStringLiteral("DejaVu Serif")), 0);
  // "Arial" is no family of its own here: its row stays whatever the list shows.
  EXPECT_EQ(Rows(QStringLiteral("Arial")), 1);
}
}  // namespace
