// The grid: points or lines in the elements layer, steps kept between 1 mm
// and half the label.

#include "editor/editor_fixture.h"
#include "support/test_support.h"

namespace {
TEST_F(EditorTest, GridStepsStayBetweenOneMillimetreAndHalfTheLabel) {
  // A 40 mm wide label caps the horizontal step at 20 mm.
  Lab.Measure().SetWidth(40);
  TMVGrid& grid = Editor.Grid();
  // 0.5 mm is below the minimum, so it is raised to 1 mm, stored as 100.
  grid.SetIncX(0.5f);
  EXPECT_EQ(grid.IncXRaw(), 100);
  // 30 mm is above half the label, so it is lowered to 20 mm, stored as 2000.
  grid.SetIncX(30);
  EXPECT_EQ(grid.IncXRaw(), 2000);
  Lab.SetUnits(TMVUnits::unINCH);
  // In inches, 0.5 is 12.7 mm, stored as 1270 and read back as 0.5.
  grid.SetIncY(0.5f);
  EXPECT_EQ(grid.IncYRaw(), 1270);
  EXPECT_FLOAT_EQ(grid.IncY(), 0.5f);
}

TEST_F(EditorTest, GridPointsLieStrictlyInsideTheLabel) {
  Lab.Measure().SetWidth(30);
  Lab.Measure().SetHeight(20);
  Editor.SetZoom(TMVZoom::zm200);
  TMVGrid& grid = Editor.Grid();
  grid.SetColor(0x0000FF);
  grid.SetIncX(10);
  grid.SetIncY(10);
  grid.SetShow(true);
  const QImage& frame = Frame();
  SaveTestImage(frame, QStringLiteral("editor-grid-points"));
  int points = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) points += PixelIs(frame, x, y, 0xFF0000, 0) ? 1 : 0;
  // On a 30 x 20 mm label with 10 mm steps, the edges at x 0 and 30 mm and at y 0 and 20 mm are
  // excluded. Only 10, 10 and 20, 10 mm remain.
  EXPECT_EQ(points, 2);
  EXPECT_TRUE(PixelIs(frame, Editor.LabelToPixelX(1000), Editor.LabelToPixelY(1000), 0xFF0000, 0));
  EXPECT_TRUE(PixelIs(frame, Editor.LabelToPixelX(2000), Editor.LabelToPixelY(1000), 0xFF0000, 0));

  grid.SetStyle(TMVGridDraw::gdLines);
  const QImage& lines = Frame();
  SaveTestImage(lines, QStringLiteral("editor-grid-lines"));
  const int x10 = Editor.LabelToPixelX(1000);
  // Checked at three rows down the label. The pixel to the left is also accepted, for rounding at
  // 200 %.
  for (int y : {1, 40, 70}) EXPECT_TRUE(PixelIs(lines, x10, y, 0xFF0000, 0) || PixelIs(lines, x10 - 1, y, 0xFF0000, 0));
  grid.SetShow(false);
  EXPECT_FALSE(PixelIs(Frame(), x10, 40, 0xFF0000, 0));
}

TEST_F(EditorTest, GridSnappingFollowsTheSnapMode) {
  Editor.SetSnap(TMVSnap::snGrid);
  EXPECT_TRUE(Editor.SnapsToGrid());
  EXPECT_EQ(Editor.GridStepX(), 1000);
  Editor.SetSnap(TMVSnap::snPoint);
  EXPECT_FALSE(Editor.SnapsToGrid());
}
}  // namespace
