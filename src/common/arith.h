#pragma once

// Integer arithmetic shared by drawing, geometry, printing and the encoders;
// it depends on nothing, so every layer may use it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// a * b / c with a 64-bit intermediate, rounded to nearest (halves away from
// zero); c == 0 yields -1 instead of dividing by zero.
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

// v clamped to the 32-bit range.
constexpr int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// "Rounded" without qualification in the label model: halves to even.
inline int64_t RoundHalfEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }
