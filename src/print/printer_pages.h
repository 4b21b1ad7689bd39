#pragma once

// Printer pages: the first page begins the document, every further page is a
// new page of it; the caller ends or aborts the document.

#include <QString>

#include "print/page_target.h"

class TMVPrinter;

class TMVPrinterPages final : public TMVPageTarget {
 public:
  // offset: the printer's unprintable left and top margins (1/100 mm).
  TMVPrinterPages(TMVPrinter& printer, const QString& title, TPoint offset);

  TMVSurface& BeginPage(int pageNo) override;
  void EndPage() override {}
  TPoint Offset() const override { return FOffset; }
  TMVDrawType DrawType() const override { return TMVDrawType::tdPrint; }
  bool ClipEachLabel() const override { return false; }

  bool Begun() const { return FBegun; }

 private:
  TMVPrinter& FPrinter;
  QString FTitle;
  TPoint FOffset;
  bool FBegun = false;
};
