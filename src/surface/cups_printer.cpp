#include "surface/cups_printer.h"

#include <QPrintEngine>
#include <QPrinterInfo>

#include "surface/painter_surface.h"

namespace {
// The print engine's key of extra CUPS job options (name, value, name, ...),
// which Qt reads when it hands the document over.
constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);
}  // namespace

TMVCupsPrinter::TMVCupsPrinter() {
  const QPrinterInfo current = QPrinterInfo::defaultPrinter();
  if (!current.isNull()) FPrinter.setPrinterName(current.printerName());
}

TMVCupsPrinter::~TMVCupsPrinter() = default;

QStringList TMVCupsPrinter::Printers() const { return QPrinterInfo::availablePrinterNames(); }

int TMVCupsPrinter::PrinterIndex() const {
  if (FPrinter.outputFormat() != QPrinter::NativeFormat) return -1;
  return static_cast<int>(Printers().indexOf(FPrinter.printerName()));
}

void TMVCupsPrinter::SetPrinterIndex(int index) {
  const QStringList names = Printers();
  if (index < 0 || index >= names.size()) throw EPrinterError(QStringLiteral("Printer index out of range"));
  FPrinter.setPrinterName(names[index]);
}

void TMVCupsPrinter::SetCopies(int copies) {
  TMVLayoutPrinter::SetCopies(copies);
  FPrinter.setCopyCount(copies);
}

bool TMVCupsPrinter::HasSettings() const { return PrinterIndex() >= 0 && FPrinter.isValid(); }

void TMVCupsPrinter::ApplyLayout(const QPageLayout& layout) {
  // Through the printer, so that its margins stay at least what it can print.
  FPrinter.setPageSize(layout.pageSize());
  FPrinter.setPageOrientation(layout.orientation());
}

TMVSurface& TMVCupsPrinter::BeginDoc(const QString& title) {
  if (PrinterIndex() < 0) throw EPrinterError(QStringLiteral("No printer selected"));
  FPrinter.setDocName(title);
  FPrinter.setCopyCount(Copies());
  FSurface = std::make_unique<TMVPainterSurface>(&FPrinter);
  if (!FSurface->Painter().isActive()) {
    FSurface.reset();
    throw EPrinterError(QStringLiteral("Cannot print on %1").arg(FPrinter.printerName()));
  }
  return *FSurface;
}

TMVSurface& TMVCupsPrinter::NewPage() {
  FPrinter.newPage();
  return *FSurface;
}

void TMVCupsPrinter::EndDoc() { FSurface.reset(); }

void TMVCupsPrinter::Abort() {
  // Qt's CUPS engine cannot abort: ending its painter hands the pages drawn
  // so far to the scheduler. A copy count of 0, which the scheduler refuses
  // ("Bad copies value"), makes it turn that half job away instead.
  if (!FPrinter.abort() && FSurface)
    FPrinter.printEngine()->setProperty(kCupsOptions, QStringList{QStringLiteral("copies"), QStringLiteral("0")});
  FSurface.reset();
}
