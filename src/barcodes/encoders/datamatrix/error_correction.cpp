#include "barcodes/encoders/datamatrix/error_correction.h"

#include <array>
#include <optional>

#include "barcodes/encoders/common/reed_solomon.h"

namespace {
// A Reed-Solomon block over GF(256) never exceeds 255 codewords.
constexpr int kMaxBlockLength = 255;

// One coder per check length a block uses, built once from the size table.
const TReedSolomon256& Coder(int eccCount) {
  static const auto coders = [] {
    std::array<std::optional<TReedSolomon256>, 256> t;
    for (int s = ecc200_10x10; s <= ecc200_16x48; ++s) {
      const int n = ECC200Attributes(static_cast<TECC200Size>(s)).EccPerBlock();
      if (!t[n]) t[n].emplace(kDataMatrixField, n, 1);
    }
    return t;
  }();
  return *coders[eccCount];
}
}  // namespace

void DMAddErrorCorrection(std::vector<uint8_t>& codewords, const TECC200Attributes& size) {
  const int blocks = size.Blocks;
  const int total = size.DataCodewords + size.EccCodewords;
  const int ecc = size.EccPerBlock();
  codewords.resize(total);
  // Codeword p of the stream belongs to block p mod blocks, check codewords
  // included: in 144 x 144, whose blocks differ in length, the first check
  // codeword therefore goes to block 8.
  std::array<uint8_t, kMaxBlockLength> block;
  std::array<uint8_t, kMaxBlockLength> check;
  for (int b = 0; b < blocks; ++b) {
    const int dataLength = (size.DataCodewords - b + blocks - 1) / blocks;
    for (int k = 0; k < dataLength; ++k) block[k] = codewords[b + k * blocks];
    Coder(ecc).Encode(std::span(block.data(), dataLength), std::span(check.data(), ecc));
    for (int k = 0; k < ecc; ++k) codewords[b + (dataLength + k) * blocks] = check[k];
  }
}
