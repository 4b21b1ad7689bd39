// QR Code encoding throughput against libzint on the same texts, both
// stopping at the module matrix.

#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>

#include "barcodes/encoders/qr/qr_encoder.h"

namespace {

// About 30 characters of mixed case (byte mode), as on a product label.
const std::string kShort = "Lot 2024-06 Batch A17 Exp 2026";

std::string LongText() {
  const std::string line = "Ingredients: water, sugar (12%), citric acid; best before 06/2026. ";
  std::string text;
  while (text.size() < 1000) text += line;
  text.resize(1000);
  return text;
}
const std::string kLong = LongText();

void BM_Marvik(benchmark::State& state, const std::string& text) {
  const std::u16string wide(text.begin(), text.end());
  qr::TEncoder encoder;
  qr::TQRCode code;
  for (auto _ : state) {
    encoder.Encode(wide, qr::TQRCodeEncoding::Automatic, code);
    benchmark::DoNotOptimize(code.Matrix.Row(0));
  }
  state.counters["version"] = code.Version;
}

void BM_Zint(benchmark::State& state, const std::string& text) {
  zint_symbol* symbol = ZBarcode_Create();
  for (auto _ : state) {
    ZBarcode_Clear(symbol);
    symbol->symbology = BARCODE_QRCODE;
    symbol->option_1 = 1;  // level L, as the program writes
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) >=
        ZINT_ERROR) {
      state.SkipWithError(symbol->errtxt);
      break;
    }
    benchmark::DoNotOptimize(symbol->encoded_data);
  }
  state.counters["version"] = static_cast<double>((symbol->width - 17) / 4);
  ZBarcode_Delete(symbol);
}

BENCHMARK_CAPTURE(BM_Marvik, short_30, kShort);
BENCHMARK_CAPTURE(BM_Zint, short_30, kShort);
BENCHMARK_CAPTURE(BM_Marvik, long_1000, kLong);
BENCHMARK_CAPTURE(BM_Zint, long_1000, kLong);

}  // namespace

BENCHMARK_MAIN();
