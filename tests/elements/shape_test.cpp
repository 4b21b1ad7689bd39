/*
 * Tests lines and rectangles on a 60 × 35 mm label, where raw units are hundredths of a millimetre
 * and the fake editor maps 100 raw units to one pixel. Lines are stored with normalised ends and a
 * direction code, then placed from rectangles. Shapes are drawn onto TLabelCanvas and checked
 * through its recording surface and by pixel colour. Hit tests take editor pixels, so shapes are
 * drawn first to set their Border and Frame.
 */
#include <gtest/gtest.h>

#include "elements/element_kinds.h"
#include "elements/label_render.h"
#include "elements/line.h"
#include "elements/rect.h"
#include "model/fake_editor.h"

namespace {
class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    lab.Measure().SetRaw(6000, 3500);
  }
  TMVLine* NewLine(TPoint a, TPoint b) {
    auto* line = lab.Create<TMVLine>();
    line->SetPoint1(a.x, a.y);
    line->SetPoint2(b.x, b.y);
    return line;
  }
  TMVCustomLab lab;
  TFakeEditor editor;  // one pixel per millimetre
};
}  // namespace

TEST_F(ShapeTest, LinesAreStoredLeftToRightAndTopToBottom) {
  struct Case {
    int line;
    TPoint a, b;
    TPoint p1, p2;
    uint16_t direction;
  };
  // Traced for the first row: {3000, 1000} to {1000, 1000} swaps so P1 is the left end, and it is
  // direction 2, horizontal. Direction 1 is vertical, 3 rises to the right and 4 falls to the
  // right.
  const Case cases[] = {
      {__LINE__, {3000, 1000}, {1000, 1000}, {1000, 1000}, {3000, 1000}, 2},
      {__LINE__, {2000, 3000}, {2000, 500}, {2000, 500}, {2000, 3000}, 1},
      {__LINE__, {4000, 500}, {1000, 3000}, {1000, 3000}, {4000, 500}, 3},
      {__LINE__, {1000, 500}, {4000, 3000}, {1000, 500}, {4000, 3000}, 4},
  };
  for (const Case& c : cases) {
    TMVLine* line = NewLine(c.a, c.b);
    EXPECT_EQ(line->P1(), c.p1) << "line " << c.line;
    EXPECT_EQ(line->P2(), c.p2) << "line " << c.line;
    EXPECT_EQ(line->Direction(), c.direction) << "line " << c.line;
  }
  auto* fresh = lab.Create<TMVLine>();
  // A new line starts with P1.x at -1.
  EXPECT_EQ(fresh->P1().x, -1);
  fresh->SetPoint1(500, 500);  // one end placed: nothing to normalise yet
  EXPECT_EQ(fresh->Direction(), 0);
  // PlacePoint2 stores the point as given without swapping, even left of P1.
  fresh->PlacePoint2(100, 500);
  EXPECT_EQ(fresh->P2(), (TPoint{100, 500}));
  // 2.0 mm becomes 200 raw for P1. The ends are then reordered, giving P1 {100, 500} and P2 {200,
  // 500}.
  fresh->SetX1(2.0f);
  EXPECT_EQ(fresh->P1(), (TPoint{100, 500}));
  EXPECT_EQ(fresh->P2(), (TPoint{200, 500}));
}

