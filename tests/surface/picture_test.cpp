#include "surface/picture.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
// Magenta and white squares, 4 by 2, of 16 pixels each: smooth scaling
// blurs only their edges.
QImage Checker() {
  static const QImage image = [] {
    QImage checker(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        checker.setPixel(x, y, (x / 16 + y / 16) % 2 ? qRgb(255, 255, 255) : qRgb(255, 0, 255));
    return checker;
  }();
  return image;
}

// A label-like scene in 1/100 mm on a 60 x 30 mm area.
void DrawScene(TMVSurface& s) {
  s.SetPen({clBlack, 50, TPenStyle::psInsideFrame});
  s.SetBrush({RGBColor(255, 255, 0), TBrushStyle::bsSolid});
  s.Rectangle({200, 200, 5800, 2800});
  s.SetBrush({clRed, TBrushStyle::bsSolid});
  s.Ellipse({500, 500, 2500, 2500});
  s.SetPen({RGBColor(0, 0, 255), 100});
  s.MoveTo(3000, 500);
  s.LineTo(5500, 2500);
  s.SelectClipRegion(TMVRegion::Elliptic({3000, 500, 5500, 2500}));
  s.SetBrush({RGBColor(0, 128, 0), TBrushStyle::bsSolid});
  s.FillRect({3000, 1500, 5500, 2500});
  // Pictures in a saved state under the clip, one with a transparent colour,
  // and drawing after them that still keeps the clip.
  s.Save();
  s.StretchDraw({2800, 300, 4200, 1400}, Checker());
  s.StretchDraw({4300, 300, 5700, 1400}, Checker(), clWhite);
  s.Restore();
  s.SetBrush({RGBColor(0, 0, 255), TBrushStyle::bsSolid});
  s.FillRect({2800, 1400, 5700, 1500});
  s.SelectClipRegion(std::nullopt);
  s.StretchDraw({200, 2850, 900, 2990}, Checker());
  // Modules of a symbol, filled together: one fill in a recording.
  s.SetBrush({clBlack, TBrushStyle::bsSolid});
  const TRect modules[] = {{1000, 2850, 1100, 2950}, {1100, 2850, 1200, 2900}, {1300, 2850, 1400, 2950}};
  s.FillRects(modules);
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += PixelIs(a, x, y, b.pixel(x, y), 40) ? 0 : 1;
  return n;
}
}  // namespace

TEST(Picture, ReplayedRecordingMatchesDirectDrawing) {
  TMVPicture picture(6000, 3000);
  {
    auto recorder = picture.Record();
    DrawScene(*recorder);
  }
  ASSERT_FALSE(picture.IsEmpty());

  // The target's resolution must not change the scale of the replay.
  for (const auto& [width, dpi] : {std::pair{300, 96}, std::pair{900, 300}, std::pair{300, 50}}) {
    const int height = width / 2;
    QImage direct = BlankImage(width, height, dpi);
    {
      TMVPainterSurface s(&direct);
      s.SetMapping({0, 0}, {6000, 3000}, {0, 0}, {width, height});
      DrawScene(s);
    }
    QImage replayed = BlankImage(width, height, dpi);
    {
      TMVPainterSurface s(&replayed);
      s.StretchDraw({0, 0, width, height}, picture);
    }
    SaveTestImage(direct, QStringLiteral("picture-direct-%1-%2").arg(width).arg(dpi));
    SaveTestImage(replayed, QStringLiteral("picture-replayed-%1-%2").arg(width).arg(dpi));
    // Edges may round differently by a pixel; the pictures must otherwise agree.
    EXPECT_LT(DifferingPixels(direct, replayed), width * height / 50) << "width " << width;
    EXPECT_TRUE(PixelIs(replayed, width * 1500 / 6000, height / 2, 0xFF0000));
    EXPECT_TRUE(PixelIs(replayed, width * 4250 / 6000, height * 2000 / 3000, 0x008000, 40));
    // Pictures land where they were drawn, clipped, with their transparent colour.
    const auto at = [&](int x, int y) { return QPoint(width * x / 6000, height * y / 3000); };
    for (const auto& [point, rgb] :
         {std::pair{at(3300, 1000), 0xFF00FF}, std::pair{at(2900, 400), 0xFFFF00}, std::pair{at(4400, 1000), 0xFFFF00},
          std::pair{at(4800, 1000), 0xFF00FF}, std::pair{at(1050, 2900), 0x000000}, std::pair{at(1250, 2900), 0xFFFFFF},
          std::pair{at(1350, 2900), 0x000000}})
      EXPECT_TRUE(PixelIs(replayed, point.x(), point.y(), rgb, 40))
          << "width " << width << " at " << point.x() << "," << point.y();
  }
}

TEST(Picture, APictureDrawnAgainAndAgainIsHeldOnceNotEncodedEachTime) {
  // Noise does not compress: one encoded copy alone would take 700 kB.
  QImage photo(500, 500, QImage::Format_RGB32);
  quint32 noise = 1;
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, noise = noise * 1664525u + 1013904223u);
  TMVPicture picture(6000, 3000);
  {
    auto recorder = picture.Record();
    for (int i = 0; i < 40; ++i) {
      recorder->Save();
      recorder->StretchDraw({i * 100, 0, i * 100 + 90, 90}, photo);
      recorder->StretchDraw({i * 100, 100, i * 100 + 90, 190}, photo, clWhite);
      recorder->Restore();
    }
  }
  EXPECT_LT(picture.RecordedBytes(), 100 * 1024);
  QImage replayed = BlankImage(600, 300, 96);
  TMVPainterSurface(&replayed).StretchDraw({0, 0, 600, 300}, picture);
  EXPECT_GT(InkIn(replayed, QRect(0, 0, 400, 19)), 400 * 15);
  EXPECT_GT(InkIn(replayed, QRect(0, 10, 400, 9)), 400 * 8);
}
