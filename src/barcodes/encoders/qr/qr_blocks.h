#pragma once

// Splitting the data codewords into error-correction blocks, their
// Reed-Solomon codewords, and the interleaved codeword sequence.

#include <cstdint>
#include <span>
#include <vector>

#include "barcodes/encoders/qr/qr_version.h"

namespace qr {

struct TBlockPair {
  std::span<const uint8_t> DataBytes;
  std::span<uint8_t> ErrorCorrectionBytes;
};

// The version's codewords in placement order: data codewords column-wise
// across the blocks, then the error-correction codewords the same way.
// data holds version.DataCodewords() codewords.
std::vector<uint8_t> InterleaveWithErrorCorrection(std::span<const uint8_t> data, const TVersion& version);

}  // namespace qr
