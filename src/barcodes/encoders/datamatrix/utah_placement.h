#pragma once

// Places the codeword stream in the mapping matrix (the data regions joined
// without their finder and timing patterns).

#include <cstdint>
#include <span>
#include <vector>

// rows x cols cells, row by row, 1 = dark.
std::vector<uint8_t> DMPlaceCodewords(std::span<const uint8_t> codewords, int rows, int cols);
