// Cost of the drawing operations every label repeats: text and bars on a
// 300 dpi page image.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "surface/painter_surface.h"

namespace {
QImage Page() {
  QImage image(2480, 3508, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void MapTo300Dpi(TMVSurface& s) { s.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {300, 300}); }

void BM_TextOut(benchmark::State& state) {
  QImage image = Page();
  TMVPainterSurface s(&image);
  MapTo300Dpi(s);
  TMVFont font;
  font.Height = 400;
  s.SetFont(font);
  s.SetBrush({clWhite, TBrushStyle::bsClear});
  for (auto _ : state) s.TextOut(1000, 1000, QStringLiteral("Product 0123456789"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextOut);

void BM_Bars(benchmark::State& state) {
  QImage image = Page();
  TMVPainterSurface s(&image);
  MapTo300Dpi(s);
  s.SetBrush({clBlack, TBrushStyle::bsSolid});
  for (auto _ : state)
    for (int i = 0; i < 60; ++i) s.FillRect({1000 + i * 66, 1000, 1000 + i * 66 + 33, 2500});
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_Bars);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
