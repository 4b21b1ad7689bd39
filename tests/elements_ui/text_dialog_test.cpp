// The text editing dialog: its character pages, picking with the mouse and
// the keyboard, and the three ways it is opened.

#include <QLineEdit>
#include <QScrollBar>

#include "elements/text.h"
#include "elements/ui/char_grid.h"
#include "elements/ui/ed_text.h"
#include "elements_ui/dialog_fixture.h"

namespace {
using TextDialogTest = DialogTest;

QPoint CellCenter(const TMvCharGrid& grid, int column, int row) { return grid.CellRect(column, row).center(); }

TEST_F(TextDialogTest, CellsHoldTheirPagesCodesAndAClickInsertsAtTheCaret) {
  TMvEdText dialog(QStringLiteral("ab"), QStringLiteral("Arial"), TMVLanguageFile());
  dialog.show();
  TMvCharGrid& grid = *dialog.Grid();
  QStringList changes;
  dialog.OnChange = [&](const QString& text) { changes << text; };
  struct Case {
    int Line;
    int Page, Column, Row;
    int Code;
  };
  const Case cases[] = {
      {__LINE__, 1, 0, 0, 112}, {__LINE__, 0, 15, 6, 111}, {__LINE__, 0, 1, 4, 65}, {__LINE__, 2, 3, 1, 243}};
  for (const Case& c : cases) {
    dialog.SetPage(c.Page);
    EXPECT_EQ(grid.CodeAt(c.Column, c.Row), c.Code) << "line " << c.Line;
  }
  // The caret sits between a and b: the picked character goes there and the
  // caret after it.
  dialog.SetPage(0);
  dialog.Edit()->setCursorPosition(1);
  Click(&grid, CellCenter(grid, 1, 4));
  EXPECT_EQ(dialog.Text(), QStringLiteral("aAb"));
  EXPECT_EQ(dialog.Edit()->cursorPosition(), 2);
  EXPECT_EQ(changes, QStringList{QStringLiteral("aAb")});
  // The preview follows the mouse.
  QTest::mouseMove(&grid, CellCenter(grid, 2, 4));
  EXPECT_EQ(dialog.Previewed(), 66);
}

TEST_F(TextDialogTest, TheKeyboardWalksTheGridAcrossPagesAndEnterPicks) {
  TMvEdText dialog(QString(), QStringLiteral("Arial"), TMVLanguageFile());
  dialog.show();
  TMvCharGrid& grid = *dialog.Grid();
  grid.setFocus();
  // From the last row of page 0 Down goes on to the first row of page 1.
  grid.SetCurrent(6 * 16 + 2);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(dialog.Page(), 1);
  EXPECT_EQ(grid.Current(), 2);
  QTest::keyClick(&grid, Qt::Key_Right);
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(dialog.Text(), QString(QChar(112 + 3)));
  EXPECT_EQ(dialog.Previewed(), 112 + 3);
  // Up from the first page's first row stays put.
  dialog.SetPage(0);
  grid.SetCurrent(0);
  QTest::keyClick(&grid, Qt::Key_Up);
  EXPECT_EQ(dialog.Page(), 0);
  EXPECT_EQ(grid.Current(), 0);
  // The scroll bar chooses among pages 0 to 16.
  EXPECT_EQ(dialog.PageBar()->maximum(), 16);
}

TEST_F(TextDialogTest, DoubleClickOnATextEditsItAndOkSetsItAsOneStep) {
  auto* text = Add<TMVText>(TMVEle::deText);
  text->SetText(QStringLiteral("old"));
  Lab.ClearUndoRedo();
  Expect<TMvEdText>([](TMvEdText& d) {
    d.Edit()->selectAll();
    QTest::keyClicks(d.Edit(), QStringLiteral("new"));
  });
  Editor.LabelDblClick();
  EXPECT_EQ(Runs, 1);
  EXPECT_EQ(text->Text(), QStringLiteral("new"));
  EXPECT_EQ(Lab.UndoCount(), 1);
  Lab.Undo();
  EXPECT_EQ(text->Text(), QStringLiteral("old"));
  // Cancel keeps the text.
  Expect<TMvEdText>([](TMvEdText& d) { QTest::keyClicks(d.Edit(), QStringLiteral("zz")); }, QDialog::Rejected);
  Editor.LabelDblClick();
  EXPECT_EQ(text->Text(), QStringLiteral("old"));
}

TEST_F(TextDialogTest, FromTheInspectorEveryChangeReachesTheElementAndCancelPutsItBack) {
  // A barcode's code and a text, through the captions of their rows.
  Inspector.SetInspectMode(TMVInspectMode::imClick);
  TMVElement* bar = Add<TMVElement>(TMVEle::deBar);
  SetPropValue(*bar, QStringLiteral("BarCode"), QStringLiteral("123"));
  Lab.ClearUndoRedo();
  Inspector.Inspect();
  QStringList seen;
  Expect<TMvEdText>([&](TMvEdText& d) {
    EXPECT_EQ(d.Text(), QStringLiteral("123"));
    QTest::keyClicks(d.Edit(), QStringLiteral("45"));
    seen << GetPropValue(*bar, QStringLiteral("BarCode")).toString();
  });
  PressCaption("BarCode");
  EXPECT_EQ(seen, QStringList{QStringLiteral("12345")});
  EXPECT_EQ(GetPropValue(*bar, QStringLiteral("BarCode")).toString(), QStringLiteral("12345"));
  EXPECT_EQ(Lab.UndoCount(), 1);

  auto* text = Add<TMVText>(TMVEle::deText);
  text->SetText(QStringLiteral("abc"));
  Inspector.Inspect();
  Expect<TMvEdText>(
      [&](TMvEdText& d) {
        QTest::keyClicks(d.Edit(), QStringLiteral("d"));
        seen << text->Text();
      },
      QDialog::Rejected);
  PressCaption("Text");
  EXPECT_EQ(seen.last(), QStringLiteral("abcd"));
  EXPECT_EQ(text->Text(), QStringLiteral("abc"));
  // Without the document's leave the caption opens nothing.
  Lab.UseUnicodeEditor = false;
  PressCaption("Text");
  EXPECT_EQ(Runs, 2);
}
}  // namespace
