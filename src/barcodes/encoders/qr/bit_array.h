#pragma once

// A growable bit string, most significant bit first, that packs into bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qr {

class TBitArray {
 public:
  void Reserve(int bits) { FBytes.reserve(static_cast<size_t>((bits + 7) / 8)); }
  int Size() const { return FSize; }
  // Appends the low `count` bits of value (count <= 24), highest first.
  void AppendBits(uint32_t value, int count);
  // The bits packed 8 to a byte, the last byte padded with 0 bits.
  const std::vector<uint8_t>& ToBytes() const { return FBytes; }

 private:
  std::vector<uint8_t> FBytes;
  int FSize = 0;
};

}  // namespace qr
