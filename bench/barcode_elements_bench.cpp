// Drawing the code elements on a 300 dpi page, as a print run does for every
// label: the symbols of fixed texts, and of data that changes from label to
// label, which is encoded again at each drawing.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "barcodes/barcode_element.h"
#include "barcodes/barcode_kinds.h"
#include "barcodes/datamatrix_element.h"
#include "barcodes/pdf417_element.h"
#include "barcodes/qr_element.h"
#include "model/custom_lab.h"
#include "surface/painter_surface.h"

namespace {
constexpr int kDpi = 300;

// A document whose record changes at every label.
class TCountingLab : public TMVCustomLab {
 public:
  QString FieldText(const QString&, const QString&, bool) const override {
    return QStringLiteral("LOT-%1-2026-06-30").arg(++FRecord, 6, 10, QLatin1Char('0'));
  }

 private:
  mutable int FRecord = 0;
};

template <class T>
void BM_Draw(benchmark::State& state, TMVFillType fill, void (*setUp)(T&)) {
  TCountingLab lab;
  T* element = lab.Create<T>();
  element->SetP1Raw({200, 200});
  element->SetFieldName(QStringLiteral("LOT"));
  element->SetData(fill != TMVFillType::ftNone);
  setUp(*element);
  QImage page(6 * kDpi / 2, 3 * kDpi / 2, QImage::Format_ARGB32);
  TMVPainterSurface surface(&page);
  surface.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {kDpi, kDpi});
  for (auto _ : state) {
    element->Draw(surface, {0, 0}, TMVDrawType::tdPrint, fill);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void Code128(TMVBarCode& bar) {
  bar.SetCodeType(TMVBar::CODE128B);
  bar.SetBarCode(QStringLiteral("LOT-000001-2026-06-30"));
}
void QR(TMVQRCode& qr) { qr.SetCode(QStringLiteral("LOT-000001-2026-06-30")); }
void DM(TMVDataMatrix& dm) { dm.SetCode(QStringLiteral("LOT-000001-2026-06-30")); }
void Pdf(TMVPdf417& pdf) { pdf.SetCode(QStringLiteral("LOT-000001-2026-06-30")); }

BENCHMARK_CAPTURE(BM_Draw<TMVBarCode>, code128_fixed, TMVFillType::ftNone, Code128);
BENCHMARK_CAPTURE(BM_Draw<TMVBarCode>, code128_field, TMVFillType::ftField, Code128);
BENCHMARK_CAPTURE(BM_Draw<TMVQRCode>, qr_fixed, TMVFillType::ftNone, QR);
BENCHMARK_CAPTURE(BM_Draw<TMVQRCode>, qr_field, TMVFillType::ftField, QR);
BENCHMARK_CAPTURE(BM_Draw<TMVDataMatrix>, datamatrix_fixed, TMVFillType::ftNone, DM);
BENCHMARK_CAPTURE(BM_Draw<TMVDataMatrix>, datamatrix_field, TMVFillType::ftField, DM);
BENCHMARK_CAPTURE(BM_Draw<TMVPdf417>, pdf417_fixed, TMVFillType::ftNone, Pdf);
BENCHMARK_CAPTURE(BM_Draw<TMVPdf417>, pdf417_field, TMVFillType::ftField, Pdf);
}  // namespace

int main(int argc, char** argv) {
  // Fonts need an application; the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterBarcodeKinds();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
