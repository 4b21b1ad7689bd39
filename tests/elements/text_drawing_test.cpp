/*
 * Tests how a text element places, sizes and draws itself on a 40 x 40 mm label. The nine anchors
 * are checked at four right angles and at other angles, along with the frame from padding and pen,
 * the shadow offset, opaque backgrounds, character separation, the editor's anchor mark and very
 * large glyphs. Each test sets properties, draws through a label canvas, then compares Size, Frame
 * or P2 with the values the properties imply. It then checks the rendered pixels with the shared
 * box and colour helpers. Images are saved so the results can be looked at.
 */
#include <gtest/gtest.h>

#include <array>

#include "elements/element_kinds.h"
#include "elements/label_render.h"
#include "elements/text.h"
#include "model/fake_editor.h"
#include "model/rotation.h"

namespace {
class TextDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterElementKinds();
    // 4000 x 4000 units is 40 x 40 mm.
    lab.Measure().SetRaw(4000, 4000);
  }
  TMVText* NewText(const QString& s, TPoint anchor) {
    auto* text = lab.Create<TMVText>();
    text->SetText(s);
    text->SetP1Raw(anchor);
    return text;
  }
  // Converts a frame in label units to a pixel rectangle using Px.
  QRect PxRect(const TRect& r) const { return QRect(QPoint(Px(r.Left), Px(r.Top)), QPoint(Px(r.Right), Px(r.Bottom))); }
  TMVCustomLab lab;
};

// Indexed by the integer value of TTextAlign that the tests cast from 0..8.
constexpr std::array<const char*, 9> kAlignNames = {"LeBo", "CeBo", "RiBo", "LeTo", "CeTo",
                                                    "RiTo", "LeCe", "CeCe", "RiCe"};
}  // namespace

