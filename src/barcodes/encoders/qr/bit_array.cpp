/*
 * Packs appended bits into bytes, high bit first, opening a zero byte at each multiple of 8.
 */
#include "barcodes/encoders/qr/bit_array.h"

namespace qr {

void TBitArray::AppendBits(uint32_t value, int count) {
  while (count > 0) {
    const int used = FSize % 8;
    if (used == 0) FBytes.push_back(0);
    // With 6 bits used and count 5, 2 bits go now and 3 into a new byte.
    const int take = count < 8 - used ? count : 8 - used;
    const uint32_t chunk = (value >> (count - take)) & ((1U << take) - 1);
    FBytes.back() = static_cast<uint8_t>(FBytes.back() | (chunk << (8 - used - take)));
    count -= take;
    FSize += take;
  }
}

}  // namespace qr
