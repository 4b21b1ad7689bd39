/*
 * Draws on a TMVPainterSurface over white images and checks single pixels or ink counts to fix how
 * the surface renders. The tests cover which edges a filled rectangle covers, the gradient kinds,
 * inside-frame pens, rotated and opaque text, text spacing, clipping, the mapping between logical
 * and device points, pies, paths, Bézier curves and a picture's transparent colour. Most tests
 * draw on a Page, which maps 1/100 mm to pixels at 600 dpi. Page::Done must be called before the
 * image is read, because it destroys the surface first and only then saves the picture.
 */
#include "surface/painter_surface.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/test_support.h"

namespace {
constexpr int kDpi = 600;
// Pixels per 1/100 mm at 600 dpi.
constexpr double kScale = kDpi / 2540.0;

// Truncates toward zero: 1000 logical units give 1000 * 600 / 2540 = 236.2, so pixel 236.
int Px(int logical) { return static_cast<int>(logical * kScale); }

// A surface on a white page of the given size in 1/100 mm at 600 dpi.
struct Page {
  QImage Image;
  std::unique_ptr<TMVPainterSurface> Surface;
  // Image is declared before Surface, so it is built first and destroyed last, and it outlives the
  // surface that paints on it.
  Page(int widthMM100, int heightMM100) : Image(BlankImage(Px(widthMM100), Px(heightMM100), kDpi)) {
    Surface = std::make_unique<TMVPainterSurface>(&Image);
    // 2540 logical units, one inch in 1/100 mm, map to 600 pixels on both axes.
    Surface->SetMapping({0, 0}, {2540, 2540}, {0, 0}, {kDpi, kDpi});
  }
  QImage& Done(const QString& name) {
    // Destroying the surface finishes its painting, so the saved and returned image holds every
    // stroke.
    Surface.reset();
    SaveTestImage(Image, name);
    return Image;
  }
};

// Plain 0xRRGGBB values; PixelIs compares red, green and blue only.
const QRgb kBlack = 0x000000;
const QRgb kWhite = 0xFFFFFF;
const QRgb kRed = 0xFF0000;
}  // namespace

TEST(PainterSurface, FilledRectangleExcludesRightAndBottomEdges) {
  // No mapping is set here, so logical units are pixels.
  QImage image = BlankImage(40, 40, 96);
  {
    TMVPainterSurface s(&image);
    s.SetBrush({clBlack, TBrushStyle::bsSolid});
    // {10, 10, 20, 20} fills pixels 10 to 19 on each axis, and row and column 20 stay white.
    s.FillRect({10, 10, 20, 20});
    s.SetPen({clBlack, 0});
    s.SetBrush({clRed, TBrushStyle::bsSolid});
    s.Rectangle({25, 25, 35, 35});
  }
  SaveTestImage(image, QStringLiteral("surface-fillrect"));
  EXPECT_TRUE(PixelIs(image, 10, 10, kBlack));
  EXPECT_TRUE(PixelIs(image, 19, 19, kBlack));
  EXPECT_TRUE(PixelIs(image, 20, 15, kWhite));
  EXPECT_TRUE(PixelIs(image, 15, 20, kWhite));
  // A thin outline lies on the last row and column inside the figure.
  EXPECT_TRUE(PixelIs(image, 34, 30, kBlack));
  EXPECT_TRUE(PixelIs(image, 30, 34, kBlack));
  EXPECT_TRUE(PixelIs(image, 35, 30, kWhite));
  // Inside the outline the red brush fills the figure.
  EXPECT_TRUE(PixelIs(image, 30, 30, kRed));
}

