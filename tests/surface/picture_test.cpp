#include <gtest/gtest.h>

#include "support/test_support.h"
#include "surface/painter_surface.h"
#include "surface/picture.h"

namespace {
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
  }
}
