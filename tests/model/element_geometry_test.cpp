/*
 * Checks how elements turn a target rectangle or a move into their stored points P1 and P2. It
 * covers text anchors taken from a turned box, lines and codes placed by direction or angle,
 * snapping and clamping through a linked editor, shifting, hit testing, margin alignment, layout
 * membership and angle normalisation. The expected numbers rest on the lab's 6000 x 3500 label.
 * Tests that link a TFakeEditor unlink it before the lab goes away.
 */
#include <gtest/gtest.h>

#include "fake_editor.h"
#include "model/custom_lab.h"
#include "model/rotation.h"
#include "model/test_elements.h"

namespace {
class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestKinds(); }
  TMVCustomLab lab;
};

// Where an anchor lies on an unturned box of size w x h with its top-left at 0,0.
TPoint AnchorOnBox(TTextAlign a, int32_t w, int32_t h) {
  // i % 3 picks the column (left, centre, right) and the range of i picks the row: 0 to 2 bottom,
  // 3 to 5 top, 6 to 8 middle. For example, i = 4 on a 1000 x 400 box gives (500, 0).
  const int i = static_cast<int>(a);
  const int32_t x = (i % 3 == 0) ? 0 : (i % 3 == 1 ? w / 2 : w);
  const int32_t y = i < 3 ? h : (i < 6 ? 0 : h / 2);
  return {x, y};
}
}  // namespace

// The anchor must land where a text box turned about it would put it: turn
// the box about its anchor, take the bounding rectangle, place from it.
TEST_F(GeometryTest, TextAnchorsFollowTheTurnedBoxAtEveryAngle) {
  auto* text = lab.Create<TTestText>();
  const int32_t w = 1000, h = 400;
  for (int align = 0; align < 9; ++align)
    for (const int angle : {0, 90, 180, 270}) {
      const auto a = static_cast<TTextAlign>(align);
      const TPoint anchor = AnchorOnBox(a, w, h);
      // Starts inverted so the first turned corner sets all four edges; the loop then grows it to
      // the bounding rectangle of the turned box.
      TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
      for (const TPoint corner : {TPoint{0, 0}, TPoint{w, 0}, TPoint{0, h}, TPoint{w, h}}) {
        const TPoint t = RotatePoint(corner, anchor, angle);
        box = {std::min(box.Left, t.x), std::min(box.Top, t.y), std::max(box.Right, t.x), std::max(box.Bottom, t.y)};
      }
      // Placing the rectangle away from the origin shows the anchor is taken relative to the
      // rectangle, not to the label.
      const TPoint shift{3000, 2000};
      text->SetAlignRaw(a);
      text->SetAngleRaw(angle);
      text->SetFromRect(box.TopLeft() + shift, box.BottomRight() + shift, false);
      EXPECT_EQ(text->P1(), anchor + shift) << "align " << align << " angle " << angle;
    }
  // For taCeCe at 90 degrees the anchor is the rectangle's centre: (500, 200) for
  // {0,0}-{1000,400}.
  text->SetAlignRaw(TTextAlign::taCeCe);
  text->SetAngleRaw(90);
  text->SetFromRect({0, 0}, {1000, 400}, false);
  EXPECT_EQ(text->P1(), (TPoint{500, 200}));
  text->SetAngleRaw(45);  // other angles leave the anchor alone
  text->SetFromRect({7, 7}, {9, 9}, false);
  EXPECT_EQ(text->P1(), (TPoint{500, 200}));
}

TEST_F(GeometryTest, LinesAndCodesArePlacedByTheirRules) {
  struct Case {
    int line;
    uint16_t direction;
    int32_t penWidth;
    TPoint p1, p2;
  };
  // Each case keeps its source line so a failure names the row. In the rectangle {0,0}-{1000,300},
  // a horizontal line sits at y 50 with a pen of 10 and at 150 with a pen of 300. A vertical line
  // sits at x 50, and rising and falling lines run corner to corner.
  const Case cases[] = {
      {__LINE__, 2, 10, {0, 50}, {1000, 50}},     // horizontal: half of the 1 mm minimum
      {__LINE__, 2, 300, {0, 150}, {1000, 150}},  // a wider pen moves it down
      {__LINE__, 1, 10, {50, 0}, {50, 300}},      // vertical
      {__LINE__, 3, 10, {0, 300}, {1000, 0}},     // rising
      {__LINE__, 4, 10, {0, 0}, {1000, 300}},     // falling
  };
  auto* line = lab.Create<TTestLine>();
  for (const Case& c : cases) {
    line->SetDirection(c.direction);
    line->SetPenWidthRaw(c.penWidth);
    line->SetFromRect({0, 0}, {1000, 300}, false);
    EXPECT_EQ(line->P1(), c.p1) << "line " << c.line;
    EXPECT_EQ(line->P2(), c.p2) << "line " << c.line;
  }
  // A code's P1 is a different corner of the same rectangle per angle: top-left at 0, bottom-left
  // at 90, bottom-right at 180, top-right at 270.
  auto* code = lab.Create<TTestCode>();
  const std::pair<int, TPoint> corners[] = {{0, {100, 200}}, {90, {100, 800}}, {180, {900, 800}}, {270, {900, 200}}};
  for (const auto& [angle, corner] : corners) {
    code->SetAngleRaw(angle);
    code->SetFromRect({100, 200}, {900, 800}, false);
    EXPECT_EQ(code->P1(), corner) << "angle " << angle;
  }
}

