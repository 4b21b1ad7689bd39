#pragma once

// A line of up to 64 x W modules packed into machine words, so the mask
// penalty can test many modules with one operation. Bit i is module i;
// shifting right by k brings module i + k to position i.

#include <array>
#include <bit>
#include <cstdint>

namespace qr {

template <int W>
struct TModuleBits {
  std::array<uint64_t, W> Words{};

  // The low n bits set.
  static constexpr TModuleBits Ones(int n) {
    TModuleBits r;
    for (int i = 0; i < W; ++i) {
      const int bits = n - 64 * i;
      r.Words[i] = bits >= 64 ? ~uint64_t{0} : bits <= 0 ? 0 : (uint64_t{1} << bits) - 1;
    }
    return r;
  }
  constexpr void Set(int i) { Words[i / 64] |= uint64_t{1} << (i % 64); }
  constexpr int Count() const {
    int n = 0;
    for (const uint64_t w : Words) n += std::popcount(w);
    return n;
  }

  // k in 1 .. 63.
  constexpr TModuleBits operator>>(int k) const {
    TModuleBits r;
    for (int i = 0; i < W; ++i) r.Words[i] = Words[i] >> k | (i + 1 < W ? Words[i + 1] << (64 - k) : 0);
    return r;
  }
  constexpr TModuleBits operator<<(int k) const {
    TModuleBits r;
    for (int i = 0; i < W; ++i) r.Words[i] = Words[i] << k | (i > 0 ? Words[i - 1] >> (64 - k) : 0);
    return r;
  }
  constexpr TModuleBits operator~() const {
    TModuleBits r;
    for (int i = 0; i < W; ++i) r.Words[i] = ~Words[i];
    return r;
  }
  constexpr TModuleBits operator&(const TModuleBits& o) const {
    TModuleBits r;
    for (int i = 0; i < W; ++i) r.Words[i] = Words[i] & o.Words[i];
    return r;
  }
  constexpr TModuleBits operator|(const TModuleBits& o) const {
    TModuleBits r;
    for (int i = 0; i < W; ++i) r.Words[i] = Words[i] | o.Words[i];
    return r;
  }
  constexpr TModuleBits operator^(const TModuleBits& o) const {
    TModuleBits r;
    for (int i = 0; i < W; ++i) r.Words[i] = Words[i] ^ o.Words[i];
    return r;
  }
};

}  // namespace qr