TEST(PainterSurface, GradientsRunFromEdgeToEdgeOrFromRimToCentre) {
  struct Case {
    int line;
    TGradientKind kind;
    int32_t innerRadius;
    // Points in 1/100 mm on the 20 x 20 mm square, with the colour there.
    std::vector<std::tuple<int, int, QRgb>> points;
  };
  // Points halfway along a gradient from red to black should be about 0x800000; the tolerance of
  // 24 allows for the gradient's steps.
  const Case cases[] = {
      {__LINE__, TGradientKind::gkDown, 0, {{1000, 10, kRed}, {1000, 1990, kBlack}, {10, 1000, 0x800000}}},
      {__LINE__, TGradientKind::gkAcross, 0, {{10, 1000, kRed}, {1990, 1000, kBlack}, {1000, 10, 0x800000}}},
      // Outside the circle the page stays as it was.
      {__LINE__, TGradientKind::gkInward, 0, {{1000, 1000, kBlack}, {1000, 15, kRed}, {100, 100, kWhite}}},
      {__LINE__, TGradientKind::gkInward, 500, {{1000, 1000, kBlack}, {1000, 1490, kBlack}, {1000, 15, kRed}}},
  };
  for (const Case& c : cases) {
    Page page(2000, 2000);
    page.Surface->FillGradient({0, 0, 2000, 2000}, c.kind, clRed, clBlack, c.innerRadius);
    const QImage& image = page.Done(QStringLiteral("surface-gradient-%1").arg(c.line));
    for (const auto& [x, y, rgb] : c.points)
      EXPECT_TRUE(PixelIs(image, Px(x), Px(y), rgb, 24))
          << "line " << c.line << " at " << x << "," << y << " got " << std::hex << image.pixel(Px(x), Px(y));
  }
}

TEST(PainterSurface, InsideFramePenKeepsTheStrokeInsideTheFigure) {
  Page page(4000, 4000);
  page.Surface->SetBrush({clWhite, TBrushStyle::bsClear});
  // 100 units is about 23.6 pixels; an inside-frame stroke runs from the outline inward, from 1000
  // to 1100 on the left edge.
  page.Surface->SetPen({clBlack, 100, TPenStyle::psInsideFrame});
  page.Surface->Rectangle({1000, 1000, 3000, 3000});
  page.Surface->SetPen({clBlack, 100, TPenStyle::psSolid});
  page.Surface->Ellipse({1500, 1500, 2500, 2500});
  const QImage& img = page.Done(QStringLiteral("surface-insideframe"));
  const int mid = Px(2000);
  // Pixels two away from each stroke edge: the left stroke spans 1000 to 1100 and the right one
  // 2900 to 3000, all within the rectangle.
  EXPECT_TRUE(PixelIs(img, Px(1000) - 2, Px(1200), kWhite));
  EXPECT_TRUE(PixelIs(img, Px(1000) + 2, Px(1200), kBlack));
  EXPECT_TRUE(PixelIs(img, Px(1100) - 2, Px(1200), kBlack));
  EXPECT_TRUE(PixelIs(img, Px(1100) + 2, Px(1200), kWhite));
  EXPECT_TRUE(PixelIs(img, Px(3000) + 2, Px(1200), kWhite));
  EXPECT_TRUE(PixelIs(img, Px(2900) + 2, Px(1200), kBlack));
  // A plain pen is centred on the outline, half of it outside.
  EXPECT_TRUE(PixelIs(img, Px(1500) - 5, mid, kBlack));
  EXPECT_TRUE(PixelIs(img, Px(1500) + 5, mid, kBlack));
}

TEST(PainterSurface, EscapementTurnsTextCounterClockwiseAboutItsTopLeft) {
  Page page(6000, 6000);
  page.Surface->SetBrush({clWhite, TBrushStyle::bsClear});
  TMVFont font;
  font.Height = 500;
  // 900 tenths of a degree is a quarter turn, so the text runs upward from its origin.
  font.Escapement = 900;
  page.Surface->SetFont(font);
  page.Surface->TextOut(3000, 3000, QStringLiteral("MARVIK"));
  const QImage& img = page.Done(QStringLiteral("surface-escapement"));
  // o is the text origin in pixels on both axes; the checks split the page into the regions around
  // it.
  const int o = Px(3000);
  EXPECT_GT(InkIn(img, QRect(o, 0, o, o)), 200);               // above and to the right
  EXPECT_EQ(InkIn(img, QRect(0, 0, o - 2, img.height())), 0);  // nothing left of the origin
  EXPECT_EQ(InkIn(img, QRect(0, o + 2, img.width(), o)), 0);   // nothing below it
}

