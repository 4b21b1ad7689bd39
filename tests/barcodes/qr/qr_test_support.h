#pragma once

// Helpers for QR Code tests: the matrix as text for failure messages and
// decoding a symbol with zxing-cpp.

#include <string>

#include "barcodes/encoders/qr/qr_code.h"
#include "barcodes/support/zxing_decode.h"

// One line per row, '#' dark, '.' light, '?' unset.
std::string MatrixText(const qr::TByteMatrix& matrix);

// Decodes the symbol drawn `scale` pixels per module inside a four-module
// quiet zone on every side.
TDecoded DecodeSymbol(const qr::TQRCode& code, int scale = 3, bool pure = false);

// The bytes as a string, for comparisons that print readably.
std::string AsString(const std::vector<uint8_t>& bytes);
