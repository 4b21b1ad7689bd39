// Print throughput on the sample products: every label shows two texts, a
// Code 128 and a QR Code bound to fields, printed to a PDF file and to
// 300 dpi PNG pages, and checked before printing at 300 dpi. labels/s is
// the items_per_second counter.
//
//   bench_print                               the Google Benchmark runs
//   bench_print --write-job DIR RECORDS       a data folder holding RECORDS
//                                             products and DIR/Labels/bench.eti,
//                                             for timing marvik-cli (print_bench.sh)
//   bench_print --write-sheet-job DIR RECORDS the same with DIR/Labels/sheet.eti:
//                                             3 x 7 labels on A4, each a bold
//                                             name, a Code 128 and a QR Code

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "barcodes/barcode_kinds.h"
#include "elements/element_kinds.h"
#include "example_labels.h"
#include "label_builder.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "print/preflight/preflight.h"
#include "print/print_job.h"
#include "surface/pdf_printer.h"
#include "surface/raster_printer.h"

namespace {
// 3 x 7 labels of 70 x 42.3 mm fill an A4 sheet.
void MakeSheetLabel(TMVCustomLab& lab) {
  SetSheet(lab, "Sheet 70 x 42.3", 70, 42.3, 3, 7, 0, 0.45, 0, 0);
  auto bind = [](TMVElement* element, const char* field) {
    SetProps(*element, {{"Data", true}, {"FieldName", field}});
  };
  bind(AddElement(lab, TMVEle::deText,
                  {{"X1", 3.0}, {"Y1", 3.0}, {"TextAlign", "taLeTo"}, {"FontHeight", 4.0}, {"Bold", true}}),
       "NAME");
  bind(AddElement(lab, TMVEle::deBar,
                  {{"X1", 3.0}, {"Y1", 12.0}, {"CodeType", "CODE128B"}, {"BarWidth", 0.2}, {"BHeight", 14.0}}),
       "CODE");
  bind(AddElement(lab, TMVEle::deQRCode, {{"X1", 48.0}, {"Y1", 12.0}, {"BarWidth", 0.7}, {"LeftMargin", 0.0}}), "NAME");
}

// The products table filled to a number of records and the label bound to it.
struct TBenchJob {
  explicit TBenchJob(int records, const QString& dataRoot = QString(), void (*make)(TMVCustomLab&) = MakeBenchLabel)
      : Data(dataRoot) {
    Data.FillProducts(records);
    Data.Bind(Lab);
    make(Lab);
  }
  TExampleData Data;
  TMVCustomLab Lab;
};

template <class TPrinter, class... TArgs>
void PrintJob(benchmark::State& state, TArgs... args) {
  const int records = static_cast<int>(state.range(0));
  TBenchJob bench(records);
  QTemporaryDir out;
  for (auto _ : state) {
    TPrinter printer(out.filePath(QStringLiteral("bench")), args...);
    TMVPrintJob job(bench.Lab);
    if (!job.Print(printer, -1, 1)) state.SkipWithError("cancelled");
  }
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_PrintPdf(benchmark::State& state) { PrintJob<TMVPdfPrinter>(state); }
void BM_PrintPng300(benchmark::State& state) { PrintJob<TMVRasterPrinter>(state, 300); }

// Every record holds a different code: each symbol is drawn and read back.
void BM_Preflight300(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  TBenchJob bench(records);
  for (auto _ : state) {
    TMVPrintJob job(bench.Lab);
    TMVPreflight preflight(job, 300);
    if (!preflight.Run()) state.SkipWithError("cancelled");
    if (!preflight.Problems().empty()) state.SkipWithError("the bench job should be clean");
  }
  state.SetItemsProcessed(state.iterations() * records);
}

BENCHMARK(BM_Preflight300)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PrintPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
// A 300 dpi page takes far longer to encode than to draw: fewer records.
BENCHMARK(BM_PrintPng300)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterElementKinds();
  RegisterBarcodeKinds();
  const bool sheetJob = argc == 4 && std::strcmp(argv[1], "--write-sheet-job") == 0;
  if (sheetJob || (argc == 4 && std::strcmp(argv[1], "--write-job") == 0)) {
    const QString root = QString::fromLocal8Bit(argv[2]);
    TBenchJob bench(std::atoi(argv[3]), root, sheetJob ? MakeSheetLabel : MakeBenchLabel);
    QDir().mkpath(root + QStringLiteral("/Labels"));
    bench.Lab.SaveLabel(root + (sheetJob ? QStringLiteral("/Labels/sheet.eti") : QStringLiteral("/Labels/bench.eti")));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
