#pragma once

// The QR Code versions: size, alignment patterns, codewords and the
// level-L error-correction blocks.

#include <array>
#include <cstddef>
#include <cstdint>

namespace qr {

// Blocks of one length.
struct TECB {
  uint8_t Count;
  uint8_t DataCodewords;
};

struct TECBlocks {
  uint8_t ECCodewordsPerBlock;
  std::array<TECB, 2> Groups;  // shorter blocks first; Count 0 when unused

  constexpr int NumBlocks() const { return Groups[0].Count + Groups[1].Count; }
  constexpr int DataCodewords() const {
    return Groups[0].Count * Groups[0].DataCodewords + Groups[1].Count * Groups[1].DataCodewords;
  }
};

struct TVersion {
  uint8_t Number;
  uint16_t TotalCodewords;
  std::array<uint8_t, 7> AlignmentCentres;  // row and column centres, 0 after the last
  TECBlocks ECBlocks;                       // level L

  constexpr int Dimension() const { return 17 + 4 * Number; }
  constexpr int DataCodewords() const { return ECBlocks.DataCodewords(); }
};

inline constexpr int kMaxVersion = 40;

// number in 1 .. kMaxVersion.
const TVersion& VersionForNumber(int number);

}  // namespace qr
