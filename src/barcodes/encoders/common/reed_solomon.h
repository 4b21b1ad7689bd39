#pragma once

// Reed-Solomon error correction codewords over GF(2^8), shared by the 2D
// symbologies. The generator polynomial has the roots 2^firstRoot ...
// 2^(firstRoot + eccCount - 1): QR Code uses firstRoot 0, Data Matrix 1.

#include <cstdint>
#include <span>
#include <vector>

#include "barcodes/encoders/common/galois_field.h"

class TReedSolomon256 {
 public:
  TReedSolomon256(const TGaloisField256& field, int eccCount, int firstRoot);

  int EccCount() const { return static_cast<int>(FGenerator.size()) - 1; }
  // The eccCount check codewords of data, highest degree first.
  void Encode(std::span<const uint8_t> data, std::span<uint8_t> ecc) const;
  std::vector<uint8_t> Encode(std::span<const uint8_t> data) const;

 private:
  const TGaloisField256& FField;
  std::vector<uint8_t> FGenerator;  // monic, highest degree first
  std::vector<int> FGeneratorLog;   // logs of FGenerator[1..]
};
