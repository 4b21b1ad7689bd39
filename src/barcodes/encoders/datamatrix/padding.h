#pragma once

// Fills the unused data capacity of a symbol with pad codewords.

#include <cstdint>
#include <vector>

void DMPad(std::vector<uint8_t>& codewords, int capacity);
