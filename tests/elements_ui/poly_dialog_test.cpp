// The poly-text dialog: its parts, the input box of a new part, and the
// last part that cannot go.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "elements/polytext/poly_text.h"
#include "elements/ui/font_box.h"
#include "elements/ui/order_list.h"
#include "elements/ui/prop_poly.h"
#include "elements_ui/dialog_fixture.h"

namespace {
// Each test starts with a selected poly text. The injected AskText records the caption, prompt and
// default text joined by '|', then returns Answer; an empty Answer acts as a cancelled box.
class PolyDialogTest : public DialogTest {
 protected:
  PolyDialogTest() {
    poly = Add<TMVPolyText>(TMVEle::dePolyText);
    choices.AskText = [this](const QString& caption, const QString& prompt, const QString& text) {
      Asked << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + text;
      return Answer;
    };
  }
  QStringList Texts() const {
    QStringList texts;
    // Parts are numbered from 1 up to GetElementCount().
    for (int n = 1; n <= poly->GetElementCount(); ++n) texts << poly->GetElement(n)->Text();
    return texts;
  }
  TMVPolyText* poly = nullptr;
  TDialogChoices choices;
  QStringList Asked;
  std::optional<QString> Answer;
};

// The box proposes "Text2" as the next part's text. The new part becomes current at list index 1,
// and the text field shows it. A cancelled box adds nothing, and the one add is a single undo
// step.
TEST_F(PolyDialogTest, AddAsksForTheTextAndACancelledBoxAddsNothing) {
  TPropPoly dialog(*poly, TMVLanguageFile(), choices);
  dialog.show();
  Answer = QStringLiteral("Lot ");
  QTest::mouseClick(dialog.Parts()->Add(), Qt::LeftButton);
  EXPECT_EQ(Asked, QStringList{QStringLiteral("Add new text|Text : |Text2")});
  EXPECT_EQ(Texts(), (QStringList{QStringLiteral("text1"), QStringLiteral("Lot ")}));
  EXPECT_EQ(dialog.Parts()->Current(), 1);
  EXPECT_EQ(dialog.Text()->text(), QStringLiteral("Lot "));
  Answer.reset();
  QTest::mouseClick(dialog.Parts()->Add(), Qt::LeftButton);
  EXPECT_EQ(poly->GetElementCount(), 2);
  EXPECT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(poly->GetElementCount(), 1);
}

// Deleting the second part succeeds silently, but deleting the only part left is refused with a
// message.
TEST_F(PolyDialogTest, TheLastPartStays) {
  Answer = QStringLiteral("two");
  TPropPoly dialog(*poly, TMVLanguageFile(), choices);
  dialog.show();
  QTest::mouseClick(dialog.Parts()->Add(), Qt::LeftButton);
  QTest::mouseClick(dialog.Parts()->Delete(), Qt::LeftButton);
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("text1")});
  EXPECT_TRUE(FrontEnd.Messages.isEmpty());
  QTest::mouseClick(dialog.Parts()->Delete(), Qt::LeftButton);
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("text1")});
  EXPECT_EQ(FrontEnd.Messages, QStringList{QStringLiteral("You can't delete this element")});
}

TEST_F(PolyDialogTest, ThePartsFieldsReachTheSelectedPartAndTypingIsOneStep) {
  // Creates a second part with the text "b", then clears the history so that only the dialog's
  // edits are counted.
  TMVDataPoly::Create(poly, false, QString(), QString(), QStringLiteral("b"));
  Lab.ClearUndoRedo();
  Expect<TPropPoly>([&](TPropPoly& d) {
    d.Parts()->List()->setCurrentRow(1);
    // end(false) puts the cursor after "b" without selecting, so "cd" makes "bcd".
    d.Text()->end(false);
    QTest::keyClicks(d.Text(), QStringLiteral("cd"));
    QTest::keyClicks(d.IA(), QStringLiteral("10"));
    d.Font()->Style(TFontPart::Underline)->click();
    // Up puts it first.
    QTest::mouseClick(d.Parts()->Up(), Qt::LeftButton);
    EXPECT_EQ(d.Parts()->Current(), 0);
    EXPECT_EQ(d.Parts()->List()->item(0)->text(), QStringLiteral("bcd"));
  });
  // Double-clicking the label opens the poly dialog for the selected element.
  Editor.LabelDblClick();
  ASSERT_EQ(Runs, 1);
  const TMVDataPoly* part = poly->GetElement(1);
  EXPECT_EQ(part->Text(), QStringLiteral("bcd"));
  EXPECT_EQ(part->IA(), QStringLiteral("10"));
  EXPECT_TRUE(part->Underline());
  // After the move, "bcd" is part 1 and the original "text1" is part 2.
  EXPECT_EQ(poly->GetElement(2)->Text(), QStringLiteral("text1"));
  // The text, the identifier, the style, the move.
  EXPECT_EQ(Lab.UndoCount(), 4);
}
}  // namespace
