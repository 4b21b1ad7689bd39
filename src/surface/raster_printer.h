#pragma once

// A printer that renders every page into an image at a chosen resolution and
// saves it as "page-0001.png", "page-0002.png", ... in a folder. Only one
// page is held in memory at a time.

#include <QImage>
#include <QPageLayout>
#include <memory>

#include "surface/layout_printer.h"

class TMVPainterSurface;

// A white page of pixels at dpi; raises EPrinterError naming the size when
// it is too large to hold in memory.
QImage WhitePage(QSize pixels, int dpi);

class TMVRasterPrinter final : public TMVLayoutPrinter {
 public:
  TMVRasterPrinter(const QString& folder, int dpi);
  ~TMVRasterPrinter() override;

  QStringList Printers() const override { return {QStringLiteral("PNG")}; }
  int PrinterIndex() const override { return 0; }
  void SetPrinterIndex(int index) override;

  TMVSurface& BeginDoc(const QString& title) override;
  TMVSurface& NewPage() override;
  void EndDoc() override;
  void Abort() override;

  // The file of a page (from 1).
  QString PageFile(int page) const;
  int PagesWritten() const { return FPagesWritten; }

 protected:
  int Resolution() const override { return FDpi; }
  QPageLayout Layout() const override { return FLayout; }
  void ApplyLayout(const QPageLayout& layout) override { FLayout = layout; }

 private:
  TMVSurface& StartPage();
  void SavePage();

  QString FFolder;
  int FDpi;
  QPageLayout FLayout;
  QImage FPage;
  std::unique_ptr<TMVPainterSurface> FSurface;
  int FPagesWritten = 0;
};
