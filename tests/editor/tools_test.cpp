// Drawing tools: the action each one starts, the tool-change event, the
// line tools' references, and a read-only editor.

#include <vector>

#include "editor/back_lab.h"
#include "editor/editor_fixture.h"
#include "support/test_support.h"

namespace {
// Each case switches the tool and checks the resulting action and that the last change event
// carries the previous and new tool. Only the line tools need a reference, so only they start a
// selection action.
TEST_F(EditorTest, EachToolSetsItsActionAndReportsTheChange) {
  struct Case {
    int line;
    TMVDrawTool tool;
    TMVAction action;
  };
  const Case cases[] = {
      {__LINE__, TMVDrawTool::dwText, TMVAction::acNone},
      {__LINE__, TMVDrawTool::dwExtendLine, TMVAction::acSelRefLineOrRect},
      {__LINE__, TMVDrawTool::dwTrimLine, TMVAction::acSelRefLineOrRect},
      {__LINE__, TMVDrawTool::dwJoinLines, TMVAction::acSelRefLine},
      {__LINE__, TMVDrawTool::dwQRCode, TMVAction::acNone},
      {__LINE__, TMVDrawTool::dwSelection, TMVAction::acNone},
  };
  std::vector<std::pair<TMVDrawTool, TMVDrawTool>> changes;
  Editor.OnChangeDrawTool = [&](TMVCustomEditor* sender, TMVDrawTool from, TMVDrawTool to) {
    EXPECT_EQ(sender, &Editor);
    changes.emplace_back(from, to);
  };
  // Starts from the editor's current tool so the first case's from-value matches.
  TMVDrawTool previous = Editor.DrawTool();
  for (const Case& c : cases) {
    Editor.SetDrawTool(c.tool);
    EXPECT_EQ(Editor.DrawTool(), c.tool) << "line " << c.line;
    EXPECT_EQ(Editor.Action(), c.action) << "line " << c.line;
    // ASSERT ends the test if no event fired, so back() is never called on an empty list.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), std::make_pair(previous, c.tool)) << "line " << c.line;
    previous = c.tool;
  }
  // Choosing the current tool again changes nothing.
  const size_t count = changes.size();
  // Choosing the tool that is already current must not fire the event again.
  Editor.SetDrawTool(previous);
  EXPECT_EQ(changes.size(), count);
}

TEST_F(EditorTest, ToolsShowTheirCursorOnTheCanvas) {
  Editor.SetDrawTool(TMVDrawTool::dwText);
  const QCursor text = Editor.BackLab()->cursor();
  EXPECT_EQ(text.shape(), Qt::BitmapCursor);
  // The text tool uses a bitmap cursor whose hot spot is 7, 7.
  EXPECT_EQ(text.hotSpot(), QPoint(7, 7));
  Editor.SetDrawTool(TMVDrawTool::dwSelection);
  EXPECT_EQ(Editor.BackLab()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EditorTest, LeavingALineToolClearsItsReferenceMarkers) {
  Editor.SetDrawTool(TMVDrawTool::dwExtendLine);
  Frame();
  // Adds a reference of kind 3 through two points given in canvas pixels.
  Lab.AddRef(3, {10, 10}, {60, 10});
  Editor.Paint();
  // The horizontal extend marker is drawn centred on both points.
  const QImage& frame = Frame();
  // The marker pixels are found 2 pixels up and left of each point (10, 10) and (60, 10).
  EXPECT_TRUE(PixelIs(frame, 8, 8, 0x0000C8));
  EXPECT_TRUE(PixelIs(frame, 58, 8, 0x0000C8));
  // Leaving the extend tool must empty the reference list and end its action.
  Editor.SetDrawTool(TMVDrawTool::dwSelection);
  EXPECT_TRUE(Lab.RefArray.empty());
  EXPECT_EQ(Editor.Action(), TMVAction::acNone);
}

TEST_F(EditorTest, WithoutEditingEveryToolIsTheSelectionTool) {
  Editor.SetDrawTool(TMVDrawTool::dwRect);
  // Turning editing off switches the current tool back to selection.
  Editor.SetAllowEdit(false);
  EXPECT_EQ(Editor.DrawTool(), TMVDrawTool::dwSelection);
  for (TMVDrawTool tool : {TMVDrawTool::dwLine, TMVDrawTool::dwText, TMVDrawTool::dwJoinLines}) {
    // After that, every SetDrawTool call keeps the selection tool and no action starts.
    Editor.SetDrawTool(tool);
    EXPECT_EQ(Editor.DrawTool(), TMVDrawTool::dwSelection);
    EXPECT_EQ(Editor.Action(), TMVAction::acNone);
  }
}
}  // namespace