TEST(PainterSurface, OpaqueTextFillsItsCellsWithTheBrushColour) {
  Page page(6000, 2000);
  TMVFont font;
  font.Height = 500;
  page.Surface->SetFont(font);
  const TSize extent = page.Surface->TextExtent(QStringLiteral("Wg"));
  // The extent's height matches the font height of 500 within 2 units.
  EXPECT_NEAR(extent.cy, 500, 2);
  page.Surface->SetBrush({clRed, TBrushStyle::bsSolid});
  page.Surface->TextOut(500, 500, QStringLiteral("Wg"));
  page.Surface->SetBrush({clRed, TBrushStyle::bsClear});
  page.Surface->TextOut(3500, 500, QStringLiteral("Wg"));
  const QImage& img = page.Done(QStringLiteral("surface-opaque-text"));
  // Cell corners carry no glyph ink: red when opaque, white when transparent.
  EXPECT_TRUE(PixelIs(img, Px(500) + 1, Px(500) + 1, kRed));
  // The cell's opposite corner: extent.cx to the right and 500 down from the origin.
  EXPECT_TRUE(PixelIs(img, Px(500 + extent.cx) - 2, Px(1000) - 2, kRed));
  EXPECT_TRUE(PixelIs(img, Px(3500) + 1, Px(500) + 1, kWhite));
  // Counts red pixels in the cell of the transparent text; a clear brush paints no background, so
  // none may be found.
  int red = 0;
  for (int y = Px(500); y < Px(1000); ++y)
    for (int x = Px(3500); x < Px(3500 + extent.cx); ++x) red += PixelIs(img, x, y, kRed) ? 1 : 0;
  EXPECT_EQ(red, 0);
}

TEST(PainterSurface, CharacterExtraAndJustificationWidenText) {
  QImage image = BlankImage(10, 10, 600);
  TMVPainterSurface s(&image);
  TMVFont font;
  font.Height = 500;
  s.SetFont(font);
  const QString text = QStringLiteral("a b c");
  const int plain = s.TextExtent(text).cx;
  s.SetTextCharacterExtra(20);
  // Each of the five characters gets 20 more units, adding 100 to the width.
  EXPECT_NEAR(s.TextExtent(text).cx, plain + 5 * 20, 2);
  s.SetTextCharacterExtra(0);
  // 300 units shared over the two spaces widen the text by 300 in total.
  s.SetTextJustification(300, 2);
  EXPECT_NEAR(s.TextExtent(text).cx, plain + 300, 2);
  s.TextOut(0, 0, text);  // justification applies to one output only
  // Exactly the plain width again, because the output used up the justification.
  EXPECT_EQ(s.TextExtent(text).cx, plain);
}

TEST(PainterSurface, EllipticClipKeepsInkInsideItsCircles) {
  Page page(6000, 3000);
  const TRect left{0, 0, 3000, 3000};
  const TRect right{3000, 0, 6000, 3000};
  // Two circles that touch at x = 3000 form one region.
  page.Surface->SelectClipRegion(TMVRegion::Elliptic(left).United(TMVRegion::Elliptic(right)));
  page.Surface->SetBrush({clBlack, TBrushStyle::bsSolid});
  page.Surface->FillRect({0, 0, 6000, 3000});
  page.Surface->SelectClipRegion(std::nullopt);
  const QImage& img = page.Done(QStringLiteral("surface-clip"));
  EXPECT_TRUE(PixelIs(img, Px(1500), Px(1500), kBlack));
  EXPECT_TRUE(PixelIs(img, Px(4500), Px(1500), kBlack));
  EXPECT_TRUE(PixelIs(img, Px(100), Px(100), kWhite));   // corner outside the first circle
  // At the top the circles are far apart, so the fill does not reach this point.
  EXPECT_TRUE(PixelIs(img, Px(3000), Px(150), kWhite));  // between the two circles at the top
  EXPECT_TRUE(PixelIs(img, Px(5900), Px(2900), kWhite));
}

