#include "barcodes/encoders/datamatrix/utah_placement.h"

#include <array>
#include <utility>

namespace {
enum : uint8_t { kEmpty, kLight, kDark };

// The four corner shapes of ISO/IEC 16022 annex F, bits 1 (most
// significant) to 8; a negative coordinate counts back from the last row or
// column.
using TCornerShape = std::array<std::pair<int, int>, 8>;
constexpr TCornerShape kCorner1{{{-1, 0}, {-1, 1}, {-1, 2}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr TCornerShape kCorner2{{{-3, 0}, {-2, 0}, {-1, 0}, {0, -4}, {0, -3}, {0, -2}, {0, -1}, {1, -1}}};
constexpr TCornerShape kCorner3{{{-3, 0}, {-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr TCornerShape kCorner4{{{-1, 0}, {-1, -1}, {0, -3}, {0, -2}, {0, -1}, {1, -3}, {1, -2}, {1, -1}}};

class TUtahPlacer {
 public:
  TUtahPlacer(std::span<const uint8_t> codewords, int rows, int cols)
      : FCodewords(codewords), FRows(rows), FCols(cols), FCells(static_cast<size_t>(rows) * cols, kEmpty) {}

  std::vector<uint8_t> Place();

 private:
  bool Empty(int row, int col) const { return FCells[row * FCols + col] == kEmpty; }

  // Bit 1 is the most significant bit of the codeword.
  void Module(int row, int col, int bit) {
    // Modules that fall off the top or left edge wrap round to the opposite
    // edge, shifted so the shape stays connected.
    if (row < 0) {
      row += FRows;
      col += 4 - ((FRows + 4) % 8);
    }
    if (col < 0) {
      col += FCols;
      row += 4 - ((FCols + 4) % 8);
    }
    const uint8_t cw = FNext < FCodewords.size() ? FCodewords[FNext] : 0;
    FCells[row * FCols + col] = (cw >> (8 - bit)) & 1 ? kDark : kLight;
  }

  // The utah-shaped codeword whose bit 8 lies at (row, col).
  void Utah(int row, int col) {
    Module(row - 2, col - 2, 1);
    Module(row - 2, col - 1, 2);
    Module(row - 1, col - 2, 3);
    Module(row - 1, col - 1, 4);
    Module(row - 1, col, 5);
    Module(row, col - 2, 6);
    Module(row, col - 1, 7);
    Module(row, col, 8);
    ++FNext;
  }

  void Corner(const TCornerShape& shape) {
    for (int bit = 1; bit <= 8; ++bit) {
      const auto [r, c] = shape[bit - 1];
      Module(r < 0 ? FRows + r : r, c < 0 ? FCols + c : c, bit);
    }
    ++FNext;
  }

  std::span<const uint8_t> FCodewords;
  int FRows;
  int FCols;
  std::vector<uint8_t> FCells;
  size_t FNext = 0;
};

std::vector<uint8_t> TUtahPlacer::Place() {
  int row = 4;
  int col = 0;
  do {
    if (row == FRows && col == 0) Corner(kCorner1);
    if (row == FRows - 2 && col == 0 && FCols % 4 != 0) Corner(kCorner2);
    if (row == FRows - 2 && col == 0 && FCols % 8 == 4) Corner(kCorner3);
    if (row == FRows + 4 && col == 2 && FCols % 8 == 0) Corner(kCorner4);
    // Sweep up and to the right, then down and to the left.
    do {
      if (row < FRows && col >= 0 && Empty(row, col)) Utah(row, col);
      row -= 2;
      col += 2;
    } while (row >= 0 && col < FCols);
    row += 1;
    col += 3;
    do {
      if (row >= 0 && col < FCols && Empty(row, col)) Utah(row, col);
      row += 2;
      col -= 2;
    } while (row < FRows && col >= 0);
    row += 3;
    col += 1;
  } while (row < FRows || col < FCols);
  // Sizes whose mapping matrix is not a whole number of codewords leave the
  // bottom-right 2 x 2 square, which gets a fixed pattern.
  if (Empty(FRows - 1, FCols - 1)) {
    FCells[(FRows - 1) * FCols + FCols - 1] = kDark;
    FCells[(FRows - 2) * FCols + FCols - 2] = kDark;
  }
  for (uint8_t& cell : FCells) cell = cell == kDark;
  return std::move(FCells);
}
}  // namespace

std::vector<uint8_t> DMPlaceCodewords(std::span<const uint8_t> codewords, int rows, int cols) {
  return TUtahPlacer(codewords, rows, cols).Place();
}
