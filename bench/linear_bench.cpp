// Symbols per second of the linear encoder: validation, check characters
// and pattern, as the barcode element runs them at every drawing.

#include <benchmark/benchmark.h>

#include <string>

#include "barcodes/encoders/linear/linear_encoder.h"

namespace {

// The Name becomes the benchmark's suffix, and Checksum is passed straight to EncodeBarcode as its
// third argument.
struct TBenchCase {
  const char* Name;
  TMVBar CodeType;
  std::string_view Text;
  bool Checksum;
};

// Typical label contents: product numbers, order and parcel references.
constexpr TBenchCase kCases[] = {
    {"EAN13", TMVBar::EAN13, "590123412345", true},
    {"EAN8", TMVBar::EAN8, "9638507", true},
    {"UPCA", TMVBar::UPCA, "03600029145", true},
    {"UPCE0", TMVBar::UPCE0, "0425261", true},
    {"CODE39", TMVBar::CODE39, "ORDER-2024-00815", true},
    {"CODE39EX", TMVBar::CODE39EX, "Order 2024/00815", true},
    {"CODE93", TMVBar::CODE93, "ORDER-2024-00815", false},
    {"CODE93EX", TMVBar::CODE93EX, "Order 2024/00815", false},
    {"CODABAR", TMVBar::CODABAR, "31117013206375", false},
    {"EAN128A", TMVBar::EAN128A, "0109501101530003", false},
    {"EAN128B", TMVBar::EAN128B, "0109501101530003", false},
    {"EAN128C", TMVBar::EAN128C, "0109501101530003", false},
    {"CODE128A", TMVBar::CODE128A, "PARCEL 000815", false},
    {"CODE128B", TMVBar::CODE128B, "Parcel 000815", false},
    {"CODE128C", TMVBar::CODE128C, "20240081512345", false},
    {"INTER_25", TMVBar::INTER_25, "1234567890123", true},
    {"INDUS_25", TMVBar::INDUS_25, "1234567890123", true},
    {"MATRIX_25", TMVBar::MATRIX_25, "1234567890123", true},
    {"CODE11", TMVBar::CODE11, "0123-456789", true},
    {"MSI", TMVBar::MSI, "1234567", true},
    {"POSTNET", TMVBar::POSTNET, "555551237", false},
};

// A case is copied in at registration. Each iteration encodes the same text again, with
// validation, check characters and pattern, so items per second counts symbols per second.
void BM_EncodeBarcode(benchmark::State& state, const TBenchCase& c) {
  for (auto _ : state) {
    TBarEncoding e = EncodeBarcode(c.Text, c.CodeType, c.Checksum, true);
    // Without this, the unused encoding could be removed and the loop would time nothing.
    benchmark::DoNotOptimize(e);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  // The table cannot be looped over with the BENCHMARK macros, so each case is registered here,
  // before Initialize, under a name such as "BM_EncodeBarcode/EAN13". Adding a row to kCases is
  // enough to add a benchmark.
  for (const TBenchCase& c : kCases)
    benchmark::RegisterBenchmark((std::string("BM_EncodeBarcode/") + c.Name).c_str(), BM_EncodeBarcode, c);
  benchmark::Initialize(&argc, argv);
  // Initialize removes the flags it knows from argv. Anything left over is reported and ends the
  // program with status 1, rather than being silently ignored.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
