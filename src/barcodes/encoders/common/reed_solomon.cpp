/*
 * Builds the generator polynomial once per field, check count and first root. It caches the logs
 * of its coefficients, so encoding is a long division of the data by the generator using only
 * table lookups.
 */
#include "barcodes/encoders/common/reed_solomon.h"

#include <algorithm>

TReedSolomon256::TReedSolomon256(const TGaloisField256& field, int eccCount, int firstRoot) : FField(field) {
  // This starts from the polynomial 1, and each pass raises the degree by one. For example,
  // eccCount 2 with firstRoot 1 gives (x+2)(x+4) = x² + 6x + 8.
  FGenerator.assign(1, 1);
  for (int i = 0; i < eccCount; ++i) {
    // Multiply by (x - 2^(firstRoot + i)); subtraction is addition in GF(2^8).
    const uint8_t root = field.Exp(firstRoot + i);
    std::vector<uint8_t> next(FGenerator.size() + 1, 0);
    for (size_t j = 0; j < FGenerator.size(); ++j) {
      next[j] ^= FGenerator[j];
      next[j + 1] ^= field.Mul(FGenerator[j], root);
    }
    FGenerator = std::move(next);
  }
  // Zero coefficients have no logarithm, so they are stored as -1 and skipped by Encode.
  for (size_t j = 1; j < FGenerator.size(); ++j) FGeneratorLog.push_back(FGenerator[j] ? field.Log(FGenerator[j]) : -1);
}

// ecc needs at least EccCount entries and must not be empty; the vector overload skips the call
// when EccCount is 0.
void TReedSolomon256::Encode(std::span<const uint8_t> data, std::span<uint8_t> ecc) const {
  const size_t n = FGeneratorLog.size();
  std::fill(ecc.begin(), ecc.end(), uint8_t{0});
  // Polynomial division by the generator, keeping the remainder in ecc.
  for (const uint8_t d : data) {
    // The leading remainder term plus the next data byte is the quotient term. The remainder
    // shifts one place, then gains that term times the generator.
    const uint8_t factor = d ^ ecc[0];
    std::copy(ecc.begin() + 1, ecc.begin() + static_cast<std::ptrdiff_t>(n), ecc.begin());
    ecc[n - 1] = 0;
    if (factor == 0) continue;
    const int lf = FField.Log(factor);
    for (size_t j = 0; j < n; ++j)
      if (FGeneratorLog[j] >= 0) ecc[j] ^= FField.Exp(lf + FGeneratorLog[j]);
  }
}

std::vector<uint8_t> TReedSolomon256::Encode(std::span<const uint8_t> data) const {
  std::vector<uint8_t> ecc(FGeneratorLog.size());
  if (!ecc.empty()) Encode(data, ecc);
  return ecc;
}
