#include "surface/display_list.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
// A label-like scene in 1/100 mm that asks the surface what a label asks
// while it draws (text sizes, mapping, clipping) and logs the answers, with
// a checkpoint before each of its two halves.
void DrawScene(TMVSurface& s, QStringList& answers, const std::function<void()>& checkpoint) {
  s.SetMapping({0, 0}, {6000, 3000}, {0, 0}, {300, 150});
  checkpoint();
  TMVFont font;
  font.Name = QStringLiteral("DejaVu Sans");
  font.Height = 500;
  s.SetFont(font);
  s.SetTextCharacterExtra(20);
  const QString text = QStringLiteral("Two words");
  const auto log = [&](TSize size) { answers << QStringLiteral("%1x%2").arg(size.cx).arg(size.cy); };
  log(s.TextExtent(text));
  s.SetTextJustification(600, 1);
  log(s.TextExtent(text));
  s.SetBrush({RGBColor(255, 255, 0), TBrushStyle::bsSolid});
  s.TextOut(100, 100, text);
  // The justification is used up by the output.
  log(s.TextExtent(text));
  answers << QString::number(s.TextMetrics().Ascent) << QString::number(s.LPtoDP({3000, 1500}).x);
  s.Save();
  s.SelectClipRegion(TMVRegion::Elliptic({3000, 500, 5500, 2500}));
  s.SetBrush({RGBColor(0, 128, 0), TBrushStyle::bsSolid});
  s.FillRect({3000, 1500, 5500, 2500});
  answers << QString::number(s.ClipRegion().has_value());
  s.Restore();
  answers << QString::number(s.ClipRegion().has_value()) << QString::number(s.Brush().Color);
  checkpoint();
  s.FillGradient({200, 2000, 2800, 2900}, TGradientKind::gkAcross, clRed, clWhite, 0);
  s.SetPen({RGBColor(0, 0, 255), 60});
  const TPoint points[] = {{3000, 200}, {5800, 200}, {4400, 1200}};
  s.Polygon(points);
  s.BeginPath();
  s.MoveTo(200, 1500);
  s.LineTo(2800, 1900);
  s.EndPath();
  s.StrokePath();
  s.SetBrush({clBlack, TBrushStyle::bsSolid});
  const TRect modules[] = {{1000, 2850, 1100, 2950}, {1300, 2850, 1400, 2950}};
  s.FillRects(modules);
}
}  // namespace

TEST(DisplayList, AnswersAndDrawsAsTheSurfaceItIsReplayedOn) {
  QImage direct = BlankImage(300, 150, 72);
  QStringList directAnswers;
  {
    TMVPainterSurface s(&direct);
    DrawScene(s, directAnswers, [] {});
  }
  TMVDisplayList list(72, 72, {300, 150});
  QStringList listAnswers;
  DrawScene(list, listAnswers, [&] { list.Checkpoint(); });
  EXPECT_EQ(listAnswers, directAnswers);
  // The justification changed the extent, and the output used it up.
  ASSERT_EQ(directAnswers.size(), 8);
  EXPECT_NE(directAnswers[1], directAnswers[0]);
  EXPECT_EQ(directAnswers[2], directAnswers[0]);

  QImage replayed = BlankImage(300, 150, 72);
  {
    TMVPainterSurface s(&replayed);
    EXPECT_TRUE(list.Replay(s, [] { return false; }));
  }
  EXPECT_TRUE(replayed == direct);

  // Stopped at the second checkpoint: only the first half is drawn.
  QImage half = BlankImage(300, 150, 72);
  int asked = 0;
  {
    TMVPainterSurface s(&half);
    EXPECT_FALSE(list.Replay(s, [&] { return ++asked == 2; }));
  }
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(PixelIs(half, 200, 100, 0x008000));
  EXPECT_TRUE(PixelIs(half, 10, 130, 0xFFFFFF));
  EXPECT_FALSE(PixelIs(direct, 10, 130, 0xFFFFFF));
}
