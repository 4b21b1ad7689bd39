#pragma once

// Pictures of PDF417 symbols for the decoder, and printing of failing ones.

#include <QImage>
#include <string>
#include <vector>

#include "barcodes/encoders/pdf417/pdf417_encoder.h"
#include "barcodes/support/zxing_decode.h"

// Rows three modules high, as readers expect, with a quiet zone on every side.
QImage Pdf417Image(const TPdf417Matrix& matrix);
// The symbol read back by zxing-cpp.
TDecoded DecodePdf417(const TPdf417Symbol& symbol);
// Whether data followed by k check codewords is a multiple of the
// generator: it vanishes at 3, 3^2, ..., 3^k.
bool VanishesAtTheRoots(const std::vector<uint16_t>& codewords, int k);
// The codewords and the size, for failure messages.
std::string Describe(const TPdf417Symbol& symbol);
