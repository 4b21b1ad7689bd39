#pragma once

// The wide-to-narrow ratio of linear barcodes (Factor x 100): the range each
// symbology allows and the value a change of symbology starts from. The
// barcode element and the poly-text in barcode mode share these rules.

#include <array>
#include <cstdint>

#include "barcodes/encoders/linear/bar_types.h"

// The stored ratio brought into the range of the symbology.
int32_t ClampFactor(TMVBar codeType, int32_t factor);
// The ratio after switching to codeType: two-width symbologies keep theirs.
int32_t FactorForCodeType(TMVBar codeType, int32_t current);
// A ratio typed by the user (3.00) as stored (300), halves rounded up.
int32_t FactorFromUser(double value);

// Identifiers of TMVBar as the inspector shows them.
inline constexpr std::array<const char*, kMVBarCount> kBarNames = {
    "EAN13",    "EAN8",     "UPCA",     "UPCE0",     "CODE39",  "CODE39EX", "CODE93",
    "CODE93EX", "CODABAR",  "EAN128A",  "EAN128B",   "EAN128C", "CODE128A", "CODE128B",
    "CODE128C", "INTER_25", "INDUS_25", "MATRIX_25", "CODE11",  "MSI",      "POSTNET"};
inline constexpr std::array<const char*, 7> kCheckTypeNames = {"csNone",  "csmMod10", "csmMod10UPCE", "csmMod10Right",
                                                               "csMod11", "csMSI",    "csMSI10"};
