#include "barcodes/encoders/pdf417/symbol_size.h"

#include <algorithm>

namespace {

TPdf417Size Checked(int rows, int columns, int used, int eccCount) {
  const int total = rows * columns;
  return {rows, columns, total - eccCount >= used && total <= kPdf417MaxCodewords};
}

// The smallest symbol of `needed` (at most 928) codewords or a few more; the
// automatic search below can step past 928 while a smaller symbol still holds
// the data.
TPdf417Size SmallestFit(int needed) {
  TPdf417Size best;
  for (int columns = kPdf417MaxColumns; columns >= 1; --columns) {
    const int rows = std::max(kPdf417MinRows, (needed + columns - 1) / columns);
    const int total = rows * columns;
    if (rows <= kPdf417MaxRows && total <= kPdf417MaxCodewords && (!best.Fits || total < best.Rows * best.Columns))
      best = {rows, columns, true};
  }
  return best;
}

}  // namespace

int ChooseErrorLevel(TMVPdf417CorrectionLevel level, int used) {
  const int fixed = static_cast<int>(level);
  if (fixed >= 0 && fixed <= 8) return fixed;
  // The standard's recommended minimum for the amount of data.
  if (used <= 40) return 2;
  if (used <= 160) return 3;
  if (used <= 320) return 4;
  return 5;
}

TPdf417Size ChooseSize(int used, int eccCount, int rows, int columns) {
  rows = std::clamp(rows, 0, kPdf417MaxRows);
  columns = std::clamp(columns, 0, kPdf417MaxColumns);
  // Fewer than three rows is no PDF417 symbol a reader accepts.
  if (rows > 0) rows = std::max(rows, kPdf417MinRows);
  if (rows > 0 && columns > 0) return Checked(rows, columns, used, eccCount);
  // With one count given the other leaves at least one codeword to spare.
  if (columns > 0) {
    int r = kPdf417MinRows;
    while (r < kPdf417MaxRows && r * columns - eccCount <= used) ++r;
    return Checked(r, columns, used + 1, eccCount);
  }
  if (rows > 0) {
    int c = 1;
    while (c < kPdf417MaxColumns && rows * c - eccCount <= used) ++c;
    return Checked(rows, c, used + 1, eccCount);
  }
  // Rows and columns grow together until the data fits.
  int r = kPdf417MinRows;
  int c = 1;
  while (r * c - eccCount < used && (r < kPdf417MaxRows || c < kPdf417MaxColumns)) {
    if (r < kPdf417MaxRows) ++r;
    if (c < kPdf417MaxColumns && c * r - eccCount < used) ++c;
  }
  const TPdf417Size size = Checked(r, c, used, eccCount);
  return size.Fits || used + eccCount > kPdf417MaxCodewords ? size : SmallestFit(used + eccCount);
}
