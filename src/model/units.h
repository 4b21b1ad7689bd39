#pragma once

// Lengths are stored in hundredths of a millimetre; the user reads and
// writes them as floats in the document's unit.

#include <cstdint>

// Ordinals are stored in label files.
enum class TMVUnits : uint8_t { unMM = 0, unINCH = 1, unCM = 2 };

// value in units -> 1/100 mm, rounded to nearest with halves to even and
// clamped to +-100 m.
int32_t UnitsToInternal(TMVUnits units, double value);
// 1/100 mm -> units.
float InternalToUnits(TMVUnits units, int32_t n);
