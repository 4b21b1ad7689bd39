// PDF417 encoding throughput beside libzint on the same inputs: a short label
// text and about 1000 bytes of mixed text, digits and binary data.

#include <benchmark/benchmark.h>
#include <zint.h>

#include <random>
#include <string>

#include "barcodes/encoders/pdf417/pdf417_encoder.h"

namespace {

// A function-local static gives every run the same text and avoids depending on the order of
// static initialisation.
const std::string& ShortInput() {
  static const std::string text = "MARVIK label 0042, lot 7781-AB";
  return text;
}

const std::string& LongInput() {
  static const std::string text = [] {
    // The seed is fixed, so the long input and both encoders' timings can be compared across runs.
    std::mt19937 random(417);  // fixed start value: the same input every run
    std::string s;
    while (s.size() < 1000) {
      // Each piece is one of three kinds: a text fragment, a run of digits from three concatenated
      // 32-bit numbers, or binary bytes. This gives the encoder a mix of text, numeric and byte
      // stretches.
      switch (random() % 3) {
        case 0:
          s += "Item " + std::to_string(random() % 100000) + ": Widget, blue; ";
          break;
        case 1:
          s += std::to_string(random()) + std::to_string(random()) + std::to_string(random());
          break;
        default:
          // 128 plus a remainder below 128 gives byte values 128 to 255, all outside ASCII.
          for (int i = 0; i < 12; ++i) s += static_cast<char>(128 + random() % 128);
      }
    }
    s.resize(1000);
    return s;
  }();
  return text;
}

void Marvik(benchmark::State& state, const std::string& input) {
  for (auto _ : state) {
    TPdf417Symbol symbol = EncodePdf417(input);
    if (!symbol.Valid()) state.SkipWithError("not encoded");
    benchmark::DoNotOptimize(symbol);
  }
  // Bytes are iterations times input length, so the short and long cases report comparable
  // throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

void Zint(benchmark::State& state, const std::string& input) {
  zint_symbol* symbol = ZBarcode_Create();
  // Symbology and input mode are set once, before the loop.
  symbol->symbology = BARCODE_PDF417;
  symbol->input_mode = DATA_MODE;
  for (auto _ : state) {
    ZBarcode_Clear(symbol);
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) >=
        ZINT_ERROR)
      state.SkipWithError(symbol->errtxt);
    benchmark::DoNotOptimize(symbol->encoded_data);
  }
  ZBarcode_Delete(symbol);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

}  // namespace

// BENCHMARK_CAPTURE evaluates its argument at registration, before main, so the long input is
// built then and not inside any timed loop.
BENCHMARK_CAPTURE(Marvik, Short, ShortInput());
BENCHMARK_CAPTURE(Zint, Short, ShortInput());
BENCHMARK_CAPTURE(Marvik, Long, LongInput());
BENCHMARK_CAPTURE(Zint, Long, LongInput());
BENCHMARK_MAIN();
