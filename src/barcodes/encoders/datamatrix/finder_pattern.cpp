/*
 * Expands the mapping matrix into the full symbol. Each data region gets a one-module border: a
 * solid left column and bottom row, and an alternating top row and right column.
 */
#include "barcodes/encoders/datamatrix/finder_pattern.h"

#include <algorithm>

std::vector<uint8_t> DMFrameRegions(const std::vector<uint8_t>& mapping, const TECC200Attributes& size) {
  const int blockRows = size.RegionRows + 2;
  const int blockCols = size.RegionCols + 2;
  const int mappingCols = size.MappingCols();
  std::vector<uint8_t> cells(static_cast<size_t>(size.Rows) * size.Cols, 0);
  for (int row = 0; row < size.Rows; ++row) {
    uint8_t* out = cells.data() + static_cast<size_t>(row) * size.Cols;
    // Rows repeat every RegionRows + 2. Row r 0 is the top timing row, dark in even columns, and
    // the last row is the solid bottom edge.
    const int r = row % blockRows;
    if (r == 0) {
      for (int col = 0; col < size.Cols; ++col) out[col] = col % 2 == 0;
      continue;
    }
    if (r == blockRows - 1) {
      std::fill_n(out, size.Cols, uint8_t{1});
      continue;
    }
    // The two border rows per block are skipped. With RegionRows 8, symbol row 11 is block 1, r 1,
    // which is mapping row 8.
    const uint8_t* in = mapping.data() + static_cast<size_t>(row / blockRows * size.RegionRows + r - 1) * mappingCols;
    for (int region = 0; region < size.RegionsAcross(); ++region) {
      uint8_t* block = out + region * blockCols;
      block[0] = 1;
      std::copy_n(in + region * size.RegionCols, size.RegionCols, block + 1);
      // The right column is dark on odd r, which gives the alternating timing edge.
      block[blockCols - 1] = r % 2;
    }
  }
  return cells;
}