// Without snapping, points are clamped to the label: (-5, -7) becomes (0, 0) and x 99999 becomes
// 6000, with P1 untouched. With snapping on and a step of 500, each coordinate goes to the nearest
// multiple: 740 and 260 to 500, 760 and 1240 to 1000, 1260 to 1500.
TEST_F(GeometryTest, PointsAreSnappedAndClampedToTheLabel) {
  TFakeEditor editor;
  lab.SetEditor(&editor);
  auto* box = lab.Create<TTestBox>();
  box->SetP1Raw({100, 100});
  box->SetPoint2(-5, -7);
  EXPECT_EQ(box->P2(), (TPoint{0, 0}));
  EXPECT_EQ(box->P1(), (TPoint{100, 100}));
  box->SetPoint2(99999, 1000);
  EXPECT_EQ(box->P2(), (TPoint{6000, 1000}));
  editor.Snap = true;
  box->SetPoint1(740, 260);
  EXPECT_EQ(box->P1(), (TPoint{500, 500}));
  box->SetFromRect({740, 760}, {1240, 1260}, true);
  EXPECT_EQ(box->P1(), (TPoint{500, 1000}));
  EXPECT_EQ(box->P2(), (TPoint{1000, 1500}));
  // NormalizePoints swaps coordinates so P1 is the top-left: (3000, 3000) and (1000, 2000) become
  // (1000, 2000) and (3000, 3000).
  box->NormalizePoints();
  box->SetP1Raw({3000, 3000});
  box->SetP2Raw({1000, 2000});
  box->NormalizePoints();
  EXPECT_EQ(box->P1(), (TPoint{1000, 2000}));
  EXPECT_EQ(box->P2(), (TPoint{3000, 3000}));
  lab.SetEditor(nullptr);
}

// ShiftBy keeps the box whole and inside the label. x +500 is cut to +200 so the right edge meets
// 6000, and y -300 is cut to -100 so the top meets 0. It also drops the alignment and the layout
// link. Move takes user units, here centimetres of 1000 units each, and does not clamp: (5200, 0)
// plus (1.5, -1) cm gives (6700, -1000).
TEST_F(GeometryTest, ShiftStaysInsideTheLabelAndMoveDoesNot) {
  auto* box = lab.Create<TTestBox>();
  box->SetP1Raw({5000, 100});
  box->SetP2Raw({5800, 600});
  box->SetEleAlignRaw(TMVEleAlign::eaLeftTop);
  box->IDLayout = 3;
  box->ShiftBy(500, -300);
  EXPECT_EQ(box->P1(), (TPoint{5200, 0}));
  EXPECT_EQ(box->P2(), (TPoint{6000, 500}));
  EXPECT_EQ(box->EleAlign(), TMVEleAlign::eaNone);
  EXPECT_EQ(box->IDLayout, 0);
  lab.SetUnits(TMVUnits::unCM);
  box->Move(1.5, -1);
  EXPECT_EQ(box->P1(), (TPoint{6700, -1000}));
}

TEST_F(GeometryTest, LockedElementsAreHitOnlyInTheirCorner) {
  auto* box = lab.Create<TTestBox>();
  box->SetFrame({});
  TFakeEditor editor;
  lab.SetEditor(&editor);
  // The border is in editor pixels. Unlocked, any point inside hits; locked, only a small area at
  // the top-left does: (17, 17) hits, while (18, 10) and the middle (30, 30) miss.
  box->SetBorder({10, 10, 50, 40});
  EXPECT_TRUE(box->PointInObject({30, 30}));
  box->SetLocked(true);
  EXPECT_FALSE(box->PointInObject({30, 30}));
  EXPECT_TRUE(box->PointInObject({17, 17}));
  EXPECT_FALSE(box->PointInObject({18, 10}));
  lab.SetEditor(nullptr);
}

