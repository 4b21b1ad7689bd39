#pragma once

// What printing asks of the platform: the installed printers and the current
// one, its resolution, printable area and offsets, its driver settings, and
// a document of pages to draw on.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "surface/geometry.h"
#include "surface/mv_exception.h"

class TMVSurface;

// The platform's printer errors (unknown printer, output that cannot be opened).
class EPrinterError : public EMvException {
 public:
  using EMvException::EMvException;
};

// The driver settings record of a printer. Fields holds the flags of the
// members a change has made valid.
struct TMVDriverSettings {
  enum : uint32_t { dmOrientation = 0x1, dmPaperSize = 0x2, dmPaperLength = 0x4, dmPaperWidth = 0x8, dmCopies = 0x100 };
  static constexpr int16_t kPortrait = 1;
  static constexpr int16_t kLandscape = 2;
  static constexpr int16_t kUserPaper = 256;

  uint32_t Fields = 0;
  int16_t Orientation = kPortrait;
  int16_t PaperSize = 9;    // A4
  int32_t PaperLength = 0;  // 1/10 mm
  int32_t PaperWidth = 0;   // 1/10 mm
  int16_t Copies = 1;
};

class TMVPrinter {
 public:
  virtual ~TMVPrinter() = default;

  virtual QStringList Printers() const = 0;
  // -1 when no printer is current.
  virtual int PrinterIndex() const = 0;
  // Raises EPrinterError for an index that names no installed printer.
  virtual void SetPrinterIndex(int index) = 0;
  // Makes the printer of that name current (names compare exactly).
  void SelectPrinter(const QString& name) {
    const int index = static_cast<int>(Printers().indexOf(name));
    if (index < 0) throw EPrinterError(QStringLiteral("Printer %1 not found").arg(name));
    SetPrinterIndex(index);
  }

  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  // The printable area in dots, and its top-left corner's distance from the
  // paper's top-left corner in dots.
  virtual TSize PrintableSize() const = 0;
  virtual TPoint PhysicalOffset() const = 0;

  // nullopt when the printer gives no settings record.
  virtual std::optional<TMVDriverSettings> DriverSettings() const = 0;
  virtual void SetDriverSettings(const TMVDriverSettings& settings) = 0;
  virtual void SetCopies(int copies) = 0;
  virtual void SetOrientation(bool landscape) = 0;

  // The surface of the first page, one device pixel per logical unit with
  // its origin at the printable area's top-left corner; valid until the
  // next NewPage, EndDoc or Abort.
  virtual TMVSurface& BeginDoc(const QString& title) = 0;
  virtual TMVSurface& NewPage() = 0;
  // Hands the finished document over (spooler, file). Raises EPrinterError
  // when the output cannot be written.
  virtual void EndDoc() = 0;
  // Discards the document being produced.
  virtual void Abort() = 0;
};
