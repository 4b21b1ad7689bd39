#pragma once

// Printer pages: the first page begins the document, every further page is a
// new page of it; the caller ends or aborts the document. A calibrated
// printer's pages are corrected as a whole, title and all.

#include <QString>
#include <optional>

#include "platform/printer_calibration.h"
#include "print/page_target.h"

class TMVPrinter;

class TMVPrinterPages final : public TMVPageTarget {
 public:
  // offset: the printer's unprintable left and top margins (1/100 mm).
  TMVPrinterPages(TMVPrinter& printer, const QString& title, TPoint offset,
                  std::optional<TMVCalibration> calibration = std::nullopt);

  TMVSurface& BeginPage(int pageNo) override;
  // BeginPage in two steps, for pages drawn elsewhere first: the printer's
  // next page as it comes, and the mapping every page gets at the printer's
  // resolution.
  TMVSurface& OpenPage();
  void MapPage(TMVSurface& surface, int dpiX, int dpiY) const;
  TMVPrinter& Printer() const { return FPrinter; }
  void EndPage() override {}
  TPoint Offset() const override { return FOffset; }
  TMVDrawType DrawType() const override { return TMVDrawType::tdPrint; }
  bool ClipEachLabel() const override { return false; }

  bool Begun() const { return FBegun; }

 private:
  TMVPrinter& FPrinter;
  QString FTitle;
  TPoint FOffset;
  std::optional<TMVCalibration> FCalibration;
  bool FBegun = false;
};
