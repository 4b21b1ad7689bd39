// Rulers: ticks and labels in the document's unit, the selected element's
// extent, the mouse mark, and dragging a guide marker to move the guide.

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "editor/editor_fixture.h"
#include "editor/ruler_control.h"
#include "editor/ruler_drawing.h"
#include "support/test_support.h"

namespace {
// Dark pixels in a column of the top ruler's tick rows.
bool TickAt(const QImage& ruler, int x) { return qGray(ruler.pixel(x, ruler.height() - 2)) < 60; }

QImage TopRuler(const TMVDataRuler& data, int length = 300, int thickness = 18) {
  QImage image(length, thickness, QImage::Format_RGB32);
  DrawRuler(image, data, true, 0);
  return image;
}

TEST(Ruler, MillimetreTicksAreRoundedPerTick) {
  TMVDataRuler data(96, 96);
  const QImage ruler = TopRuler(data);
  SaveTestImage(ruler, QStringLiteral("ruler-mm"));
  // The label's 0 lies past the corner (18) and the canvas border (12);
  // 3.78 pixels per millimetre, each tick rounded on its own.
  for (int n : {0, 1, 2, 3, 5, 10, 27})
    EXPECT_TRUE(TickAt(ruler, 30 + static_cast<int>(std::nearbyint(n * 96 / 25.4)))) << "tick " << n;
  EXPECT_FALSE(TickAt(ruler, 30 + 2));
  // At half size only the five- and ten-ticks remain.
  data.SetFactor(0.5);
  const QImage half = TopRuler(data);
  EXPECT_FALSE(TickAt(half, 30 + 2));  // 1 mm
  EXPECT_TRUE(TickAt(half, 30 + 9));   // 5 mm
}

TEST(Ruler, ExtentOfTheSelectedElementIsABandAlongTheInnerEdge) {
  TMVDataRuler data(96, 96);
  data.ShowSize = true;
  data.SizeColor = 0x800000;
  data.SetCoorSelect(10, 5, 30, 15);
  const QImage ruler = TopRuler(data);
  const int from = 30 + 38;  // 10 mm
  const int to = 30 + 113;   // 30 mm
  EXPECT_TRUE(PixelIs(ruler, from + 1, 18 - 3, 0x000080));
  EXPECT_TRUE(PixelIs(ruler, to - 1, 18 - 3, 0x000080));
  EXPECT_FALSE(PixelIs(ruler, to + 3, 18 - 3, 0x000080));
  data.SetCoorSelect(0, 0, 0, 0);
  EXPECT_FALSE(PixelIs(TopRuler(data), from + 1, 18 - 3, 0x000080));
}

TEST(Ruler, EveryStyleDrawsTicks) {
  for (TMVRulerStyle style :
       {TMVRulerStyle::rsStyle01, TMVRulerStyle::rsStyle02, TMVRulerStyle::rsStyle03, TMVRulerStyle::rsStyle04}) {
    TMVDataRuler data(96, 96);
    data.Style = style;
    data.Color = 0xC0C0C0;
    data.ToColor = clWhite;
    QImage left(18, 300, QImage::Format_RGB32);
    DrawRuler(left, data, false, 0);
    const QImage top = TopRuler(data);
    SaveTestImage(top, QStringLiteral("ruler-style-%1").arg(static_cast<int>(style)));
    SaveTestImage(left, QStringLiteral("ruler-left-style-%1").arg(static_cast<int>(style)));
    // The ten-millimetre tick and its label.
    const int ten = 30 + 38;
    EXPECT_LT(qGray(top.pixel(ten, 16)), 60) << static_cast<int>(style);
    EXPECT_LT(qGray(left.pixel(16, 12 + 38)), 60) << static_cast<int>(style);
  }
}

TEST_F(EditorTest, RulersClampTheirSizeAndHide) {
  TMVRulers& rulers = Editor.Rulers();
  rulers.SetSize(10);
  EXPECT_EQ(rulers.Size(), 18);
  rulers.SetSize(40);
  EXPECT_EQ(rulers.Size(), 30);
  EXPECT_EQ(Editor.TopRuler()->height(), 30);
  EXPECT_EQ(Editor.LeftRuler()->width(), 30);
  rulers.SetVisible(false);
  EXPECT_EQ(Editor.TopRuler()->height(), 0);
  EXPECT_EQ(Editor.LeftRuler()->width(), 0);
}

TEST_F(EditorTest, RulersFollowUnitsZoomAndMouse) {
  Editor.UpdateEditor(false);
  EXPECT_EQ(Editor.Rulers().Data().Units(), TMVUnits::unMM);
  Lab.SetUnits(TMVUnits::unINCH);
  Editor.UpdateEditor(false);
  EXPECT_EQ(Editor.Rulers().Data().Units(), TMVUnits::unINCH);
  EXPECT_NEAR(Editor.Rulers().Data().ConvX(), 96.0, 1e-9);
  Editor.SetZoom(TMVZoom::zm200);
  EXPECT_NEAR(Editor.Rulers().Data().ConvX(), 192.0, 1e-9);
  Editor.LabelMouseMove(50, 20);
  EXPECT_EQ(Editor.TopRuler()->Mark(), 50 + 12 + 18);
  EXPECT_EQ(Editor.LeftRuler()->Mark(), 20 + 12);
  Editor.SetZoom(TMVZoom::zm100);
  EXPECT_EQ(Editor.TopRuler()->Mark(), -1);
}

TEST_F(EditorTest, RulersFollowScrolling) {
  Editor.resize(400, 300);
  Editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor));
  Editor.SetZoom(TMVZoom::zm400);
  Editor.Scroller()->horizontalScrollBar()->setValue(100);
  Editor.Scroller()->verticalScrollBar()->setValue(40);
  EXPECT_EQ(Editor.TopRuler()->FirstPos(), 100);
  EXPECT_EQ(Editor.LeftRuler()->FirstPos(), 40);
  Editor.LabelMouseMove(150, 60);
  EXPECT_EQ(Editor.TopRuler()->Mark(), 150 - 100 + 12 + 18);
  EXPECT_EQ(Editor.LeftRuler()->Mark(), 60 - 40 + 12);
  // A zoom change scrolls back to the label's origin.
  Editor.SetZoom(TMVZoom::zm350);
  EXPECT_EQ(Editor.TopRuler()->FirstPos(), 0);
}

