#include "barcodes/encoders/datamatrix/padding.h"

namespace {
constexpr int kPad = 129;
}

void DMPad(std::vector<uint8_t>& codewords, int capacity) {
  if (static_cast<int>(codewords.size()) >= capacity) return;
  // The first pad is plain so a reader sees where the data ends; the rest
  // go through the 253-state randomising to avoid regular module patterns.
  codewords.push_back(kPad);
  for (int p = static_cast<int>(codewords.size()) + 1; p <= capacity; ++p) {
    int value = kPad + (149 * p) % 253 + 1;
    if (value > 254) value -= 254;
    codewords.push_back(static_cast<uint8_t>(value));
  }
}
