#pragma once

// How a printer's pages are corrected for its feed and scale: every point of
// the paper, in millimetres from its top-left corner, is drawn at
// Offset + Scale x point, so that it lands where the label puts it.

#include <QString>
#include <optional>
#include <vector>

#include "surface/mv_exception.h"

class TIniFile;

// A calibration that is out of range or cannot be read.
class ECalibrationError : public EMvException {
 public:
  using EMvException::EMvException;
};

struct TMVCalibration {
  double OffsetX = 0;  // millimetres
  double OffsetY = 0;
  double ScaleX = 100;  // percent
  double ScaleY = 100;
  friend bool operator==(const TMVCalibration&, const TMVCalibration&) = default;
};

// Raises ECalibrationError for scales outside 90-110 % and offsets beyond
// 20 mm: larger errors are a wrong paper or a wrong measurement, and
// correcting them would move labels off the sheet.
void CheckCalibration(const TMVCalibration& c);
// "X,Y" or "X,Y,SX,SY" (a dot before decimals), checked.
TMVCalibration ParseCalibration(const QString& text);
QString CalibrationText(const TMVCalibration& c);

// The calibrations of the printers by name (names compare without case, as
// the print system's do), kept in the section "calibration" of
// "program.ini". A printer that is no longer installed keeps its entry: it
// may come back, and measuring again takes the user a sheet and some time.
class TMVCalibrations {
 public:
  struct TEntry {
    QString Printer;
    QString Text;  // as stored; read when the printer is used
  };

  void Read(const TIniFile& ini);
  void Write(TIniFile& ini) const;

  // nullopt when the printer has none; raises ECalibrationError when the
  // stored one is unusable, since printing with it ignored would shift
  // every label without a word.
  std::optional<TMVCalibration> Find(const QString& printer) const;
  // Raises ECalibrationError for an unusable calibration or a printer name
  // an INI key cannot hold; nothing changes then.
  void Set(const QString& printer, const TMVCalibration& c);
  // Forgets the printer's calibration, usable or not.
  void Remove(const QString& printer);
  const std::vector<TEntry>& Entries() const { return FEntries; }

 private:
  std::vector<TEntry> FEntries;
};
