// The insertion tools of the Insert tab as a user meets them: a click or a
// band on the canvas leaves an element there, which the selection tool
// picks again and a double click opens in its dialog.

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include "app/main_window_fixture.h"
#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "elements/ui/element_dialogs.h"
#include "elements/ui/prop_para.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// Shows the main window and replaces the element dialogs' Exec hook, so each dialog a double click
// would run is recorded by its class name and answered Rejected at once instead of entering a
// modal loop.
class InsertToolsTest : public MainWindowTest {
 protected:
  InsertToolsTest() {
    // The window is shown, exposed and activated first, so the QTest mouse events later sent to
    // the canvas reach a visible widget.
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->activateWindow();
    Dialogs = Window->findChild<TElementDialogs*>();
    EXPECT_NE(Dialogs, nullptr);
    Dialogs->Exec = [this](QDialog& dialog) {
      Opened << QLatin1String(dialog.metaObject()->className());
      return QDialog::Rejected;
    };
  }
  TMVCustomLab& Lab() { return Window->MVLab(); }
  TMVCustomEditor& Editor() { return Window->MVEditor(); }
  QWidget* Canvas() { return Editor().BackLab(); }
  // Millimetres are scaled by 100 before the editor's label-to-pixel conversion, so Pixel(5, 5)
  // converts 500 and 500; the cast drops anything finer than 0.01 mm.
  QPoint Pixel(double xmm, double ymm) {
    return {Editor().LabelToPixelX(static_cast<int32_t>(xmm * 100)),
            Editor().LabelToPixelY(static_cast<int32_t>(ymm * 100))};
  }
  // Press, four moves at quarter steps, then release; from (0, 0) to (100, 40) the moves pass (25,
  // 10), (50, 20), (75, 30) and (100, 40), so the tool sees a growing band rather than a jump.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(Canvas(), from + (to - from) * i / 4);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, to);
  }

  TElementDialogs* Dialogs = nullptr;
  QStringList Opened;
};

// Line is the source line of the row, given to SCOPED_TRACE so a failure names the tool it came
// from.
struct TToolCase {
  int Line;
  const char* Command;
  TMVEle Kind;
  // True for tools placed by dragging a band, false for those placed by a single click.
  bool Band;
  const char* Dialog;  // opened by a double click, or nullptr
};

TEST_F(InsertToolsTest, EveryToolLeavesAnElementThatIsPickedAndOpenedAgain) {
  // The saved picture becomes the name the prompts answer an open with, so a tool that asks for a
  // file gets a real image.
  const QString picture = Dir.filePath(QStringLiteral("dot.png"));
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  ASSERT_TRUE(image.save(picture));
  Prompts->OpenName = picture;
  const TToolCase cases[] = {
      {__LINE__, "InsertText", TMVEle::deText, false, "TMvEdText"},
      {__LINE__, "InsertCompoundText", TMVEle::deAddText, false, "TMvEdText"},
      {__LINE__, "InsertAsk", TMVEle::deAskText, false, "TMvEdText"},
      {__LINE__, "InsertSymbol", TMVEle::deSymbol, false, "TPropSym"},
      {__LINE__, "InsertPolytext", TMVEle::dePolyText, false, "TPropPoly"},
      {__LINE__, "InsertBarcode", TMVEle::deBar, false, "TMvEdText"},
      {__LINE__, "InsertPDF417", TMVEle::dePdf417, false, "TPropPara"},
      {__LINE__, "InsertDataMatrix", TMVEle::deDataMatrix, false, "TPropPara"},
      {__LINE__, "InsertQRCode", TMVEle::deQRCode, false, "TPropPara"},
      {__LINE__, "InsertParagraph", TMVEle::deParagraph, true, "TPropPara"},
      {__LINE__, "InsertTable", TMVEle::deTable, true, "TPropTable"},
      {__LINE__, "InsertRect", TMVEle::deRect, true, nullptr},
      {__LINE__, "InsertImage", TMVEle::deImage, true, nullptr},
      {__LINE__, "InsertLayout", TMVEle::deLayout, true, nullptr},
  };
  for (const TToolCase& c : cases) {
    SCOPED_TRACE(c.Line);
    Command(c.Command)->trigger();
    // Counted after the tool is chosen, so only the element left by the click or band is the one
    // expected.
    const int count = Lab().ElementCount();
    if (c.Band)
      Drag(Pixel(5, 5), Pixel(30, 20));
    else
      QTest::mouseClick(Canvas(), Qt::LeftButton, Qt::NoModifier, Pixel(5, 5));
    ASSERT_EQ(Lab().ElementCount(), count + 1);
    TMVElement* inserted = Editor().GetSelect();
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->ElementType(), c.Kind);
    // What the user sees of it: its frame, on which (outline) or in which a click picks it.
    const TRect frame = inserted->Frame();
    // Frames use the same scale Pixel feeds the editor, so above 100 means wider and taller than 1
    // mm, big enough to be hit.
    EXPECT_GT(frame.Width(), 100);
    EXPECT_GT(frame.Height(), 100);

    Command("InsertSelection")->trigger();
    // The point (1, 35) mm is outside the 5..30 by 5..20 mm band, so this click must leave nothing
    // selected.
    QTest::mouseClick(Canvas(), Qt::LeftButton, Qt::NoModifier, Pixel(1, 35));
    EXPECT_EQ(Editor().GetSelectedCount(), 0);
    // One pixel inside the left edge at mid height lands on the outline of a frame drawn only as a
    // border as well as inside a filled one.
    const QPoint onIt(Editor().LabelToPixelX(frame.Left) + 1, Editor().LabelToPixelY(frame.Top + frame.Height() / 2));
    QTest::mouseClick(Canvas(), Qt::LeftButton, Qt::NoModifier, onIt);
    EXPECT_EQ(Editor().GetSelect(), inserted);
    // Cleared so only what the double click opens is compared.
    Opened.clear();
    QTest::mouseDClick(Canvas(), Qt::LeftButton, Qt::NoModifier, onIt);
    // Rows with a nullptr Dialog expect the double click to open nothing.
    EXPECT_EQ(Opened, c.Dialog ? QStringList{QLatin1String(c.Dialog)} : QStringList{});

    // Removing the element keeps the next row's click at (5, 5) mm from meeting an earlier
    // element.
    Lab().RemoveElement(inserted, true);
  }
}

TEST_F(InsertToolsTest, TheTextTypedIntoANewParagraphReplacesItsPlaceholder) {
  // Only the paragraph dialog is filled in and accepted; any other dialog class is still rejected.
  Dialogs->Exec = [](QDialog& dialog) {
    auto* para = dynamic_cast<TPropPara*>(&dialog);
    if (!para) return QDialog::Rejected;
    QTest::keyClicks(para->Edit(), QStringLiteral("Fresh words"));
    return QDialog::Accepted;
  };
  Command("InsertParagraph")->trigger();
  Drag(Pixel(5, 5), Pixel(30, 20));
  TMVElement* paragraph = Editor().GetSelect();
  ASSERT_NE(paragraph, nullptr);
  EXPECT_EQ(GetPropValue(*paragraph, QStringLiteral("Text")).toString(), QStringLiteral("Fresh words"));
  // Opened again, the paragraph's own text is kept and typing goes on after it.
  Dialogs->ShowElementDialog(*paragraph);
  EXPECT_EQ(GetPropValue(*paragraph, QStringLiteral("Text")).toString(), QStringLiteral("Fresh wordsFresh words"));
}
}  // namespace
