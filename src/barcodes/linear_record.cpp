/*
 * Reads and writes the symbology byte and the check fields that barcode records share. Files older
 * than version 20 get their codes renumbered, and their missing check fields are replaced by
 * defaults.
 */
#include "barcodes/linear_record.h"

#include "barcodes/bar_factor.h"
#include "model/label_stream.h"

namespace {
// Files older than version 20 numbered the symbologies after UPC-E differently.
uint8_t SymbologyOfOldFiles(uint8_t code) {
  switch (code) {
    case 3:
      return static_cast<uint8_t>(TMVBar::CODE39);
    case 4:
      return static_cast<uint8_t>(TMVBar::EAN128A);
    case 5:
      return static_cast<uint8_t>(TMVBar::EAN128B);
    case 6:
      return static_cast<uint8_t>(TMVBar::EAN128C);
    default:
      return code;
  }
}
}  // namespace

TMVBar ReadSymbology(TMVReader& r, TMVBar fallback) {
  uint8_t code = r.Byte();
  if (r.Version() < 20) code = SymbologyOfOldFiles(code);
  // Renumbering happens before the range test, so old code 4 becomes EAN128A and is then kept; a
  // code at or above kMVBarCount never becomes a TMVBar.
  return code < kMVBarCount ? static_cast<TMVBar>(code) : fallback;
}

TLinearCheck ReadLinearCheck(TMVReader& r, TMVBar codeType, int32_t factor) {
  // Older files store no check fields and nothing is read; the ratio comes from the symbology,
  // with no check digit and mod 10.
  if (r.Version() < 20) return {false, FactorForCodeType(codeType, factor), TMVCheckType::csmMod10};
  TLinearCheck check;
  check.CheckSum = r.Bool();
  check.Factor = r.Int32();
  check.CheckType = r.Enum(TMVCheckType::csMSI10, TMVCheckType::csmMod10);
  return check;
}

void WriteLinearCheck(TMVWriter& w, const TLinearCheck& check) {
  // The field order must match the one ReadLinearCheck reads.
  w.Bool(check.CheckSum);
  w.Int32(check.Factor);
  w.Enum(check.CheckType);
}