// Every anchor at every right angle: the drawn box lies around the anchor so
// that placing the element from that box (the editor's move) gives the
// anchor back, its size is the text's turned, and the ink stays inside it.
TEST_F(TextDrawingTest, NineAnchorsAtFourAngles) {
  const TPoint anchor{2000, 2000};
  for (const int angle : {0, 90, 180, 270}) {
    // A separate 120 mm sheet per angle collects all nine anchors on one picture.
    TMVCustomLab sheet;
    sheet.Measure().SetRaw(12000, 12000);
    TLabelCanvas overview(sheet);
    for (int align = 0; align < 9; ++align) {
      SCOPED_TRACE(testing::Message() << kAlignNames[static_cast<size_t>(align)] << " at " << angle);
      TMVText* text = NewText(QStringLiteral("Anchor"), anchor);
      text->SetTextAlign(static_cast<TTextAlign>(align));
      text->SetAngle(angle);
      TLabelCanvas canvas(lab);
      text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
      const TRect frame = text->Frame();
      const TSize size = text->Size();
      const bool across = angle == 90 || angle == 270;
      // At 90 and 270 degrees, width and height swap.
      EXPECT_EQ(frame.Width(), across ? size.cy : size.cx);
      EXPECT_EQ(frame.Height(), across ? size.cx : size.cy);

      // Placing the element from its own frame must return the anchor, which proves the frame is
      // laid out around P1 as the alignment requires.
      text->SetFromRect(frame.TopLeft(), frame.BottomRight(), false);
      EXPECT_NEAR(text->P1().x, anchor.x, 1);  // odd sizes lose half a unit at the centre
      EXPECT_NEAR(text->P1().y, anchor.y, 1);

      const QRect ink = BoxOf(canvas.Image(), IsInk);
      // One pixel of slack for antialiasing at the edges.
      const QRect box = PxRect(frame).adjusted(-1, -1, 1, 1);
      EXPECT_TRUE(box.contains(ink)) << "ink outside the box";
      const int longSide = across ? ink.height() : ink.width();
      // At least 70 % of the box's long side must be covered by ink.
      EXPECT_GT(longSide, (across ? box.height() : box.width()) * 7 / 10) << "the text does not fill its box";
      // Removed so each iteration works with a single text on the lab.
      lab.RemoveElement(text, false);

      // All nine on one picture per angle, to look at.
      auto* shown = sheet.Create<TMVText>();
      shown->SetText(QString::fromLatin1(kAlignNames[static_cast<size_t>(align)]));
      // A 3 x 3 grid with 40 mm spacing, one cell for each alignment.
      shown->SetP1Raw({2000 + 4000 * (align % 3), 2000 + 4000 * (align / 3)});
      shown->SetTextAlign(static_cast<TTextAlign>(align));
      shown->SetAngle(angle);
      shown->SetShowBorder(true);
      shown->Draw(overview.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
      // A red cross of 2 mm each way marks the anchor.
      overview.Surface().SetPen({clRed, 0});
      overview.Surface().MoveTo(shown->P1().x - 200, shown->P1().y);
      overview.Surface().LineTo(shown->P1().x + 200, shown->P1().y);
      overview.Surface().MoveTo(shown->P1().x, shown->P1().y - 200);
      overview.Surface().LineTo(shown->P1().x, shown->P1().y + 200);
    }
    overview.Save(QStringLiteral("text_anchors_%1").arg(angle));
  }
}

// The extra angles of the rotation routine turn the box about the anchor.
TEST_F(TextDrawingTest, ThirtyFortyFiveAndHundredTwentyDegrees) {
  for (const int angle : {30, 45, 120}) {
    TMVText* text = NewText(QStringLiteral("Turned"), {2000, 2000});
    text->SetAngle(angle);
    TLabelCanvas canvas(lab);
    text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
    const TPoint origin = canvas.Surface().Texts.at(0).At;
    EXPECT_EQ(origin, (TPoint{2000, 2000})) << angle;  // taLeTo: the anchor is the text origin
    // The far corner is the unturned box corner rotated about the anchor by the same routine.
    const TPoint far = RotatePoint(TPoint{2000 + text->Size().cx, 2000 + text->Size().cy}, {2000, 2000}, angle);
    EXPECT_EQ(text->P2(), far) << angle;
    canvas.Save(QStringLiteral("text_angle_%1").arg(angle));
    lab.RemoveElement(text, false);
  }
}

TEST_F(TextDrawingTest, FrameGrowsByPaddingAndPenAndTextSitsInside) {
  TMVText* text = NewText(QStringLiteral("Framed"), {500, 500});
  {
    TLabelCanvas plain(lab);
    text->Draw(plain.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  const TSize bare = text->Size();
  text->SetShowBorder(true);
  text->SetPaddingX(1.5f);
  text->SetPaddingY(0.5f);
  text->SetPenWidth(0.3f);
  text->SetBorderRadio(2.0f);
  TLabelCanvas canvas(lab);
  text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  // 1.5 mm padding is 150 units and a 0.3 mm pen is 30, each added on both sides.
  EXPECT_EQ(text->Size().cx, bare.cx + 2 * 150 + 2 * 30);
  EXPECT_EQ(text->Size().cy, bare.cy + 2 * 50 + 2 * 30);
  EXPECT_EQ(text->Frame(), (TRect{500, 500, 500 + text->Size().cx, 500 + text->Size().cy}));
  ASSERT_EQ(canvas.Surface().RoundRects.size(), 1u);
  // The text origin moves in by padding plus pen: 150 + 30 = 180 across, 50 + 30 = 80 down.
  EXPECT_EQ(canvas.Surface().Texts.at(0).At, (TPoint{500 + 180, 500 + 80}));

  const QImage& image = canvas.Image();
  canvas.Save(QStringLiteral("text_frame"));
  const QRect red = BoxOf(image, IsRed);
  // The red border must trace the frame to within a pixel.
  const QRect box = PxRect(text->Frame());
  EXPECT_NEAR(red.left(), box.left(), 1);
  EXPECT_NEAR(red.right(), box.right(), 1);
  EXPECT_NEAR(red.top(), box.top(), 1);
  EXPECT_NEAR(red.bottom(), box.bottom(), 1);
  const QRect dark = BoxOf(image, IsDark);
  EXPECT_GE(dark.left(), Px(500 + 180) - 1);
  EXPECT_LE(dark.right(), Px(text->Frame().Right - 180) + 1);
  // Rounded corners: the corner pixel itself stays white.
  EXPECT_TRUE(PixelIs(image, box.left(), box.top(), qRgb(255, 255, 255)));
  // Tolerance 40 allows for the antialiased edge of the rounded border.
  EXPECT_TRUE(PixelIs(image, box.left(), box.center().y(), qRgb(255, 0, 0), 40));
}

TEST_F(TextDrawingTest, ShadowIsOffsetByTheGapAndEnlargesTheBox) {
  TMVText* text = NewText(QStringLiteral("Shadow"), {500, 500});
  {
    TLabelCanvas plain(lab);
    text->Draw(plain.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }
  const TSize bare = text->Size();
  text->SetGapX(1.0f);  // kept while the shadow is off
  text->SetGapY(0.8f);
  text->SetShadow(true);
  TLabelCanvas canvas(lab);
  text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  // The shadow gap of 1.0 mm (100) and 0.8 mm (80) adds to the size exactly once.
  EXPECT_EQ(text->Size().cx, bare.cx + 100);
  EXPECT_EQ(text->Size().cy, bare.cy + 80);
  const QImage& image = canvas.Image();
  canvas.Save(QStringLiteral("text_shadow"));
  const QRect dark = BoxOf(image, IsDark);
  const QRect grey = BoxOf(image, IsGrey);
  ASSERT_FALSE(grey.isEmpty());
  // The grey shadow's far edges lie one gap beyond the dark text, within 2 pixels.
  EXPECT_NEAR(grey.right() - dark.right(), Px(100), 2);
  EXPECT_NEAR(grey.bottom() - dark.bottom(), Px(80), 2);
}

// Opaque text fills its cells with the back colour; a shadow stays visible on it.
TEST_F(TextDrawingTest, OpaqueAndTransparentBackgrounds) {
  const QRgb yellow = qRgb(255, 255, 0);
  for (const bool shadow : {false, true}) {
    TMVText* text = NewText(QStringLiteral("Opaque"), {500, 500});
    text->SetTransparent(false);
    text->SetBackColor(0x00FFFF);
    text->SetShadow(shadow);
    TLabelCanvas canvas(lab);
    text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    const QImage& image = canvas.Image();
    canvas.Save(QStringLiteral("text_opaque_%1").arg(shadow ? "shadow" : "plain"));
    const TSize size = text->Size();
    // Just inside the top-left and the bottom-right of the box: background, not glyphs.
    EXPECT_TRUE(PixelIs(image, Px(500) + 1, Px(500) + 1, yellow)) << shadow;
    EXPECT_TRUE(PixelIs(image, Px(500 + size.cx) - 2, Px(500 + size.cy) - 2, yellow)) << shadow;
    // Just outside the box's right edge the page stays white: the fill covers only the element's
    // cells.
    EXPECT_TRUE(PixelIs(image, Px(500 + size.cx) + 3, Px(500) + 3, qRgb(255, 255, 255))) << shadow;
    if (shadow) {
      // With a shadow, the grey still covers more than half the width on top of the yellow.
      EXPECT_GT(BoxOf(image, IsGrey).width(), Px(size.cx) / 2);
    }
    lab.RemoveElement(text, false);
  }
  TMVText* clear = NewText(QStringLiteral("Clear"), {500, 500});
  TLabelCanvas canvas(lab);
  clear->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  // A transparent text leaves the corner inside its box white.
  EXPECT_TRUE(PixelIs(canvas.Image(), Px(500) + 1, Px(500) + 1, qRgb(255, 255, 255)));
}

TEST_F(TextDrawingTest, SeparationWidensEveryCharacterAndReadsInMillimetres) {
  // The label is in inches, yet separation is still read and set in millimetres.
  lab.SetUnits(TMVUnits::unINCH);
  TMVText* text = NewText(QStringLiteral("abcde"), {500, 500});
  TLabelCanvas canvas(lab);
  text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  const int32_t bare = text->Size().cx;
  text->SetSeparation(0.5f);
  // 0.5 mm is stored as 50 units.
  EXPECT_EQ(text->TextD(), 50);
  EXPECT_FLOAT_EQ(text->Separation(), 0.5f);
  text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  // Each of the five characters widens by 50 units; the tolerance of 5 allows for rounding.
  EXPECT_NEAR(text->Size().cx, bare + 5 * 50, 5);
  canvas.Save(QStringLiteral("text_separation"));
}

TEST_F(TextDrawingTest, EditorMarksTheAnchorAndStoresThePixelBox) {
  struct TMarkingEditor : TFakeEditor {
    bool ShowMarks() const override { return true; }
    TColor MarkColor() const override { return clRed; }
  } editor;
  lab.SetEditor(&editor);
  TMVText* text = NewText(QStringLiteral("Mark"), {2000, 2000});
  text->SetTextAlign(TTextAlign::taCeCe);
  TLabelCanvas canvas(lab);
  text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  const TRect f = text->Frame();
  // Border is the frame with each coordinate divided by 100 in integer arithmetic.
  EXPECT_EQ(text->Border(), (TRect{f.Left / 100, f.Top / 100, f.Right / 100, f.Bottom / 100}));
  const QImage& image = canvas.Image();
  // The cross reaches 0.5 mm each way from the anchor.
  EXPECT_TRUE(PixelIs(image, Px(2000 - 45), Px(2000), qRgb(255, 0, 0), 60));
  EXPECT_TRUE(PixelIs(image, Px(2000), Px(2000 + 45), qRgb(255, 0, 0), 60));
  EXPECT_FALSE(PixelIs(image, Px(2000 - 60), Px(2000), qRgb(255, 0, 0), 60));
  lab.SetEditor(nullptr);
}

// Letters this large go to the surface as outlines; they look and measure the same.
TEST_F(TextDrawingTest, VeryLargeTextKeepsItsShape) {
  // 200 x 100 mm gives room for the 40 mm and 80 mm letters.
  lab.Measure().SetRaw(20000, 10000);
  for (const int32_t height : {4000, 8000}) {
    TMVText* text = NewText(QStringLiteral("Hg"), {500, 500});
    text->SetFontHeightRaw(height);
    text->SetTransparent(false);
    text->SetBackColor(0x00FFFF);
    TLabelCanvas canvas(lab);
    text->Draw(canvas.Surface(), {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    const QImage& image = canvas.Image();
    canvas.Save(QStringLiteral("text_height_%1").arg(height));
    const QRect dark = BoxOf(image, IsDark);
    const QRect cells = QRect(QPoint(Px(500), Px(500)), QPoint(Px(500 + text->Size().cx), Px(500 + text->Size().cy)));
    // The glyphs must stay within their cells, allowing two pixels of slack, and cover at least
    // three quarters of each side.
    EXPECT_TRUE(cells.adjusted(-2, -2, 2, 2).contains(dark)) << height;
    EXPECT_GT(dark.height(), cells.height() * 3 / 4) << height;  // from the top of H to the tail of g
    EXPECT_GT(dark.width(), cells.width() * 3 / 4) << height;
    lab.RemoveElement(text, false);
  }
}
