// The three cached layers: only the flagged one is recorded again, and a
// frame is composed background, elements, data markers, selection, handles.

#include <functional>

#include "editor/editor_fixture.h"
#include "support/test_support.h"

namespace {
TEST_F(EditorTest, OnlyTheFlaggedLayerIsRecordedAgain) {
  TStandInBox* selected = AddBox(Lab, {1000, 1000, 3000, 2000}, 0x00FF00);
  TStandInBox* other = AddBox(Lab, {4000, 500, 5000, 3000}, 0xFF0000);
  Editor.SetSelect(selected);
  Frame();
  struct Case {
    int line;
    std::function<void()> change;
    TMVLayerRecordings added;
  };
  const Case cases[] = {
      {__LINE__, [] {}, {0, 0, 0}},
      {__LINE__, [&] { Lab.RequestRepaint(TMVRepaintKind::rkSelection, true, QString()); }, {0, 0, 1}},
      // A layer is drawn over the one below it, so a change below redraws what lies above.
      {__LINE__, [&] { Lab.RequestRepaint(TMVRepaintKind::rkElements, true, QString()); }, {0, 1, 1}},
      {__LINE__, [&] { Lab.RequestRepaint(TMVRepaintKind::rkBackground, true, QString()); }, {1, 1, 1}},
      {__LINE__, [&] { Lab.RequestRepaint(TMVRepaintKind::rkLayersBitmap, true, QString()); }, {0, 1, 1}},
      {__LINE__, [&] { Lab.RequestRepaint(TMVRepaintKind::rkAll, true, QString()); }, {1, 1, 1}},
      // A selected element lives in the selection layer, the others below it.
      {__LINE__, [&] { selected->SetColor(0xFF0000); }, {0, 0, 1}},
      {__LINE__, [&] { other->SetColor(0xFF0000); }, {0, 1, 1}},
      {__LINE__, [&] { Editor.SetSelColor(0x00FFFF); }, {0, 0, 1}},
      {__LINE__, [&] { Lab.BackSurf().SetColor(0xFFFFF0); }, {1, 1, 1}},
      // Changing the selection moves elements between the two layers.
      {__LINE__, [&] { Editor.SetSelect(other); }, {0, 1, 1}},
      // Several requests before a frame record once.
      {__LINE__,
       [&] {
         for (int i = 0; i < 5; ++i) Lab.RequestRepaint(TMVRepaintKind::rkSelection, true, QString());
       },
       {0, 0, 1}},
  };
  for (const Case& c : cases) {
    const TMVLayerRecordings before = Editor.Recordings();
    c.change();
    Frame();
    const TMVLayerRecordings& after = Editor.Recordings();
    EXPECT_EQ(after.Background - before.Background, c.added.Background) << "line " << c.line;
    EXPECT_EQ(after.Elements - before.Elements, c.added.Elements) << "line " << c.line;
    EXPECT_EQ(after.Selection - before.Selection, c.added.Selection) << "line " << c.line;
  }
}

TEST_F(EditorTest, NothingIsRecordedBetweenBeginUpdateAndEndUpdate) {
  TStandInBox* box = AddBox(Lab, {1000, 1000, 3000, 2000}, 0x00FF00);
  Frame();
  const int elements = Editor.Recordings().Elements;
  const int undoSteps = Lab.UndoCount();
  Editor.BeginUpdate();
  box->SetBackColor(0xFF0000);
  box->SetColor(clRed);
  Frame();
  EXPECT_EQ(Editor.Recordings().Elements, elements);
  Editor.EndUpdate();
  EXPECT_EQ(Editor.Recordings().Elements, elements + 1);
  // Changes made inside the bracket record no undo steps of their own.
  EXPECT_EQ(Lab.UndoCount(), undoSteps);
}

TEST_F(EditorTest, FrameStacksBackgroundElementsAndSelection) {
  Lab.BackSurf().SetColor(0xC0FFFF);  // light yellow
  TStandInBox* below = AddBox(Lab, {1000, 1000, 3000, 2000}, 0x00FF00);
  TStandInBox* over = AddBox(Lab, {2000, 1500, 4000, 2500}, 0xFF0000);
  // The first element in the list is drawn last, on top.
  Lab.MoveElement(over, 0);
  Editor.SetSelect(below);
  const QImage& frame = Frame();
  SaveTestImage(frame, QStringLiteral("editor-layers"));
  EXPECT_TRUE(PixelIs(frame, 5, 5, 0xFFFFC0));     // background
  EXPECT_TRUE(PixelIs(frame, 120, 85, 0x0000FF));  // the unselected element
  // The selected element is drawn over the others, with its outline.
  EXPECT_TRUE(PixelIs(frame, 95, 65, 0x00FF00));
  const TRect b = below->Border();
  EXPECT_EQ(b, (TRect{38, 38, 114, 75}));
  const int y = (b.Top + b.Bottom) / 2 + 5;
  EXPECT_TRUE(PixelIs(frame, b.Left, y, 0xFF0000) || PixelIs(frame, b.Left - 1, y, 0xFF0000));
}
}  // namespace