// Placed from rectangles (the editor's drag), drawn, and looked at.
TEST_F(ShapeTest, FourDirectionsPlacedFromRectanglesAndDrawn) {
  lab.SetEditor(&editor);
  struct Case {
    int line;
    TPoint a, b;   // ends that give the direction
    TRect placed;  // rectangle the editor places it in
    TPoint p1, p2;
    TRect frame;
  };
  const Case cases[] = {
      {__LINE__, {0, 0}, {100, 0}, {500, 500, 5500, 800}, {500, 550}, {5500, 550}, {500, 500, 5500, 600}},
      {__LINE__, {0, 0}, {0, 100}, {500, 500, 800, 3000}, {550, 500}, {550, 3000}, {500, 500, 600, 3000}},
      {__LINE__, {0, 100}, {100, 0}, {1000, 1000, 5000, 3000}, {1000, 3000}, {5000, 1000}, {1000, 1000, 5000, 3000}},
      {__LINE__, {0, 0}, {100, 100}, {1000, 1000, 5000, 3000}, {1000, 1000}, {5000, 3000}, {1000, 1000, 5000, 3000}},
  };
  TLabelCanvas overview(lab);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    TMVLine* line = NewLine(c.a, c.b);
    line->SetPenWidth(0.5f);
    line->SetFromRect(c.placed.TopLeft(), c.placed.BottomRight(), false);
    // Straight lines sit half the 50-raw pen below or beside the placed edge: 500 + 50 = 550.
    // Diagonals take the rectangle's corners as given by the direction.
    EXPECT_EQ(line->P1(), c.p1);
    EXPECT_EQ(line->P2(), c.p2);
    TLabelCanvas canvas(lab);
    line->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
    line->Draw(overview.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    // For straight lines the frame is 100 raw deep: {500, 500, 5500, 600}.
    EXPECT_EQ(line->Frame(), c.frame);
    const QImage& image = canvas.Image();
    const TPoint mid{(c.p1.x + c.p2.x) / 2, (c.p1.y + c.p2.y) / 2};
    EXPECT_TRUE(PixelIs(image, Px(mid.x), Px(mid.y), qRgb(0, 0, 0)));
    // Square caps: the ink reaches half the pen width past each end.
    const QRect ink = BoxOf(image, IsDark);
    const QRect ends = QRect(QPoint(Px(std::min(c.p1.x, c.p2.x)), Px(std::min(c.p1.y, c.p2.y))),
                             QPoint(Px(std::max(c.p1.x, c.p2.x)), Px(std::max(c.p1.y, c.p2.y))));
    // At least 20 raw past each end, just under half the 50-raw pen.
    EXPECT_LE(ink.left(), ends.left() - Px(20));
    EXPECT_GE(ink.right(), ends.right() + Px(20));
    EXPECT_LE(ink.top(), ends.top() - Px(20));
    EXPECT_GE(ink.bottom(), ends.bottom() + Px(20));
    // Removed so the next case's canvas shows only its own line; the overview canvas keeps all
    // four.
    lab.RemoveElement(line, false);
  }
  overview.Save(QStringLiteral("lines"));
  lab.SetEditor(nullptr);
}

TEST_F(ShapeTest, LineHitTestAndSelectionBoxOfAHairline) {
  lab.SetEditor(&editor);
  TMVLine* line = NewLine({1000, 2000}, {5000, 2000});
  line->SetPenWidth(0.1f);
  TLabelCanvas canvas(lab);
  editor.Select(line);
  line->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  // A 0.1 mm pen still gives a frame 1 mm high, centred on y 2000.
  EXPECT_EQ(line->Frame(), (TRect{1000, 1950, 5000, 2050}));  // 1 mm high
  ASSERT_EQ(lab.SelectArray.size(), 1u);
  EXPECT_EQ(lab.SelectArray[0].Tipo, 1);
  // The right end in editor pixels: 5000 / 100 and 2000 / 100.
  EXPECT_EQ(lab.SelectArray[0].Pos2, (TPoint{50, 20}));
  line->SetSelType(TMVSelType::stRefExtLine);
  line->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  ASSERT_EQ(lab.RefArray.size(), 1u);
  EXPECT_EQ(lab.RefArray[0].Tipo, 3);

  struct Case {
    int line;
    TPoint pixel;
    bool hit;
  };
  const Case cases[] = {
      {__LINE__, {30, 20}, true}, {__LINE__, {30, 22}, true}, {__LINE__, {30, 23}, false},
      {__LINE__, {9, 20}, false}, {__LINE__, {50, 20}, true}, {__LINE__, {51, 20}, false},
  };
  // A hit counts up to 2 pixels off the line (rows 20 and 22 hit, row 23 misses). The ends bound
  // it: x 9 and x 51 miss.
  for (const Case& c : cases) EXPECT_EQ(line->PointInObject(c.pixel), c.hit) << "line " << c.line;
  TMVLine* steep = NewLine({1000, 500}, {1200, 3000});  // mostly vertical: measured horizontally
  // At y 3000 this line is at x 1200, pixel 12. Pixel 13 is within reach, pixel 15 is not.
  EXPECT_TRUE(steep->PointInObject({13, 30}));
  EXPECT_FALSE(steep->PointInObject({15, 30}));
  lab.SetEditor(nullptr);
}

