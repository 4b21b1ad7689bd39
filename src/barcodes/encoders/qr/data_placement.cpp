/*
 * Fills the cells left unset by the function patterns, in two-column strips from the right edge.
 * Each strip takes the right cell before the left one. Bits are read high bit first, and cells
 * beyond the last bit get light modules.
 */
#include "barcodes/encoders/qr/matrix_util.h"

namespace qr {

void TMatrixUtil::PlaceCodewords(std::span<const uint8_t> codewords, TByteMatrix& m) {
  const int size = m.Width();
  const size_t totalBits = codewords.size() * 8;
  size_t i = 0;
  for (int right = size - 1; right >= 1; right -= 2) {
    // The vertical timing pattern shifts the columns left of it by one.
    if (right == 6) right = 5;
    // For size 21 the strips at 20, 18 and 16 run up, down and up, and the strip moved to 5 runs
    // down, keeping the alternation.
    const bool upward = ((right + 1) & 2) == 0;
    for (int step = 0; step < size; ++step) {
      const int y = upward ? size - 1 - step : step;
      for (int x = right; x >= right - 1; --x) {
        if (m.Get(x, y) != TByteMatrix::kUnset) continue;
        uint8_t bit = TByteMatrix::kLight;
        if (i < totalBits) bit = (codewords[i >> 3] >> (7 - (i & 7))) & 1;
        m.Set(x, y, bit);
        ++i;
      }
    }
  }
}

}  // namespace qr