TEST_F(EditorTest, SelectingOneElementShowsItsExtentOnTheRulers) {
  TStandInBox* box = AddBox(Lab, {1000, 500, 3000, 2500}, clWhite);
  Editor.SetSelect(box);
  const TMVDataRuler& data = Editor.Rulers().Data();
  EXPECT_FLOAT_EQ(data.X1(), 10.0f);
  EXPECT_FLOAT_EQ(data.X2(), 30.0f);
  EXPECT_FLOAT_EQ(data.Y2(), 25.0f);
  Editor.ClearSelection();
  Editor.UpdateEditor(false);
  EXPECT_FLOAT_EQ(data.X2(), 0.0f);
}

class GuideDragTest : public EditorTest {
 protected:
  GuideDragTest() {
    Editor.resize(500, 300);
    Editor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Editor));
    Lab.BackSurf().SetShowAlign(true);
    Lab.BackSurf().SetAlignX(10);
    Editor.Rulers().SetAdjustAligns(true);
  }
  // The marker of the vertical guide on the top ruler.
  QPoint Marker() const { return Editor.TopRuler()->AlignRect().center(); }
  void Drag(int toX) {
    TMVTopRuler* ruler = Editor.TopRuler();
    QTest::mousePress(ruler, Qt::LeftButton, {}, Marker());
    QTest::mouseMove(ruler, QPoint(toX, Marker().y()));
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(toX, Marker().y()));
  }
};

TEST_F(GuideDragTest, DraggingTheMarkerMovesTheGuide) {
  // The 10 mm guide: 38 pixels past the label's origin.
  EXPECT_EQ(Editor.TopRuler()->AlignRect().left(), 30 + 38 - 3);
  Frame();
  const TMVLayerRecordings before = Editor.Recordings();
  TMVTopRuler* ruler = Editor.TopRuler();
  QTest::mousePress(ruler, Qt::LeftButton, {}, Marker());
  EXPECT_TRUE(ruler->Draging());
  EXPECT_TRUE(Editor.GuideDragging());
  const TMVLayerRecordings pressed = Editor.Recordings();
  EXPECT_GT(pressed.Elements, before.Elements);  // the guides left that layer once
  QTest::mouseMove(ruler, QPoint(30 + 76, Marker().y()));
  EXPECT_NEAR(Lab.BackSurf().AlignX(), 20.1f, 0.05f);
  // While the guide moves only the selection layer, which holds it, is recorded.
  Frame();
  EXPECT_EQ(Editor.Recordings().Elements, pressed.Elements);
  EXPECT_GT(Editor.Recordings().Selection, pressed.Selection);
  QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(30 + 76, Marker().y()));
  EXPECT_FALSE(ruler->Draging());
  EXPECT_FALSE(Editor.GuideDragging());
  EXPECT_NEAR(Editor.Rulers().Data().AlignX(), 20.1f, 0.05f);
}

TEST_F(GuideDragTest, TheGuideStaysInsideTheLabel) {
  Drag(20);  // left of the label's origin
  EXPECT_FLOAT_EQ(Lab.BackSurf().AlignX(), 0.0f);
  Drag(480);
  EXPECT_FLOAT_EQ(Lab.BackSurf().AlignX(), 60.0f);
  // The marker snaps back to the label's width.
  EXPECT_FLOAT_EQ(Editor.Rulers().Data().AlignX(), 60.0f);
}

TEST_F(GuideDragTest, WithoutAdjustAlignsTheMarkerStays) {
  Editor.Rulers().SetAdjustAligns(false);
  Drag(30 + 76);
  EXPECT_FLOAT_EQ(Lab.BackSurf().AlignX(), 10.0f);
  EXPECT_EQ(Editor.TopRuler()->cursor().shape(), Qt::ArrowCursor);
}
}  // namespace