TEST(PainterSurface, OffsetClipMovesTheRegion) {
  Page page(6000, 3000);
  page.Surface->SelectClipRegion(TMVRegion::Elliptic({0, 0, 3000, 3000}));
  // Moves the left circle 3000 units right, so only the right half can receive ink.
  page.Surface->OffsetClipRegion(3000, 0);
  page.Surface->SetBrush({clBlack, TBrushStyle::bsSolid});
  page.Surface->FillRect({0, 0, 6000, 3000});
  const QImage& img = page.Done(QStringLiteral("surface-clip-offset"));
  EXPECT_TRUE(PixelIs(img, Px(1500), Px(1500), kWhite));
  EXPECT_TRUE(PixelIs(img, Px(4500), Px(1500), kBlack));
}

TEST(PainterSurface, AnisotropicMappingConvertsLogicalToDevice) {
  QImage image = BlankImage(200, 100, 96);
  TMVPainterSurface s(&image);
  // x scales by 200 / 1000 and y by 100 / 1000 about the origins: (600, 1050) maps to (10 + 500 *
  // 0.2, 20 + 1000 * 0.1) = (110, 120).
  s.SetMapping({100, 50}, {1000, 1000}, {10, 20}, {200, 100});
  EXPECT_EQ(s.LPtoDP({100, 50}), (TPoint{10, 20}));
  EXPECT_EQ(s.LPtoDP({600, 1050}), (TPoint{110, 120}));
  EXPECT_EQ(s.DPtoLP({110, 120}), (TPoint{600, 1050}));
  // The resolution comes from the dots per metre that BlankImage set for 96 dpi.
  EXPECT_EQ(s.DpiX(), 96);
  EXPECT_EQ(s.DeviceSize(), (TSize{200, 100}));
}

TEST(PainterSurface, PiesArcsPathsAndBeziersDraw) {
  Page page(4000, 4000);
  auto& s = *page.Surface;
  // A clear pen, so the pie is only filled, without an outline.
  s.SetPen({clBlack, 0, TPenStyle::psClear});
  s.SetBrush({clRed, TBrushStyle::bsSolid});
  // Lower half disc: counter-clockwise from the left end to the right end.
  s.Pie({0, 0, 2000, 2000}, {0, 1000}, {2000, 1000});
  s.SetPen({clBlack, 50});
  s.SetBrush({clBlack, TBrushStyle::bsSolid});
  s.BeginPath();
  s.MoveTo(2200, 200);
  s.LineTo(3800, 200);
  s.LineTo(3000, 1800);
  s.EndPath();
  // The closed triangle is filled black: (3000, 600) lies inside it, (2300, 1500) outside.
  s.FillPath();
  // At its middle the cubic curve reaches x = 1000, y = 0.25 * 3800 + 0.75 * 2200 = 2600, which is
  // the apex checked below.
  const TPoint curve[] = {{200, 3800}, {200, 2200}, {1800, 2200}, {1800, 3800}};
  s.PolyBezier(curve);
  const QImage& img = page.Done(QStringLiteral("surface-shapes"));
  // (1000, 1500) is in the lower half disc that the pie filled; (1000, 500) is in the upper half,
  // left white.
  EXPECT_TRUE(PixelIs(img, Px(1000), Px(1500), kRed));
  EXPECT_TRUE(PixelIs(img, Px(1000), Px(500), kWhite));
  EXPECT_TRUE(PixelIs(img, Px(3000), Px(600), kBlack));
  EXPECT_TRUE(PixelIs(img, Px(2300), Px(1500), kWhite));
  EXPECT_GT(InkIn(img, QRect(Px(900), Px(2600), Px(200), Px(300))), 0);  // the curve's apex
}

TEST(PainterSurface, TransparentColourOfAPictureIsLeftUndrawn) {
  // A two-pixel picture stretched over 20 by 10 pixels, so each source pixel covers one half.
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0, 0, 255));
  picture.setPixel(1, 0, qRgb(0, 255, 0));
  QImage image = BlankImage(20, 10, 96);
  {
    TMVPainterSurface s(&image);
    // Blue is the transparent colour, so the left half keeps the white page.
    s.StretchDraw({0, 0, 20, 10}, picture, RGBColor(0, 0, 255));
  }
  EXPECT_TRUE(PixelIs(image, 2, 5, kWhite));
  EXPECT_TRUE(PixelIs(image, 17, 5, 0x00FF00, 40));
}
