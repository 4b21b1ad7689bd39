// Data Matrix encoding throughput beside libzint on the same inputs: a
// label-sized text and about 1000 bytes of mixed text.

#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

#include "barcodes/encoders/datamatrix/datamatrix_encoder.h"

namespace {
// A `which` of 0 gives the short text and any other value the long one. The long text is built
// once, on first use, by appending record-like pieces until it holds at least 1000 characters. The
// first piece names item 10000, the next item 10037. It is then cut to exactly 1000.
const std::string& Input(int which) {
  static const std::string shortText = "Lot 42-A exp. 2025-12-31 #0815";
  static const std::string longText = [] {
    std::string s;
    for (int i = 0; s.size() < 1000; ++i)
      s += "Item " + std::to_string(10000 + i * 37) + "; Widget, blue; 12.50 EUR; batch 2025/07; ";
    s.resize(1000);
    return s;
  }();
  return which == 0 ? shortText : longText;
}

// This runs after the loop, when iterations() is final. The bytes are iterations times input size:
// 500 iterations over the long text report 500 000 bytes.
void SetLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "30 chars" : "1000 bytes");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Input(static_cast<int>(state.range(0))).size()));
}

void BM_Marvik(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TECC200Matrix m = EncodeDataMatrix(text);
    // Passing the cell data keeps the encoding from being optimised away.
    benchmark::DoNotOptimize(m.Cells.data());
  }
  SetLabel(state);
}
BENCHMARK(BM_Marvik)->Arg(0)->Arg(1);

void BM_Zint(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  // One symbol is reused for every iteration. Clearing it and setting the options inside the loop
  // gives each pass the same work as a fresh encode.
  zint_symbol* symbol = ZBarcode_Create();
  for (auto _ : state) {
    ZBarcode_Clear(symbol);
    symbol->symbology = BARCODE_DATAMATRIX;
    symbol->input_mode = DATA_MODE;
    symbol->option_3 = DM_SQUARE;
    const int error =
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // Only results at or above ZINT_ERROR stop the run; lower codes are warnings.
    if (error >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
    benchmark::DoNotOptimize(symbol->encoded_data);
  }
  ZBarcode_Delete(symbol);
  SetLabel(state);
}
BENCHMARK(BM_Zint)->Arg(0)->Arg(1);
}  // namespace

BENCHMARK_MAIN();
