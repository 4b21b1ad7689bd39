// Frames of the design editor on a label of 300 mixed elements: after a
// selection change only the selection layer is recorded again, after an
// element change the elements layer; a mouse drag of ten selected elements
// and a rubber band over the whole label, driven as the canvas drives them.
// Reported in milliseconds per frame, at 100 % and 400 %.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cmath>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "elements/element_kinds.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
TMVElement* Add(TMVCustomLab& lab, TMVEle kind, std::initializer_list<std::pair<const char*, QVariant>> values) {
  TMVElement* e = lab.CreateElement(kind);
  for (const auto& [name, value] : values) SetPropValue(*e, QLatin1String(name), value);
  return e;
}

// A 100 x 70 mm label with texts, rectangles, ellipses, lines and
// paragraphs spread over it.
void Fill(TMVCustomLab& lab) {
  lab.Measure().SetWidth(100);
  lab.Measure().SetHeight(70);
  for (int i = 0; i < 300; ++i) {
    const double x = std::fmod(i * 7.37, 80.0);
    const double y = std::fmod(i * 3.91, 60.0);
    switch (i % 5) {
      case 0:
        Add(lab, TMVEle::deText,
            {{"Text", QStringLiteral("Item %1").arg(i)},
             {"X1", x},
             {"Y1", y},
             {"FontHeight", 3},
             {"Angle", (i % 4) * 90},
             {"Data", i % 2 == 0}});
        break;
      case 1:
        Add(lab, TMVEle::deRect,
            {{"X1", x}, {"Y1", y}, {"X2", x + 15}, {"Y2", y + 8}, {"Transparent", false}, {"BackColor", 0x40C0FF + i}});
        break;
      case 2:
        Add(lab, TMVEle::deRect, {{"X1", x}, {"Y1", y}, {"X2", x + 12}, {"Y2", y + 9}, {"Ellipse", true}});
        break;
      case 3: {
        TMVElement* line = lab.CreateElement(TMVEle::deLine);
        line->SetPoint1(static_cast<int32_t>(x * 100), static_cast<int32_t>(y * 100));
        line->SetPoint2(static_cast<int32_t>(x * 100) + 2000, static_cast<int32_t>(y * 100));
        break;
      }
      default:
        Add(lab, TMVEle::deParagraph,
            {{"X1", x},
             {"Y1", y},
             {"X2", x + 20},
             {"Y2", y + 8},
             {"FontHeight", 2},
             {"Text", QStringLiteral("A paragraph of a few words that wraps")}});
        break;
    }
  }
  lab.SetModified(false);
}

struct TEditorOnScreen {
  explicit TEditorOnScreen(TMVZoom zoom) {
    Fill(Lab);
    Editor.resize(1400, 1000);
    Editor.SetScreenResolution(96, 96);
    Editor.SetMarvik(&Lab);
    Editor.SetZoom(zoom);
    Editor.SetSelect(Lab.GetElement(1));
    Frame();
  }
  ~TEditorOnScreen() { Editor.ForgetMarvik(); }
  // One frame as the canvas paints it: the layers rebuilt, then painted to
  // the window.
  void Frame() {
    Editor.ComposeFrame();
    QPainter p(&Window);
    Editor.PaintFrame(p);
  }

  TMVCustomLab Lab;
  TMVEditor Editor;
  QImage Window{1400, 1000, QImage::Format_RGB32};
};

TMVZoom ZoomOf(const benchmark::State& state) { return state.range(0) == 400 ? TMVZoom::zm400 : TMVZoom::zm100; }

void Report(benchmark::State& state, const TMVLayerRecordings& before, const TMVLayerRecordings& after) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["elements_recorded"] = (after.Elements - before.Elements) / frames;
  state.counters["selection_recorded"] = (after.Selection - before.Selection) / frames;
}

