/*
 * Writes bytes in byte compaction: a latch chosen by the byte count, then each group of six bytes
 * as five base-900 codewords, and any remaining bytes as one codeword each.
 */
#include "barcodes/encoders/pdf417/byte_compaction.h"

#include <cstdint>

#include "barcodes/encoders/pdf417/pdf417_types.h"

void CompactBytes(std::string_view bytes, TCodewordBuffer& out) {
  out.Push(bytes.size() % 6 == 0 ? kByteLatch6 : kByteLatch);
  size_t pos = 0;
  for (; pos + 6 <= bytes.size() && !out.Overflow(); pos += 6) {
    uint64_t value = 0;
    for (size_t i = 0; i < 6; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[pos + i]);
    // 900^5 exceeds 2^48, so five base-900 digits hold any six bytes. Filling from index 4 down
    // puts the most significant codeword first.
    uint16_t group[5];
    for (int i = 4; i >= 0; --i) {
      group[i] = static_cast<uint16_t>(value % 900);
      value /= 900;
    }
    for (const uint16_t codeword : group) out.Push(codeword);
  }
  // Example: seven bytes give latch 901, five codewords for the first six bytes, and one codeword
  // of 0-255 for the last.
  for (; pos < bytes.size() && !out.Overflow(); ++pos) out.Push(static_cast<unsigned char>(bytes[pos]));
}
