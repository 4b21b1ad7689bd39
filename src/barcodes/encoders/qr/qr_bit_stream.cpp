#include "barcodes/encoders/qr/qr_bit_stream.h"

#include <algorithm>

namespace qr {
namespace {

// More characters than version 40 holds in its densest mode (7089 digits);
// it also keeps the bit counts far from overflow.
constexpr int kMaxCharacters = 7089;

int SmallestVersion(int bits) {
  for (int v = 1; v <= kMaxVersion; ++v)
    if (VersionForNumber(v).DataCodewords() * 8 >= bits) return v;
  return 0;
}

void AppendCharacters(const TQRPayload& payload, TBitArray& bits) {
  const std::vector<uint8_t>& c = payload.Characters;
  const size_t n = c.size();
  size_t i = 0;
  switch (payload.Mode) {
    case TQRMode::Numeric:
      for (; i + 3 <= n; i += 3) bits.AppendBits(c[i] * 100U + c[i + 1] * 10U + c[i + 2], 10);
      if (n - i == 2) bits.AppendBits(c[i] * 10U + c[i + 1], 7);
      if (n - i == 1) bits.AppendBits(c[i], 4);
      break;
    case TQRMode::Alphanumeric:
      for (; i + 2 <= n; i += 2) bits.AppendBits(c[i] * 45U + c[i + 1], 11);
      if (i < n) bits.AppendBits(c[i], 6);
      break;
    case TQRMode::Byte:
      for (const uint8_t b : c) bits.AppendBits(b, 8);
      break;
  }
}

}  // namespace

int ChooseVersion(const TQRPayload& payload) {
  const int n = static_cast<int>(std::min<size_t>(payload.Characters.size(), kMaxCharacters + 1));
  const int dataBits = DataBits(payload.Mode, n);
  // The count field widens with the version: choose with version 1's width,
  // then again with the width of the version chosen, until the widths agree.
  int version = 1;
  for (;;) {
    const int countBits = CharacterCountBits(payload.Mode, version);
    const int chosen = SmallestVersion(4 + countBits + dataBits);
    if (chosen == 0 || CharacterCountBits(payload.Mode, chosen) == countBits) return chosen;
    version = chosen;
  }
}

void BuildDataCodewords(const TQRPayload& payload, const TVersion& version, TBitArray& bits) {
  const int capacity = version.DataCodewords() * 8;
  bits.Reserve(capacity);
  bits.AppendBits(static_cast<uint32_t>(ModeIndicator(payload.Mode)), 4);
  bits.AppendBits(static_cast<uint32_t>(payload.Characters.size()), CharacterCountBits(payload.Mode, version.Number));
  AppendCharacters(payload, bits);
  // Terminator of up to four 0 bits, 0 bits to the byte boundary, then the
  // alternating pad codewords.
  const int terminator = std::min(4, capacity - bits.Size());
  bits.AppendBits(0, terminator);
  bits.AppendBits(0, (8 - bits.Size() % 8) % 8);
  for (uint32_t pad = 0xEC; bits.Size() < capacity; pad ^= 0xEC ^ 0x11) bits.AppendBits(pad, 8);
}

}  // namespace qr
