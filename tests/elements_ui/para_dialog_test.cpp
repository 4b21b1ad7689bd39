// The multi-line dialog: the four kinds it serves, its undo grouping by a
// clock the test turns, and the paragraph that opens it when inserted.

#include <QPlainTextEdit>

#include "editor/back_lab.h"
#include "elements/paragraph.h"
#include "elements/ui/prop_para.h"
#include "elements_ui/dialog_fixture.h"

namespace {
using ParaDialogTest = DialogTest;

// One dialog class serves four element kinds, each with its own caption and its own property, Text
// or Code.
TEST_F(ParaDialogTest, EachKindGetsItsCaptionAndEveryKeyReachesItsText) {
  struct Case {
    int Line;
    TMVEle Kind;
    const char* Property;
    const char* Caption;
  };
  const Case cases[] = {{__LINE__, TMVEle::deParagraph, "Text", "Paragraph Properties"},
                        {__LINE__, TMVEle::dePdf417, "Code", "PDF417 Properties"},
                        {__LINE__, TMVEle::deDataMatrix, "Code", "DataMatrix Properties"},
                        {__LINE__, TMVEle::deQRCode, "Code", "QR Properties"}};
  for (const Case& c : cases) {
    TMVElement* e = Add<TMVElement>(c.Kind);
    const QString property = QLatin1String(c.Property);
    SetPropValue(*e, property, QStringLiteral("AB"));
    Inspector.Inspect();
    Expect<TPropPara>([&](TPropPara& d) {
      EXPECT_EQ(d.windowTitle(), QLatin1String(c.Caption)) << "line " << c.Line;
      // The cursor moves past "AB" so the typed keys append rather than insert.
      d.Edit()->moveCursor(QTextCursor::End);
      QTest::keyClicks(d.Edit(), QStringLiteral("12"));
      // Each key reaches the property while the dialog is still open, not only when it closes.
      EXPECT_EQ(GetPropValue(*e, property).toString(), QStringLiteral("AB12")) << "line " << c.Line;
    });
    DoubleClickRow(c.Property);
    EXPECT_EQ(GetPropValue(*e, property).toString(), QStringLiteral("AB12")) << "line " << c.Line;
  }
  // Each kind opened the dialog exactly once.
  EXPECT_EQ(Runs, 4);
}

TEST_F(ParaDialogTest, TabLeavesTheTextAndCtrlEnterIsOk) {
  TMVElement* e = Add<TMVElement>(TMVEle::deParagraph);
  SetPropValue(*e, QStringLiteral("Text"), QStringLiteral("AB"));
  TPropPara dialog(*e, TMVLanguageFile());
  dialog.show();
  // The window has to be exposed before activation and focus will let key events reach the edit.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  dialog.Edit()->setFocus();
  // Tab moves focus out of the edit and leaves the text unchanged, rather than inserting a tab.
  QTest::keyClick(dialog.Edit(), Qt::Key_Tab);
  EXPECT_EQ(GetPropValue(*e, QStringLiteral("Text")).toString(), QStringLiteral("AB"));
  EXPECT_FALSE(dialog.Edit()->hasFocus());
  // Enter is a new line; Ctrl+Enter closes like OK.
  QTest::keyClick(dialog.Edit(), Qt::Key_Return);
  EXPECT_EQ(GetPropValue(*e, QStringLiteral("Text")).toString(), QStringLiteral("AB\n"));
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(dialog.Edit(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The injected clock decides the grouping, counted from the first key of each step. Keys at 0 and
// 2999 form one step. At 3000 a new step starts, and 5000 joins it because it is only 2000 later.
// At 6001, 3001 after that step began, a third step starts.
TEST_F(ParaDialogTest, QuickTypingIsOneUndoStepPerThreeSeconds) {
  auto* para = Add<TMVParagraph>(TMVEle::deParagraph);
  para->SetText(QString());
  Lab.ClearUndoRedo();
  TPropPara dialog(*para, TMVLanguageFile());
  qint64 now = 0;
  dialog.Clock = [&now] { return now; };
  dialog.show();
  auto type = [&](qint64 at, const char* keys) {
    now = at;
    QTest::keyClicks(dialog.Edit(), QLatin1String(keys));
  };
  type(0, "Hel");
  type(2999, "lo");
  EXPECT_EQ(para->Text(), QStringLiteral("Hello"));
  EXPECT_EQ(Lab.UndoCount(), 1);
  type(3000, " wo");
  type(5000, "rld");
  EXPECT_EQ(Lab.UndoCount(), 2);
  type(6001, "!");
  EXPECT_EQ(Lab.UndoCount(), 3);
  // Each step puts back the text as it was before its first key.
  for (const char* before : {"Hello world", "Hello", ""}) {
    Lab.Undo();
    EXPECT_EQ(para->Text(), QLatin1String(before));
  }
}

// An overlong code is reported through the front end's Errors, and the dialog stays usable, so a
// shorter code typed afterwards is stored.
TEST_F(ParaDialogTest, ARefusedCodeIsReportedAndTheDialogGoesOn) {
  TMVElement* matrix = Add<TMVElement>(TMVEle::deDataMatrix);
  TPropPara dialog(*matrix, TMVLanguageFile());
  dialog.show();
  // More than the largest symbol holds.
  dialog.Edit()->setPlainText(QString(4000, QLatin1Char('\xE9')));
  EXPECT_FALSE(FrontEnd.Errors.isEmpty());
  dialog.Edit()->setPlainText(QStringLiteral("12"));
  EXPECT_EQ(GetPropValue(*matrix, QStringLiteral("Code")).toString(), QStringLiteral("12"));
}

// Dragging out a paragraph with the draw tool opens its dialog once and selects the new paragraph.
TEST_F(ParaDialogTest, ANewParagraphOpensItsDialog) {
  Editor.resize(400, 300);
  Editor.show();
  Editor.SetDrawTool(TMVDrawTool::dwParagraph);
  Expect<TPropPara>([](TPropPara& d) { QTest::keyClicks(d.Edit(), QStringLiteral("Fresh")); });
  QWidget* canvas = Editor.BackLab();
  const QPoint from(20, 20);
  const QPoint to(120, 80);
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  // The drag moves in four equal steps from (20,20) to (120,80) before the release.
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(canvas, from + (to - from) * i / 4);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
  ASSERT_EQ(Runs, 1);
  auto* para = dynamic_cast<TMVParagraph*>(Editor.GetSelect());
  ASSERT_NE(para, nullptr);
  EXPECT_TRUE(para->Text().contains(QStringLiteral("Fresh"))) << qPrintable(para->Text());
  // Typing is a step after the insertion: undo keeps the paragraph.
  Lab.Undo();
  EXPECT_EQ(Lab.ElementCount(), 1);
  EXPECT_FALSE(para->Text().contains(QStringLiteral("Fresh")));
}
}  // namespace
