#pragma once

// Pictures of PDF417 symbols for the decoder, and printing of failing ones.

#include <QImage>
#include <string>

#include "barcodes/encoders/pdf417/pdf417_encoder.h"
#include "barcodes/support/zxing_decode.h"

// Rows three modules high, as readers expect, with a quiet zone on every side.
QImage Pdf417Image(const TPdf417Matrix& matrix);
// The symbol read back by zxing-cpp.
TDecoded DecodePdf417(const TPdf417Symbol& symbol);
// The codewords and the size, for failure messages.
std::string Describe(const TPdf417Symbol& symbol);
