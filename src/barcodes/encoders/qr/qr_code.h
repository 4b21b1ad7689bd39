#pragma once

// One encoded QR Code symbol, or the reason there is none.

#include <string>

#include "barcodes/encoders/qr/byte_matrix.h"
#include "barcodes/encoders/qr/error_correction_level.h"
#include "barcodes/encoders/qr/qr_mode.h"

namespace qr {

struct TQRCode {
  TQRMode Mode = TQRMode::Byte;
  TErrorCorrectionLevel ECLevel = TErrorCorrectionLevel::L();
  int Version = 0;
  int MaskPattern = -1;
  TByteMatrix Matrix;   // Version's dimension square; empty when invalid
  std::string Invalid;  // why no symbol was built; empty for a valid one

  bool IsValid() const { return Invalid.empty(); }
};

}  // namespace qr
