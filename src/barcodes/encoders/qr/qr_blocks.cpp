/*
 * Turns the data codewords into the version's level-L block structure, computes each block's
 * Reed-Solomon check codewords and interleaves everything into placement order. ReedSolomonFor
 * keeps one coder per check length, built on first use, and every call after that reuses it.
 * InterleaveWithErrorCorrection walks the groups in order, so its offset into data moves forward
 * block by block. It then reads the data and check codewords column by column across the blocks.
 */
#include "barcodes/encoders/qr/qr_blocks.h"

#include "barcodes/encoders/common/reed_solomon.h"

namespace qr {
namespace {

// Longest error-correction block of any version and level (ISO/IEC 18004
// Table 9).
constexpr int kMaxECCodewords = 30;

// Generator polynomials are built once; every symbol reuses them.
const TReedSolomon256& ReedSolomonFor(int eccCount) {
  // The static local's initializer runs only once, on the first call; entry n encodes with n check
  // codewords, for n from 0 to kMaxECCodewords.
  static const std::vector<TReedSolomon256> coders = [] {
    std::vector<TReedSolomon256> c;
    c.reserve(kMaxECCodewords + 1);
    for (int n = 0; n <= kMaxECCodewords; ++n) c.emplace_back(kQrCodeField, n, 0);
    return c;
  }();
  // eccCount must lie in 0..kMaxECCodewords, since the index is not checked.
  return coders[static_cast<size_t>(eccCount)];
}

}  // namespace

std::vector<uint8_t> InterleaveWithErrorCorrection(std::span<const uint8_t> data, const TVersion& version) {
  const TECBlocks& ec = version.ECBlocks;
  const size_t eccCount = ec.ECCodewordsPerBlock;
  const TReedSolomon256& coder = ReedSolomonFor(ec.ECCodewordsPerBlock);
  std::vector<uint8_t> ecc(static_cast<size_t>(ec.NumBlocks()) * eccCount);
  std::vector<TBlockPair> blocks;
  blocks.reserve(static_cast<size_t>(ec.NumBlocks()));
  size_t offset = 0;
  for (const TECB& group : ec.Groups)
    for (int i = 0; i < group.Count; ++i) {
      // Block k's check codewords are a slice of the single ecc buffer starting at k x eccCount;
      // ecc is never resized afterwards, so every span stays valid.
      const std::span<uint8_t> check(ecc.data() + blocks.size() * eccCount, eccCount);
      blocks.push_back({data.subspan(offset, group.DataCodewords), check});
      coder.Encode(blocks.back().DataBytes, check);
      offset += group.DataCodewords;
    }

  std::vector<uint8_t> out;
  out.reserve(version.TotalCodewords);
  // Groups lists the shorter blocks first, so the last block is the longest; with blocks of 15 and
  // 16 codewords, column 15 takes bytes only from the longer blocks.
  const size_t longest = blocks.back().DataBytes.size();
  for (size_t column = 0; column < longest; ++column)
    for (const TBlockPair& b : blocks)
      if (column < b.DataBytes.size()) out.push_back(b.DataBytes[column]);
  // Every block has exactly eccCount check codewords, so no length test is needed here.
  for (size_t column = 0; column < eccCount; ++column)
    for (const TBlockPair& b : blocks) out.push_back(b.ErrorCorrectionBytes[column]);
  return out;
}

}  // namespace qr