TEST_F(ShapeTest, EllipseRoundedRectangleFillAndOutline) {
  auto* ellipse = lab.Create<TMVRect>();
  ellipse->SetFromRect({500, 500}, {2500, 3000}, false);
  ellipse->SetRadio(3.0f);
  ellipse->SetEllipse(true);
  ellipse->SetPenWidth(0.4f);
  auto* rounded = lab.Create<TMVRect>();
  rounded->SetFromRect({3000, 500}, {5500, 3000}, false);
  rounded->SetRadio(10.0f);
  rounded->SetTransparent(false);
  rounded->SetBackColor(0xFF0000);  // blue
  // Colours are in BGR order: 0x0000FF draws red, as the check at row 740 confirms.
  rounded->SetColor(0x0000FF);
  TLabelCanvas canvas(lab);
  lab.DrawElements(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  ASSERT_EQ(canvas.Surface().Ellipses.size(), 1u);
  EXPECT_EQ(canvas.Surface().Ellipses[0], (TRect{500, 500, 2500, 3000}));
  // The rounded rectangle reaches the surface one raw unit larger at right and bottom, unlike the
  // ellipse.
  EXPECT_EQ(canvas.Surface().RoundRects.at(0), (TRect{3000, 500, 5501, 3001}));
  const QImage& image = canvas.Image();
  canvas.Save(QStringLiteral("ellipse_and_rounded_rect"));
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0);
  // Ellipse: outline at the ends of its axes, inside the box, empty centre and corners.
  EXPECT_TRUE(PixelIs(image, Px(500) + 2, Px(1750), black));
  EXPECT_TRUE(PixelIs(image, Px(1500), Px(3000) - 3, black));
  EXPECT_TRUE(PixelIs(image, Px(1500), Px(1750), white));
  EXPECT_TRUE(PixelIs(image, Px(500) + 4, Px(500) + 4, white));
  EXPECT_TRUE(PixelIs(image, Px(500) - 2, Px(1750), white));
  // Rounded rectangle: filled, outlined, the corner cut off by a 5 mm radius.
  EXPECT_TRUE(PixelIs(image, Px(4250), Px(1750), blue));
  EXPECT_TRUE(PixelIs(image, Px(3000), Px(1750), red));
  EXPECT_TRUE(PixelIs(image, Px(3000) + 5, Px(500) + 5, white));
  // 5 mm along the top edge is where the corner radius ends, so the outline shows there, within a
  // tolerance of 60.
  EXPECT_TRUE(PixelIs(image, Px(3000 + 500), Px(500), red, 60));
}

TEST_F(ShapeTest, PenWidthZeroDrawsTheFillOnly) {
  auto* r = lab.Create<TMVRect>();
  r->SetFromRect({1000, 1000}, {3000, 2000}, false);
  r->SetPenWidth(0);
  r->SetTransparent(false);
  r->SetBackColor(0x00FF00);
  TLabelCanvas canvas(lab);
  r->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  // With pen width 0 the fill covers the rectangle to within one pixel and leaves no dark outline.
  const QRect ink = BoxOf(canvas.Image(), IsInk);
  EXPECT_NEAR(ink.left(), Px(1000), 1);
  EXPECT_NEAR(ink.top(), Px(1000), 1);
  EXPECT_NEAR(ink.right(), Px(3000), 1);
  EXPECT_NEAR(ink.bottom(), Px(2000), 1);
  EXPECT_EQ(BoxOf(canvas.Image(), IsDark), QRect());
}

