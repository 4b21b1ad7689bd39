// The main window's edit commands as the user meets them: enabled by the
// selection and the undo lists, Delete asking first and acting only on the
// canvas, the undo keys, Ctrl+A, Escape and the popup menus.

#include "app/edit_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include "app/main_window_fixture.h"
#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
class EditCommandsTest : public MainWindowTest {
 protected:
  // Two opaque rectangles side by side in the same band. Because the window is shown and active,
  // the clicks and keys below reach the canvas and give it focus.
  EditCommandsTest() {
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->activateWindow();
    for (const TRect& r : {TRect{500, 500, 1500, 1500}, TRect{2000, 500, 3000, 1500}}) {
      TMVElement* e = Lab().CreateElement(TMVEle::deRect);
      e->SetP1Raw(r.TopLeft());
      e->SetP2Raw(r.BottomRight());
      e->SetTransparent(false);  // picked anywhere inside, not on the outline only
    }
    // Clearing the undo lists after the rectangles are created leaves Undo disabled at the start.
    Lab().ClearUndoRedo();
    // The repaint and update make the canvas match the label before any click is mapped to pixels.
    Editor().RequestRepaint(TMVRepaintKind::rkAll, true, QString());
    Editor().UpdateEditor(false);
  }
  TMVCustomLab& Lab() { return Window->MVLab(); }
  TMVCustomEditor& Editor() { return Window->MVEditor(); }
  QWidget* Canvas() { return Editor().BackLab(); }
  // Label coordinates are turned into canvas pixels by the editor's own mapping. For example,
  // (1000, 1000) falls inside the first rectangle and (2500, 1000) inside the second.
  void ClickAt(int32_t x, int32_t y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Canvas(), Qt::LeftButton, modifiers,
                      QPoint(Editor().LabelToPixelX(x), Editor().LabelToPixelY(y)));
  }
};

TEST_F(EditCommandsTest, CommandsFollowTheSelectionAndTheUndoLists) {
  // The commands in one need at least one selected element; those in two need at least two, as the
  // calls to expect show.
  const char* one[] = {"EditDelete", "EditCut", "EditCopy", "EditBringToFront", "EditAlignLeft"};
  const char* two[] = {"EditAlignFirstLeft", "SizeSameWidth", "SizeSpaceVert"};
  auto expect = [&](bool forOne, bool forTwo, int line) {
    for (const char* name : one) EXPECT_EQ(Command(name)->isEnabled(), forOne) << name << " line " << line;
    for (const char* name : two) EXPECT_EQ(Command(name)->isEnabled(), forTwo) << name << " line " << line;
  };
  expect(false, false, __LINE__);
  EXPECT_FALSE(Command("EditUndo")->isEnabled());
  EXPECT_FALSE(Command("EditPaste")->isEnabled());
  ClickAt(1000, 1000);
  expect(true, false, __LINE__);
  // A Shift-click adds the second rectangle to the selection, which enables the two-element
  // commands.
  ClickAt(2500, 1000, Qt::ShiftModifier);
  expect(true, true, __LINE__);
  Command("EditCopy")->trigger();
  EXPECT_TRUE(Command("EditPaste")->isEnabled());
  // An aligning change is the first undoable step, so Undo becomes enabled.
  Command("EditAlignFirstTop")->trigger();
  EXPECT_TRUE(Command("EditUndo")->isEnabled());
  EXPECT_EQ(Command("EditUndo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(Command("EditRedo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
}

TEST_F(EditCommandsTest, DeleteAsksAndActsOnlyWithTheCanvasFocused) {
  ClickAt(1000, 1000);
  ASSERT_EQ(Editor().GetSelectedCount(), 1);
  ASSERT_TRUE(Canvas()->hasFocus());
  QTest::keyClick(Canvas(), Qt::Key_Delete);
  // With no answer scripted, the question counts as No, so nothing is deleted.
  EXPECT_EQ(Prompts->Questions, QStringList{QStringLiteral("DELETE SELECTED ELEMENTS?")});
  EXPECT_EQ(Lab().ElementCount(), 2) << "answered No";

  // Exactly one Yes is scripted, for the next question only.
  Prompts->Answers = {TMVAnswer::anYes};
  QTest::keyClick(Canvas(), Qt::Key_Delete);
  EXPECT_EQ(Lab().ElementCount(), 1);
  EXPECT_TRUE(Lab().Modified());
  // Ctrl+Z brings it back.
  QTest::keyClick(Canvas(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Lab().ElementCount(), 2);

  // Elsewhere the Delete key is not the canvas's.
  Editor().SetSelect(Lab().ElementAt(0));
  // With focus moved to the scroller, the same key with a Yes scripted must leave both elements in
  // place.
  Editor().Scroller()->setFocus();
  Prompts->Answers = {TMVAnswer::anYes};
  QTest::keyClick(Editor().Scroller(), Qt::Key_Delete);
  EXPECT_EQ(Lab().ElementCount(), 2);
}

TEST_F(EditCommandsTest, CtrlASelectsAllAndEscapeReturnsToTheSelectionTool) {
  ClickAt(1000, 1000);
  // Ctrl+A on the canvas selects both rectangles, not only the one clicked.
  QTest::keyClick(Canvas(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Editor().GetSelectedCount(), 2);
  Window->findChild<QAction*>(QStringLiteral("InsertRect"))->trigger();
  EXPECT_EQ(Editor().DrawTool(), TMVDrawTool::dwRect);
  // Escape leaves the rectangle tool for the selection tool and checks the matching action.
  QTest::keyClick(Canvas(), Qt::Key_Escape);
  EXPECT_EQ(Editor().DrawTool(), TMVDrawTool::dwSelection);
  EXPECT_TRUE(Window->findChild<QAction*>(QStringLiteral("InsertSelection"))->isChecked());
}

TEST_F(EditCommandsTest, PopupMenusOfTheSelectionAndOfPasting) {
  // With nothing selected and nothing copied, there is no popup menu.
  EXPECT_EQ(Window->EditCommands().PopupMenu(), nullptr);
  ClickAt(1000, 1000);
  QMenu* selection = Window->EditCommands().PopupMenu();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->actions().contains(Command("EditDelete")));
  Command("EditCopy")->trigger();
  Editor().ClearSelection();
  QMenu* paste = Window->EditCommands().PopupMenu();
  ASSERT_NE(paste, nullptr);
  // Once something has been copied and nothing is selected, the popup offers only Paste and the
  // emptying of the copy, in that order.
  EXPECT_EQ(paste->actions(), (QList<QAction*>{Command("EditPaste"), Command("EditEmptyCopy")}));
}
}  // namespace
