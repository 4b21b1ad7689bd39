#pragma once

// A printer that renders every page into an image at a chosen resolution and
// saves it as "page-0001.png", "page-0002.png", ... in a folder, each page
// as many times as the copies. Only one page is held in memory at a time.
// A finished document leaves just its own pages of that name pattern: a
// symbolic link in a page's place is replaced, never written through, and
// older pages beyond the last are removed.

#include <QImage>
#include <QPageLayout>
#include <memory>

#include "surface/layout_printer.h"

class TMVPainterSurface;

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
  void RemoveStalePages() const;

  QString FFolder;
  int FDpi;
  QPageLayout FLayout;
  QImage FPage;
  std::unique_ptr<TMVPainterSurface> FSurface;
  int FPagesWritten = 0;
};