TEST_F(ShapeTest, RectangleHitTests) {
  lab.SetEditor(&editor);
  auto* r = lab.Create<TMVRect>();
  r->SetFromRect({1000, 1000}, {5000, 3000}, false);
  TLabelCanvas canvas(lab);
  r->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  // The border is in editor pixels, each raw coordinate divided by 100.
  EXPECT_EQ(r->Border(), (TRect{10, 10, 50, 30}));
  struct Case {
    int line;
    bool transparent;
    bool ellipse;
    bool locked;
    TPoint pixel;
    bool hit;
  };
  const Case cases[] = {
      {__LINE__, true, false, false, {30, 20}, false},  // inside an unfilled outline
      {__LINE__, true, false, false, {11, 20}, true},   // on the outline (at least 2 pixels)
      {__LINE__, true, false, false, {12, 20}, false},
      {__LINE__, false, false, false, {30, 20}, true},  // filled
      {__LINE__, true, true, false, {30, 20}, false},   // ellipse centre, unfilled
      {__LINE__, true, true, false, {10, 20}, true},    // on the ring
      {__LINE__, true, true, false, {11, 11}, false},   // box corner, outside the ellipse
      {__LINE__, false, true, false, {30, 20}, true},
      {__LINE__, false, false, true, {30, 20}, false},  // locked: only the lock mark
      {__LINE__, false, false, true, {17, 17}, true},
      {__LINE__, false, false, true, {18, 18}, false},
  };
  // All three properties are set for each row, so no row depends on the one before it.
  for (const Case& c : cases) {
    r->SetTransparent(c.transparent);
    r->SetEllipse(c.ellipse);
    r->SetLocked(c.locked);
    EXPECT_EQ(r->PointInObject(c.pixel), c.hit) << "line " << c.line;
  }
  lab.SetEditor(nullptr);
}

TEST_F(ShapeTest, LockMarkAndReferenceRectangle) {
  struct TZoomedEditor : TFakeEditor {  // ten pixels per millimetre
    // Ten pixels per millimetre: raw coordinates are divided by 10.
    int32_t LabelToPixelX(int32_t x) const override { return x / 10; }
    int32_t LabelToPixelY(int32_t y) const override { return y / 10; }
    int32_t PixelToLabelX(int32_t px) const override { return px * 10; }
    int32_t PixelToLabelY(int32_t py) const override { return py * 10; }
  } zoomed;
  lab.SetEditor(&zoomed);
  auto* r = lab.Create<TMVRect>();
  r->SetFromRect({1000, 1000}, {3000, 2000}, false);
  r->SetLocked(true);
  TLabelCanvas canvas(lab);
  r->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  zoomed.Select(r);
  r->SetSelType(TMVSelType::stRefRect);
  r->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  ASSERT_EQ(lab.RefArray.size(), 2u);
  // Two reference entries are expected. 1000 raw maps to pixel 100, and 2000 raw to the 200 in the
  // second entry.
  EXPECT_EQ(lab.RefArray[0].Pos1, (TPoint{100, 147}));
  EXPECT_EQ(lab.RefArray[1].Pos2, (TPoint{197, 200}));
  const QImage& image = canvas.Image();
  canvas.Save(QStringLiteral("rect_lock_mark"));
  // 8 pixels are 0.8 mm: dark red outside, yellow inside from 0.2 mm.
  EXPECT_TRUE(PixelIs(image, Px(1000 + 10), Px(1000 + 10), qRgb(128, 0, 0)));
  EXPECT_TRUE(PixelIs(image, Px(1000 + 40), Px(1000 + 40), qRgb(255, 255, 0)));
  EXPECT_FALSE(PixelIs(image, Px(1000 + 90), Px(1000 + 40), qRgb(255, 255, 0)));
  lab.SetEditor(nullptr);
}
