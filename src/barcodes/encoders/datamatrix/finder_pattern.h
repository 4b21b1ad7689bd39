#pragma once

// Splits the mapping matrix into data regions and frames each with its
// finder pattern (solid left and bottom edges) and timing pattern
// (alternating top and right edges).

#include <cstdint>
#include <vector>

#include "barcodes/encoders/datamatrix/symbol_sizes.h"

// The symbol's Rows x Cols cells, row by row, 1 = dark.
std::vector<uint8_t> DMFrameRegions(const std::vector<uint8_t>& mapping, const TECC200Attributes& size);
