#pragma once

// The data codewords of one symbol as the compaction stages write them. The
// store is fixed at the largest symbol; a write past it only raises the
// overflow flag, so no input can run beyond the array.

#include <array>
#include <cstdint>
#include <span>

#include "barcodes/encoders/pdf417/pdf417_types.h"

class TCodewordBuffer {
 public:
  void Push(uint16_t codeword) {
    if (FSize < FData.size())
      FData[FSize++] = codeword;
    else
      FOverflow = true;
  }
  bool Overflow() const { return FOverflow; }
  int Size() const { return static_cast<int>(FSize); }
  std::span<const uint16_t> Codewords() const { return {FData.data(), FSize}; }

 private:
  std::array<uint16_t, kPdf417MaxCodewords> FData{};
  size_t FSize = 0;
  bool FOverflow = false;
};
