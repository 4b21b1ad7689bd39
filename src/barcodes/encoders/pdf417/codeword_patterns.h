#pragma once

// The bar-space pattern of every codeword in each of the three clusters.

#include <cstdint>

#include "barcodes/encoders/pdf417/pdf417_types.h"

// The 17 modules of codeword (0-928) in cluster 0, 1 or 2 (the standard's
// clusters 0, 3 and 6), first module in bit 16, 1 = bar.
uint32_t CodewordPattern(int cluster, uint16_t codeword);
