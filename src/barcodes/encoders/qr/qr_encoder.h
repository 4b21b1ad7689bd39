#pragma once

// Encodes text as a QR Code symbol. Keeping one encoder for many texts
// reuses its working matrices.

#include <string_view>

#include "barcodes/encoders/qr/qr_code.h"
#include "barcodes/encoders/qr/qr_payload.h"

namespace qr {

class TEncoder {
 public:
  // Fills result with the symbol for content; returns false, with
  // result.Invalid set and no matrix, when the text exceeds version 40.
  bool Encode(std::u16string_view content, TQRCodeEncoding encoding, TQRCode& result,
              TErrorCorrectionLevel level = TErrorCorrectionLevel::L());

 private:
  TByteMatrix FFunctionPatterns;
  TByteMatrix FUnmasked;
};

}  // namespace qr
