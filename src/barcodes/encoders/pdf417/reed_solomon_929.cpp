#include "barcodes/encoders/pdf417/reed_solomon_929.h"

#include <algorithm>
#include <array>

#include "barcodes/encoders/pdf417/pdf417_types.h"

namespace {

constexpr int kLevels = 9;
constexpr int kPrime = kPdf417CodewordValues;
// Every level's generator, one after another: 2 + 4 + ... + 512 coefficients.
constexpr int kCoefficientCount = (2 << kLevels) - 2;

constexpr int Offset(int level) { return (2 << level) - 2; }

// The standard's coefficient table: the low coefficients of the monic
// generator (x - 3)(x - 3^2)...(x - 3^k) over GF(929), a0 first.
constexpr auto kGenerators = [] {
  std::array<uint16_t, kCoefficientCount> table{};
  for (int level = 0; level < kLevels; ++level) {
    const int k = 2 << level;
    std::array<int, 513> g{};  // g[i] is the coefficient of x^i
    g[0] = 1;
    int root = 1;
    for (int i = 1; i <= k; ++i) {
      root = root * 3 % kPrime;
      // Multiply by (x - root).
      for (int j = i; j > 0; --j) g[j] = (g[j - 1] + (kPrime - root) * g[j]) % kPrime;
      g[0] = (kPrime - root) * g[0] % kPrime;
    }
    for (int j = 0; j < k; ++j) table[Offset(level) + j] = static_cast<uint16_t>(g[j]);
  }
  return table;
}();

}  // namespace

std::span<const uint16_t> Pdf417Generator(int level) {
  return {kGenerators.data() + Offset(level), static_cast<size_t>(2) << level};
}

void Pdf417ErrorCorrection(std::span<const uint16_t> data, int level, std::span<uint16_t> ecc) {
  const std::span<const uint16_t> a = Pdf417Generator(level);
  const size_t k = a.size();
  // The remainder of data(x) * x^k divided by the generator, kept in c[k-1]
  // (highest) ... c[0]; the symbol carries its negation.
  std::array<uint32_t, 512> c{};
  for (const uint16_t d : data) {
    const uint32_t t = (d + c[k - 1]) % kPrime;
    const uint32_t minusT = (kPrime - t) % kPrime;
    for (size_t j = k - 1; j > 0; --j) c[j] = (c[j - 1] + minusT * a[j]) % kPrime;
    c[0] = minusT * a[0] % kPrime;
  }
  for (size_t j = 0; j < k; ++j) ecc[j] = static_cast<uint16_t>((kPrime - c[k - 1 - j]) % kPrime);
}
