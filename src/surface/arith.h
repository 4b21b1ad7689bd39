#pragma once

// Integer arithmetic shared by drawing, geometry and printing.

#include <cmath>
#include <cstdint>

// a * b / c with a 64-bit intermediate, rounded to nearest (halves away from
// zero); c == 0 yields -1 as the platform call did.
constexpr int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t num = static_cast<int64_t>(a) * b;
  int64_t den = c;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const int64_t half = den / 2;
  const int64_t q = num >= 0 ? (num + half) / den : -((-num + half) / den);
  return static_cast<int32_t>(q);
}

// Integer part truncated toward zero, plus one when the fraction is >= 0.5.
// Negative values are truncated toward zero, so -2.7 gives -2.
inline int32_t RoundHalfUp(double x) {
  const double t = std::trunc(x);
  return static_cast<int32_t>(t) + ((x - t) >= 0.5 ? 1 : 0);
}

// "Rounded" without qualification in the label model: halves to even.
inline int64_t RoundHalfEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }
