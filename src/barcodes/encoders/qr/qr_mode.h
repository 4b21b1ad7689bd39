#pragma once

// The three QR Code modes the program uses and the sizes the bit stream
// gives them.

#include <cstdint>

namespace qr {

enum class TQRMode : uint8_t { Numeric, Alphanumeric, Byte };

// The 4-bit mode indicator that opens the bit stream.
int ModeIndicator(TQRMode mode);
// Width of the character count field, which grows with the version.
int CharacterCountBits(TQRMode mode, int version);
// Bits the characters themselves take, without header and count.
int DataBits(TQRMode mode, int characters);
// Value 0..44 of c in the alphanumeric set, or -1 when c is not in it.
int AlphanumericValue(char16_t c);

}  // namespace qr
