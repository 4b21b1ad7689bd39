#pragma once

// The part of a printer that Qt describes by a page layout: resolution,
// printable area and offsets in dots, and the driver settings record mapped
// onto the layout's paper size and orientation.

#include <QPageLayout>

#include "surface/printer.h"

class TMVLayoutPrinter : public TMVPrinter {
 public:
  int DpiX() const override { return Resolution(); }
  int DpiY() const override { return Resolution(); }
  TSize PrintableSize() const override;
  TPoint PhysicalOffset() const override;
  std::optional<TMVDriverSettings> DriverSettings() const override;
  void SetDriverSettings(const TMVDriverSettings& settings) override;
  void SetCopies(int copies) override { FCopies = copies; }
  void SetOrientation(bool landscape) override;

  int Copies() const { return FCopies; }

 protected:
  virtual int Resolution() const = 0;
  virtual QPageLayout Layout() const = 0;
  virtual void ApplyLayout(const QPageLayout& layout) = 0;
  // Whether the printer can give a settings record at all.
  virtual bool HasSettings() const { return true; }

 private:
  int FCopies = 1;
};
