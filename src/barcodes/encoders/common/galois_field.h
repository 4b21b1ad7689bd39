#pragma once

// Arithmetic in GF(2^8) given by its primitive polynomial (QR Code uses
// 0x11D, Data Matrix 0x12D); the generator element is 2.

#include <array>
#include <cstdint>

class TGaloisField256 {
 public:
  constexpr explicit TGaloisField256(uint16_t primitive) {
    int x = 1;
    for (int i = 0; i < 255; ++i) {
      FExp[i] = static_cast<uint8_t>(x);
      FExp[i + 255] = static_cast<uint8_t>(x);
      FLog[x] = static_cast<uint8_t>(i);
      x <<= 1;
      if (x & 0x100) x ^= primitive;
    }
    FExp[510] = FExp[0];
    FExp[511] = FExp[1];
  }

  constexpr uint8_t Exp(int i) const { return FExp[i % 255]; }
  constexpr int Log(uint8_t a) const { return FLog[a]; }  // a != 0
  constexpr uint8_t Mul(uint8_t a, uint8_t b) const { return (a == 0 || b == 0) ? 0 : FExp[FLog[a] + FLog[b]]; }

 private:
  std::array<uint8_t, 512> FExp{};
  std::array<uint8_t, 256> FLog{};
};

inline constexpr TGaloisField256 kQrCodeField{0x11D};
inline constexpr TGaloisField256 kDataMatrixField{0x12D};
