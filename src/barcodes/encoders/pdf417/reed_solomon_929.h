#pragma once

// Reed-Solomon error correction over the prime field GF(929), whose elements
// are the codeword values themselves.

#include <cstdint>
#include <span>

// The generator coefficients a0 ... a(k-1) of level 0-8 (k = 2^(level + 1)),
// as the standard's error correction coefficient table lists them.
std::span<const uint16_t> Pdf417Generator(int level);

// Writes the k check codewords of data into ecc (k = ecc.size() =
// 2^(level + 1)), in the order they follow the data in the symbol.
void Pdf417ErrorCorrection(std::span<const uint16_t> data, int level, std::span<uint16_t> ecc);
