#pragma once

// The element-code alphabet of bar patterns and the widths it is drawn with.
//
// A pattern holds one code per bar or space, left to right: "0"-"3" spaces of
// width W0-W3, "4" a space inside a guard pattern (W0), "5"-"8" full-height
// bars of width W0-W3, "9" a guard bar extended below the bars (W0) and "A" a
// short bar, bottom-aligned, 2/5 of the bar height (W0).
//
// Width model: W0 is the module width, W1 = module x Factor (halves to even),
// W2 = MulDiv(W1, 3, 2), W3 = 2 x W1. Symbologies measured in modules of 1-4
// units (EAN/UPC, Code 93, Code 128) always take Factor 2, so that code k - 1
// or k + 4 is exactly k modules wide.

#include <cstdint>
#include <string_view>

#include "barcodes/encoders/linear/bar_types.h"

enum class TBarKind : uint8_t { bkNone, bkSpace, bkBar, bkGuardBar, bkShortBar };

struct TBarWidths {
  int32_t W0 = 0;
  int32_t W1 = 0;
  int32_t W2 = 0;
  int32_t W3 = 0;
};

// module and the element's wide-to-narrow ratio x 100 (Factor 3.00 = 300).
TBarWidths BarWidths(TMVBar codeType, int32_t module, int32_t factorPercent);

// bkNone for a character outside the alphabet.
TBarKind CodeKind(char code);
// 0 for a character outside the alphabet.
int32_t CodeWidth(char code, const TBarWidths& widths);
// leftMargin + the widths of all codes + leftMargin, saturated to 32 bits.
int32_t PatternWidth(std::string_view pattern, const TBarWidths& widths, int32_t leftMargin);