TEST_F(GeometryTest, EleAlignPlacesInsideTheLabelWithTheMargin) {
  auto* box = lab.Create<TTestBox>();
  struct Case {
    int line;
    TMVEleAlign align;
    TPoint p1;
  };
  // With a 3 mm (300 unit) margin, a 1000-unit box aligned right-bottom starts at 6000 - 300 -
  // 1000 = 4700 and 3500 - 300 - 1000 = 2200. Centring ignores the margin: (6000 - 1000) / 2 =
  // 2500. Each case keeps the box size.
  const Case cases[] = {
      {__LINE__, TMVEleAlign::eaLeftTop, {300, 300}},
      {__LINE__, TMVEleAlign::eaCenterCenter, {2500, 1250}},  // centred, margin ignored
      {__LINE__, TMVEleAlign::eaRigthBottom, {4700, 2200}},
      {__LINE__, TMVEleAlign::eaLeftBottom, {300, 2200}},
      {__LINE__, TMVEleAlign::eaCenterTop, {2500, 300}},
      {__LINE__, TMVEleAlign::eaRigthCenter, {4700, 1250}},
  };
  for (const Case& c : cases) {
    box->SetP1Raw({0, 0});
    box->SetP2Raw({1000, 1000});
    box->SetMargin(3);
    box->SetEleAlign(c.align);
    EXPECT_EQ(box->P1(), c.p1) << "line " << c.line;
    EXPECT_EQ(box->P2(), (c.p1 + TPoint{1000, 1000})) << "line " << c.line;
  }
}

TEST_F(GeometryTest, ElementsJoinTheLayoutTheyLieInAndAlignPosCanLeaveIt) {
  TFakeEditor editor;
  lab.SetEditor(&editor);
  auto* layout = lab.Create<TTestLayout>();
  layout->SetP1Raw({1000, 1000});
  layout->SetP2Raw({5000, 3000});
  layout->SetBorder({10, 10, 50, 30});
  // A text whose border lies inside the layout's border joins that layout, taking its number,
  // column 1 and one member slot. Aligned right-bottom, it anchors at the layout's corner (5000,
  // 3000) with a right-bottom text anchor. Turning it 90 degrees switches that anchor to
  // left-bottom.
  auto* text = lab.Create<TTestText>();
  text->SetBorder({35, 15, 40, 20});
  text->SetFrame({3500, 1500, 4000, 2000});
  text->SetEleAlign(TMVEleAlign::eaRigthBottom);
  EXPECT_EQ(text->IDLayout, layout->LayoutNumber());
  EXPECT_EQ(text->ColLayout, 1);
  EXPECT_EQ(text->Align(), TTextAlign::taRiBo);  // grows away from the cell's corner
  EXPECT_EQ(text->P1(), (TPoint{5000, 3000}));
  EXPECT_EQ(layout->Members.size(), 1u);

  text->SetAngle(90);  // the anchor follows the angle inside the layout
  EXPECT_EQ(text->Align(), TTextAlign::taLeBo);

  // With a guide at x 4500, aligning the left edge moves the first frame right and the text stays
  // in the layout. It moves the second frame left, and the text leaves the layout and loses its
  // alignment.
  lab.BackSurf().SetAlignRaw(4500, 0);
  text->SetFrame({4000, 2000, 4400, 2500});
  text->AlignPos(TMVAlignPos::epLeft, 0, false);  // moves right: stays
  EXPECT_EQ(text->IDLayout, layout->LayoutNumber());
  text->SetFrame({4600, 2000, 5000, 2500});
  text->AlignPos(TMVAlignPos::epLeft, 0, false);  // moves left: leaves
  EXPECT_EQ(text->IDLayout, 0);
  EXPECT_EQ(text->EleAlign(), TMVEleAlign::eaNone);

  text->SetEleAlign(TMVEleAlign::eaNone);
  lab.SetEditor(nullptr);
}

TEST_F(GeometryTest, AnyAngleTurnsAboutTheAnchorAndAnglesStayInOneTurn) {
  const TPoint anchor{5000, 3000};
  const struct {
    int Line;
    int Angle;
    TPoint Turned;  // of the point 1000 to the right of the anchor
  } cases[] = {
      {__LINE__, 90, {5000, 2000}}, {__LINE__, 30, {5866, 3500}},  // the listed angles, by the same formula
      {__LINE__, 60, {5500, 3866}}, {__LINE__, 15, {5965, 3258}}, {__LINE__, 200, {4061, 2658}},
  };
  // Each case turns the point 1000 to the right of the anchor.
  for (const auto& c : cases) EXPECT_EQ(RotatePoint({6000, 3000}, anchor, c.Angle), c.Turned) << "line " << c.Line;

  auto* text = lab.Create<TTestText>();
  // Angles are kept in 0 to 359: 450 gives 90, -90 gives 270 and 360 gives 0. INT32_MAX gives 127
  // (2147483647 - 5965232 x 360), and INT32_MIN gives 232 (-128 + 360). After SetAngleRaw, saving
  // and loading into a new lab must still give the same kept angle.
  for (const auto& [set, kept] :
       std::vector<std::pair<int32_t, int32_t>>{{450, 90}, {-90, 270}, {360, 0}, {INT32_MAX, 127}, {INT32_MIN, 232}}) {
    text->SetAngle(set);
    EXPECT_EQ(text->Angle(), kept) << set;
    text->SetAngleRaw(set);  // as a file may hold it
    TMVCustomLab copy;
    copy.LoadLabStream(lab.SaveToStream(), false);
    EXPECT_EQ(copy.ElementAt(0)->Angle(), kept) << set;
  }
}
