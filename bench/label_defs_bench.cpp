// Opening the sheet definitions dialog over the shipped "labels.dls": the
// file read, the tree of every sheet and the first sheet shown, until the
// dialog has painted once. Then one search over the whole list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "model/custom_lab.h"
#include "model/ui/label_defs.h"

namespace {
const QString kSheets = QStringLiteral(MARVIK_SHEETS "/labels.dls");

void BM_OpenLabelDefs(benchmark::State& state) {
  TMVCustomLab lab;
  lab.LabelDefs = kSheets;
  int count = 0;
  for (auto _ : state) {
    TFLabelDefs dialog(lab, QString());
    dialog.show();
    dialog.grab();
    count = dialog.Definitions().Count();
  }
  state.counters["sheets"] = count;
}
BENCHMARK(BM_OpenLabelDefs)->Unit(benchmark::kMillisecond);

void BM_SearchLabelDefs(benchmark::State& state) {
  TMVCustomLab lab;
  lab.LabelDefs = kSheets;
  TFLabelDefs dialog(lab, QString());
  for (auto _ : state) {
    dialog.Search()->setText(QStringLiteral("70 x 33,3"));
    dialog.Search()->clear();
  }
}
BENCHMARK(BM_SearchLabelDefs)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