// A selection drag: the selected element moves one step per frame.
void BM_SelectionDragFrame(benchmark::State& state) {
  TEditorOnScreen screen(ZoomOf(state));
  TMVElement* selected = screen.Editor.GetSelect();
  const TMVLayerRecordings before = screen.Editor.Recordings();
  int step = 0;
  for (auto _ : state) {
    const int32_t dx = (++step % 2 == 0) ? 10 : -10;
    selected->SetP1Raw(selected->P1() + TPoint{dx, 0});
    selected->SetP2Raw(selected->P2() + TPoint{dx, 0});
    screen.Lab.RequestRepaint(TMVRepaintKind::rkSelection, true, QString());
    screen.Frame();
  }
  Report(state, before, screen.Editor.Recordings());
}
BENCHMARK(BM_SelectionDragFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// An unselected element changes colour: the elements layer is recorded again.
void BM_ElementChangeFrame(benchmark::State& state) {
  TEditorOnScreen screen(ZoomOf(state));
  TMVElement* other = screen.Lab.GetElement(2);
  const TMVLayerRecordings before = screen.Editor.Recordings();
  int step = 0;
  for (auto _ : state) {
    other->SetColor((++step % 2 == 0) ? 0x0000FF : 0x00FF00);
    screen.Frame();
  }
  Report(state, before, screen.Editor.Recordings());
}
BENCHMARK(BM_ElementChangeFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

QPoint Centre(const TMVElement& e) {
  const TRect& b = e.Border();
  return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
}

// Ten selected elements dragged by the mouse: each frame is one mouse move.
void BM_MultiDragFrame(benchmark::State& state) {
  TEditorOnScreen screen(ZoomOf(state));
  TMVEditor& editor = screen.Editor;
  for (int i = 2; i <= 10; ++i) editor.AddToSelection(screen.Lab.GetElement(i * 29));
  screen.Frame();
  const QPoint from = Centre(*editor.GetSelect());
  editor.LabelMouseDown(Qt::LeftButton, Qt::NoModifier, from.x(), from.y());
  int step = 0;
  for (auto _ : state) {
    const int dx = (++step % 2 == 0) ? 12 : 24;
    editor.LabelMouseMove(from.x() + dx, from.y() + dx / 2);
    screen.Frame();
  }
  editor.LabelMouseUp(Qt::LeftButton, from.x(), from.y());
  state.counters["selected"] = editor.GetSelectedCount();
}
BENCHMARK(BM_MultiDragFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// A rubber band drawn leftwards and upwards over all 300 elements: each frame
// is one mouse move that grows or shrinks the band.
void BM_RubberBandFrame(benchmark::State& state) {
  TEditorOnScreen screen(ZoomOf(state));
  TMVEditor& editor = screen.Editor;
  const TSize canvas = editor.CanvasSize();
  editor.ClearSelection();
  editor.LabelMouseDown(Qt::LeftButton, Qt::NoModifier, canvas.cx - 2, canvas.cy - 2);
  int step = 0;
  for (auto _ : state) {
    const int d = (++step % 2 == 0) ? 1 : 3;
    editor.LabelMouseMove(d, d);
    screen.Frame();
  }
  editor.LabelMouseUp(Qt::LeftButton, 1, 1);
  state.counters["selected"] = editor.GetSelectedCount();
}
BENCHMARK(BM_RubberBandFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The frame that ends the band: all 300 elements become the selection.
void BM_RubberBandSelectAllFrame(benchmark::State& state) {
  TEditorOnScreen screen(ZoomOf(state));
  TMVEditor& editor = screen.Editor;
  const TSize canvas = editor.CanvasSize();
  for (auto _ : state) {
    state.PauseTiming();
    editor.ClearSelection();
    screen.Frame();
    editor.LabelMouseDown(Qt::LeftButton, Qt::NoModifier, canvas.cx - 2, canvas.cy - 2);
    editor.LabelMouseMove(1, 1);
    state.ResumeTiming();
    editor.LabelMouseUp(Qt::LeftButton, 1, 1);
    screen.Frame();
  }
  state.counters["selected"] = editor.GetSelectedCount();
}
BENCHMARK(BM_RubberBandSelectAllFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterElementKinds();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
