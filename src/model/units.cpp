#include "model/units.h"

#include <cmath>

#include "model/label_stream.h"

int32_t UnitsToInternal(TMVUnits units, double value) {
  // The factors are applied in two steps as the stored values always were,
  // so that results agree to the last unit.
  long double v = value;
  switch (units) {
    case TMVUnits::unMM:
      v = v * 10 * 10;
      break;
    case TMVUnits::unINCH:
      v = v * 254 * 10;
      break;
    case TMVUnits::unCM:
      v = v * 100 * 10;
      break;
  }
  // A value beyond what a label can hold ends where the loader ends it
  // (NaN included) instead of overflowing the conversion.
  if (!(v > -kMaxLength)) return -kMaxLength;
  if (!(v < kMaxLength)) return kMaxLength;
  return static_cast<int32_t>(std::nearbyint(v));
}

float InternalToUnits(TMVUnits units, int32_t n) {
  switch (units) {
    case TMVUnits::unMM:
      return static_cast<float>(n / 100.0);
    case TMVUnits::unINCH:
      return static_cast<float>(n / 2540.0);
    case TMVUnits::unCM:
      return static_cast<float>(n / 1000.0);
  }
  return static_cast<float>(n);
}
