#include "barcodes/bar_factor.h"

#include <algorithm>
#include <cmath>

#include "common/arith.h"

int32_t ClampFactor(TMVBar codeType, int32_t factor) {
  factor = std::clamp(factor, 100, 600);
  switch (codeType) {
    case TMVBar::EAN13:
    case TMVBar::EAN8:
    case TMVBar::UPCA:
    case TMVBar::CODE39:
    case TMVBar::CODE39EX:
    case TMVBar::INTER_25:
    case TMVBar::INDUS_25:
    // Codabar readers expect wide elements 2 to 3 times the narrow ones;
    // below 2.00 they no longer tell them apart.
    case TMVBar::CODABAR:
      return std::clamp(factor, 200, 300);
    case TMVBar::MATRIX_25:
      return std::clamp(factor, 225, 300);
    default:
      return factor;
  }
}

int32_t FactorForCodeType(TMVBar codeType, int32_t current) {
  switch (codeType) {
    case TMVBar::POSTNET:
      return 100;
    case TMVBar::CODE39:
    case TMVBar::CODE39EX:
    case TMVBar::CODABAR:
    case TMVBar::INTER_25:
    case TMVBar::INDUS_25:
    case TMVBar::MATRIX_25:
      return current;
    default:
      return 200;
  }
}

int32_t FactorFromUser(double value) {
  if (!std::isfinite(value)) return 0;
  // Far beyond the 1.00-6.00 range the getter allows, but inside 32 bits.
  return RoundHalfUp(std::clamp(value, -1e6, 1e6) * 100);
}
