#pragma once

// Reading encoded Data Matrix symbols back for the tests.

#include <string>

#include "barcodes/encoders/datamatrix/datamatrix_encoder.h"
#include "barcodes/support/zxing_decode.h"

// The symbol drawn with a four-module quiet zone and read by zxing-cpp.
TDecoded DecodeDM(const TECC200Matrix& m);
// The matrix as text, one line per row, '#' dark and '.' light, to print
// when a symbol is not read back.
std::string MatrixText(const TECC200Matrix& m);
