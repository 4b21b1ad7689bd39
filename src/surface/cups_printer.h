#pragma once

// The printers of the CUPS scheduler, through QPrinter. Lives in its own
// library: QPrinter brings Qt's print support, which the core does without.

#include <QPrinter>

#include "surface/layout_printer.h"

class TMVPainterSurface;

class TMVCupsPrinter final : public TMVLayoutPrinter {
 public:
  // Starts with the scheduler's default printer, if there is one.
  TMVCupsPrinter();
  ~TMVCupsPrinter() override;

  QStringList Printers() const override;
  int PrinterIndex() const override;
  void SetPrinterIndex(int index) override;
  void SetCopies(int copies) override;
  // For the platform's print dialog, which chooses the printer on it.
  QPrinter& Device() { return FPrinter; }

  TMVSurface& BeginDoc(const QString& title) override;
  TMVSurface& NewPage() override;
  void EndDoc() override;
  void Abort() override;

 protected:
  int Resolution() const override { return FPrinter.resolution(); }
  QPageLayout Layout() const override { return FPrinter.pageLayout(); }
  void ApplyLayout(const QPageLayout& layout) override;
  bool HasSettings() const override;

 private:
  QPrinter FPrinter{QPrinter::HighResolution};
  std::unique_ptr<TMVPainterSurface> FSurface;
};
