/*
 * Turns the codeword grid into module rows. PlaceSymbol sizes the matrix, then writes each row
 * left to right through Put, which expands a bit pattern into one byte per module. Row r takes its
 * patterns from cluster r % 3 and reads codewords r * columns onward.
 */
#include "barcodes/encoders/pdf417/symbol_matrix.h"

#include "barcodes/encoders/pdf417/codeword_patterns.h"
#include "barcodes/encoders/pdf417/pdf417_types.h"

namespace {

// Start 81111113 and stop 711311121 as module bits, first module highest.
constexpr uint32_t kStartPattern = 0x1fea8;
constexpr int kStartModules = 17;
constexpr uint32_t kStopPattern = 0x3fa29;
constexpr int kStopModules = 18;

// Writes `modules` cells, highest pattern bit first, and returns the cell just past them so the
// calls chain along a row.
uint8_t* Put(uint8_t* at, uint32_t pattern, int modules) {
  for (int bit = modules - 1; bit >= 0; --bit) *at++ = static_cast<uint8_t>((pattern >> bit) & 1);
  return at;
}

}  // namespace

void PlaceSymbol(std::span<const uint16_t> codewords, int rows, int columns, int level, bool truncated,
                 TPdf417Matrix& matrix) {
  const int m = kPdf417ModulesPerCodeword;
  // Start, left indicator and data columns, then either the right indicator and stop or one
  // closing bar: 2 columns give 17 + 51 + 35 = 103 modules, or 69 truncated.
  matrix.Width = kStartModules + m * (columns + 1) + (truncated ? 1 : m + kStopModules);
  matrix.Height = rows;
  matrix.Modules.assign(static_cast<size_t>(matrix.Width) * rows, 0);
  // The row indicators tell a reader the rows, the columns and the level.
  const int rowsPart = (rows - 1) / 3;
  const int levelPart = 3 * level + (rows - 1) % 3;
  const int columnsPart = columns - 1;
  for (int row = 0; row < rows; ++row) {
    const int cluster = row % 3;
    // Indicators rise by 30 every three rows: with 10 rows, level 2 and 4 columns, row 4 (cluster
    // 1) gets left 30 + 6 = 36 and right 30 + 3 = 33.
    const int base = 30 * (row / 3);
    int left = 0;
    int right = 0;
    switch (cluster) {
      case 0:
        left = rowsPart, right = columnsPart;
        break;
      case 1:
        left = levelPart, right = rowsPart;
        break;
      default:
        left = columnsPart, right = levelPart;
        break;
    }
    uint8_t* at = matrix.Modules.data() + static_cast<size_t>(row) * matrix.Width;
    at = Put(at, kStartPattern, kStartModules);
    at = Put(at, CodewordPattern(cluster, static_cast<uint16_t>(base + left)), m);
    for (int column = 0; column < columns; ++column)
      at = Put(at, CodewordPattern(cluster, codewords[static_cast<size_t>(row) * columns + column]), m);
    if (truncated) {
      *at = 1;
    } else {
      at = Put(at, CodewordPattern(cluster, static_cast<uint16_t>(base + right)), m);
      Put(at, kStopPattern, kStopModules);
    }
  }
}
