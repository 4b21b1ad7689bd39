// Opening the print preview of a 10 000-record job, one label a sheet so
// that the job has 10 000 pages: the time until the first page is painted,
// and the time from there until page 5 000 is painted (a page no walk has
// reached: the job is positioned at it by record arithmetic).
//
//   bench_preview --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "barcodes/barcode_kinds.h"
#include "elements/element_kinds.h"
#include "example_labels.h"
#include "label_builder.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "platform/language_file.h"
#include "print/preview_pages.h"
#include "print/print_job.h"
#include "print/ui/paper_box.h"
#include "print/ui/preview_window.h"

namespace {
constexpr int kRecords = 10'000;
constexpr int kFarPage = 5'000;

// Nobody to ask: the benchmark label has no question texts.
class TSilentFrontEnd : public TMVFrontEnd {
 public:
  void ShowMessage(const QString&) override {}
  void ShowError(const QString&) override {}
  TMVAnswer Ask(const QString&, TMVQuestion) override { return TMVAnswer::anNo; }
  std::optional<QString> AnswerQuestion(const QString&, const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  QString ChooseFile(TMVFileChoice, const QString&, const QString&) override { return {}; }
};

struct TBenchLabel {
  TBenchLabel() {
    Data.FillProducts(kRecords);
    Data.Bind(Lab);
    MakeBenchLabel(Lab);
    Lab.Measure().SetCountsRaw(1, 1);
  }
  TExampleData Data;
  TMVCustomLab Lab;
};

TBenchLabel& Bench() {
  static TBenchLabel bench;
  return bench;
}

// A preview as the Preview command opens it, its first page painted.
struct TOpenPreview {
  explicit TOpenPreview(TMVCustomLab& lab) : Job(lab), Pages(Job) {
    Pages.Render(nullptr);
    Window = std::make_unique<TMvPrw>(Pages, Languages, Front);
    Window->resize(900, 700);
    Window->show();
    Shown = Window->PaperBox()->grab().toImage();
  }
  ~TOpenPreview() {
    Window.reset();
    Pages.Close();
  }
  TMVPrintJob Job;
  TMVPreviewPages Pages;
  TMVLanguages Languages;
  TSilentFrontEnd Front;
  std::unique_ptr<TMvPrw> Window;
  QImage Shown;
};

void BM_PreviewFirstPage(benchmark::State& state) {
  TBenchLabel& bench = Bench();
  for (auto _ : state) {
    TOpenPreview preview(bench.Lab);
    benchmark::DoNotOptimize(preview.Shown);
    state.PauseTiming();
    if (preview.Pages.TotalPages() != kRecords) state.SkipWithError("the job does not have a page per record");
    state.ResumeTiming();
  }
}

void BM_PreviewPage5000(benchmark::State& state) {
  TBenchLabel& bench = Bench();
  for (auto _ : state) {
    state.PauseTiming();
    auto preview = std::make_unique<TOpenPreview>(bench.Lab);
    state.ResumeTiming();
    preview->Window->GoToPage(kFarPage);
    const QImage shown = preview->Window->PaperBox()->grab().toImage();
    benchmark::DoNotOptimize(shown);
    state.PauseTiming();
    if (preview->Window->PageIdx() != kFarPage) state.SkipWithError("page 5000 not shown");
    preview.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PreviewPage5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterElementKinds();
  RegisterBarcodeKinds();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
