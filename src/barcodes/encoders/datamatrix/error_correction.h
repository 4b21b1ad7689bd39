#pragma once

// Reed-Solomon check codewords for the interleaved blocks of a symbol.

#include <cstdint>
#include <vector>

#include "barcodes/encoders/datamatrix/symbol_sizes.h"

// Appends the check codewords to the symbol's full data codewords, giving
// the codeword stream in placement order.
void DMAddErrorCorrection(std::vector<uint8_t>& codewords, const TECC200Attributes& size);
