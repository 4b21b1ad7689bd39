// Canvas size for every zoom, the fit modes and the label <-> pixel mapping.

#include <QScrollArea>

#include "editor/back_lab.h"
#include "editor/canvas_geometry.h"
#include "editor/editor_fixture.h"

namespace {
struct SizeCase {
  int line;
  TMVZoom zoom;
  TSize label;
  TSize dpi;
  TSize canvas;
};

TEST(CanvasGeometry, FixedZoomsShowTheLabelAtScaleOfItsRealSize) {
  const SizeCase cases[] = {
      {__LINE__, TMVZoom::zm100, {6000, 3500}, {96, 96}, {227, 132}},
      {__LINE__, TMVZoom::zm200, {6000, 3500}, {96, 96}, {454, 265}},
      {__LINE__, TMVZoom::zm50, {6000, 3500}, {96, 96}, {113, 66}},
      {__LINE__, TMVZoom::zm500, {6000, 3500}, {120, 72}, {1417, 496}},
      // Without a document the canvas stands for 300 x 200 pixels.
      {__LINE__, TMVZoom::zm150, {0, 0}, {96, 96}, {450, 300}},
  };
  for (const SizeCase& c : cases) {
    const TMVCanvasGeometry g = CanvasGeometry(c.zoom, c.label, c.dpi, {800, 600});
    EXPECT_EQ(g.Canvas, c.canvas) << "line " << c.line << ": " << g.Canvas.cx << " x " << g.Canvas.cy;
  }
}

TEST(CanvasGeometry, FitModesFillTheClientArea) {
  // A wide label fits the width, a tall one the height.
  TMVCanvasGeometry g = CanvasGeometry(TMVZoom::zmWidth, {6000, 3500}, {96, 96}, {500, 400});
  EXPECT_EQ(g.Canvas, (TSize{472, 275}));
  EXPECT_NEAR(g.Factor, 472 * 2540.0 / (6000 * 96), 1e-12);
  g = CanvasGeometry(TMVZoom::zmFitAll, {3000, 20000}, {96, 96}, {500, 400});
  EXPECT_EQ(g.Canvas.cy, 400 - 28);
  EXPECT_EQ(g.Canvas.cx, 56);
  // Fit width of a tall label leaves room for the vertical scroll bar.
  g = CanvasGeometry(TMVZoom::zmWidth, {3000, 20000}, {96, 96}, {500, 400});
  EXPECT_EQ(g.Canvas.cx, 500 - 46);
  // A label kilometres wide gets a canvas that fits in memory, with the
  // scale to match.
  g = CanvasGeometry(TMVZoom::zm500, {2000000000, 3500}, {96, 96}, {500, 400});
  EXPECT_LE(g.Canvas.cx, 32767);
  EXPECT_NEAR(g.Factor, g.Canvas.cx * 2540.0 / (2000000000.0 * 96), 1e-9);
  g = CanvasGeometry(TMVZoom::zm500, {100000000, 100000000}, {96, 96}, {500, 400});
  EXPECT_LE(static_cast<double>(g.Canvas.cx) * g.Canvas.cy, 32.0 * 1024 * 1024);
  // A client smaller than the borders still gives a canvas.
  g = CanvasGeometry(TMVZoom::zmFitAll, {6000, 3500}, {96, 96}, {10, 10});
  EXPECT_GE(g.Canvas.cx, 1);
  EXPECT_GE(g.Canvas.cy, 1);
  EXPECT_GT(g.Factor, 0);
}

TEST_F(EditorTest, ZoomSizesTheCanvasAndItsBorders) {
  EXPECT_EQ(Editor.CanvasSize(), (TSize{227, 132}));
  EXPECT_EQ(Editor.BackLab()->size(), QSize(227, 132));
  EXPECT_EQ(Editor.BackLab()->pos(), QPoint(12, 12));
  EXPECT_EQ(Editor.Scroller()->widget()->size(), QSize(227 + 24, 132 + 24));
  Editor.SetZoom(TMVZoom::zm200);
  EXPECT_EQ(Editor.CanvasSize(), (TSize{454, 265}));
  EXPECT_EQ(Frame().size(), QSize(454, 265));
  EXPECT_DOUBLE_EQ(Editor.Scale(), 2.0);
}

TEST_F(EditorTest, FitAllOfATallLabelFitsTheHeight) {
  Lab.Measure().SetWidth(30);
  Lab.Measure().SetHeight(200);
  Editor.resize(600, 400);
  Editor.SetZoom(TMVZoom::zmFitAll);
  EXPECT_EQ(Editor.CanvasSize().cy, Editor.ScrollClientSize().cy - 28);
  // The label keeps its proportions.
  EXPECT_NEAR(Editor.CanvasSize().cx, Editor.CanvasSize().cy * 30.0 / 200.0, 1.0);
}

TEST_F(EditorTest, LabelAndPixelsConvertWithRounding) {
  // 227 pixels for 6000: half a pixel rounds away from zero.
  EXPECT_EQ(Editor.LabelToPixelX(3000), 114);
  EXPECT_EQ(Editor.LabelToPixelY(3500), 132);
  EXPECT_EQ(Editor.PixelToLabelX(227), 6000);
  EXPECT_EQ(Editor.PixelToLabelX(1), 26);
  EXPECT_FLOAT_EQ(Editor.WorldX(227), 60.0f);
  Lab.SetUnits(TMVUnits::unCM);
  EXPECT_FLOAT_EQ(Editor.WorldX(227), 6.0f);
  // A label that changes size takes a new canvas.
  Lab.Measure().SetWidth(12);
  EXPECT_EQ(Editor.CanvasSize().cx, 454);
}

TEST(EditorWithoutDocument, ConvertsToZeroAndPaintsNothing) {
  TMVEditor editor;
  EXPECT_EQ(editor.LabelToPixelX(1000), 0);
  EXPECT_EQ(editor.PixelToLabelY(10), 0);
  EXPECT_EQ(editor.WorldX(10), 0.0f);
  editor.ComposeFrame();
  EXPECT_EQ(editor.Recordings().Elements, 0);
  EXPECT_EQ(editor.Grid().IncX(), 0.0f);
}
}  // namespace
