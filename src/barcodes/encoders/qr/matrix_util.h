#pragma once

// Building the module matrix of a symbol: function patterns, format and
// version information, and the placement of the codewords.

#include <array>
#include <cstdint>
#include <span>

#include "barcodes/encoders/qr/byte_matrix.h"
#include "barcodes/encoders/qr/error_correction_level.h"
#include "barcodes/encoders/qr/qr_version.h"

namespace qr {

class TMatrixUtil {
 public:
  struct TCell {
    uint8_t X;
    uint8_t Y;
  };

  // Resets matrix to the version's size and draws finder patterns with
  // separators, timing and alignment patterns, the dark module and the
  // version information; the format information cells are reserved (light).
  // Every other cell is left unset for the data.
  static void BuildFunctionPatterns(const TVersion& version, TByteMatrix& matrix);

  // The 15 format bits: level and mask, BCH(15,5) protected, masked with
  // 101010000010010.
  static int FormatInformation(TErrorCorrectionLevel level, int maskPattern);
  // The 18 version bits: version and its BCH(18,6) check.
  static int VersionInformation(int version);
  // Where the format bits go in a symbol of size modules: cell i holds bit
  // i % 15, the first copy in cells 0-14 and the second in 15-29.
  static std::array<TCell, 30> FormatInformationCells(int size);
  // Writes both copies of the format bits.
  static void EmbedFormatInformation(int formatBits, TByteMatrix& matrix);

  // Fills the unset cells with the codewords' bits, most significant first,
  // in two-module columns zigzagging up and down from the bottom-right
  // corner; cells left over (remainder bits) become light.
  static void PlaceCodewords(std::span<const uint8_t> codewords, TByteMatrix& matrix);
};

}  // namespace qr
