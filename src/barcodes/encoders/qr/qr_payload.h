#pragma once

// Text to the characters one QR Code segment carries: the mode choice,
// the removal of characters the mode cannot carry, and the byte conversion.

#include <cstdint>
#include <string_view>
#include <vector>

#include "barcodes/encoders/qr/qr_mode.h"

namespace qr {

// Stored as one byte in label files; the values are fixed.
enum class TQRCodeEncoding : uint8_t {
  Automatic = 0,
  Numeric = 1,
  Alphanumeric = 2,
  ISO88591 = 3,
  UTF8NoBOM = 4,  // writes the UTF-8 byte-order mark, despite its name
  UTF8BOM = 5,    // writes no byte-order mark, despite its name
};

struct TQRPayload {
  TQRMode Mode = TQRMode::Byte;
  // Digit values (numeric), alphanumeric values 0..44, or bytes.
  std::vector<uint8_t> Characters;
};

TQRPayload MakePayload(std::u16string_view text, TQRCodeEncoding encoding);

}  // namespace qr
