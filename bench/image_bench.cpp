// Drawing a large picture (8000 x 8000 pixels) turned and in grey on a
// 300 dpi label: the time of a draw that rebuilds the working bitmap, of one
// that reuses it, and the memory the process holds at its peak.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "elements/element_kinds.h"
#include "elements/image/image.h"
#include "model/custom_lab.h"
#include "surface/painter_surface.h"

namespace {
constexpr int kSide = 8000;

// A line of /proc/self/status ("VmHWM" the peak, "VmRSS" the present
// resident memory), in MiB.
double StatusMiB(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').front().toDouble() / 1024.0;
  return 0;
}

// Starts a new peak from the present resident memory.
void ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// A picture of kSide x kSide pixels saved once as PNG.
const QString& LargePicture() {
  static QTemporaryDir dir;
  static const QString file = [] {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < kSide; ++x) line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    const QString path = dir.filePath(QStringLiteral("large.png"));
    image.save(path, "PNG", 100);
    return path;
  }();
  return file;
}

void DrawLarge(benchmark::State& state, bool rebuild) {
  RegisterElementKinds();
  const QString& file = LargePicture();
  ResetPeak();
  const double before = StatusMiB("VmRSS");
  TMVCustomLab lab;
  TMVImage* image = lab.Create<TMVImage>();
  image->SetFileImage(file);
  image->SetFromRect({0, 0}, {6000, 6000}, false);
  image->SetGrayScale(true);
  image->SetAngle(90);
  QImage page(709, 709, QImage::Format_RGB32);  // 60 mm at 300 dpi
  for (auto _ : state) {
    if (rebuild) image->Rotated();  // what turning the label does
    page.fill(Qt::white);
    TMVPainterSurface surface(&page);
    surface.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {300, 300});
    image->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
  }
  const double picture = static_cast<double>(image->Picture().Raster().sizeInBytes()) / (1 << 20);
  // The picture itself and one working bitmap of the same size make 2.
  state.counters["picture_MiB"] = picture;
  state.counters["peak_in_pictures"] = (StatusMiB("VmHWM") - before) / picture;
}

void BM_LargePictureRebuilt(benchmark::State& state) { DrawLarge(state, true); }
void BM_LargePictureReused(benchmark::State& state) { DrawLarge(state, false); }
BENCHMARK(BM_LargePictureRebuilt)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LargePictureReused)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
