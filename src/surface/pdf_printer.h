#pragma once

// A printer that writes the document to one PDF file ("-": standard
// output). The file appears only when the document ends; an aborted or
// failed document leaves any older file of that name untouched.

#include <QPageLayout>
#include <memory>

#include "surface/layout_printer.h"

class QPdfWriter;
class TMVAtomicFile;
class TMVPainterSurface;

class TMVPdfPrinter final : public TMVLayoutPrinter {
 public:
  explicit TMVPdfPrinter(const QString& fileName, int dpi = 1200);
  ~TMVPdfPrinter() override;

  QStringList Printers() const override { return {QStringLiteral("PDF")}; }
  int PrinterIndex() const override { return 0; }
  void SetPrinterIndex(int index) override;

  TMVSurface& BeginDoc(const QString& title) override;
  TMVSurface& NewPage() override;
  void EndDoc() override;
  void Abort() override;

 protected:
  int Resolution() const override { return FDpi; }
  QPageLayout Layout() const override { return FLayout; }
  void ApplyLayout(const QPageLayout& layout) override { FLayout = layout; }

 private:
  void Close();

  QString FFileName;
  int FDpi;
  QPageLayout FLayout;
  std::unique_ptr<TMVAtomicFile> FFile;
  std::unique_ptr<QPdfWriter> FWriter;
  std::unique_ptr<TMVPainterSurface> FSurface;
};
