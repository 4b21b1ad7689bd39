/*
 * Maps each TECC200Size to its row in a fixed attribute table and finds the smallest size of a
 * given shape whose data capacity holds a codeword count. The table row is the enum value minus
 * one, because ecc200_Autosize takes value 0 and has no row. Square sizes fill the rows before the
 * 8x18 entry and rectangles fill the rest. Each group grows in data capacity, so the first fit
 * found is the smallest.
 */
#include "barcodes/encoders/datamatrix/symbol_sizes.h"

#include <array>

namespace {
// ISO/IEC 16022 table 7, ECC 200 symbol attributes, in TECC200Size order:
// symbol size, data region size, data and check codewords, interleaved blocks.
constexpr std::array<TECC200Attributes, 30> kSizes{{
    {10, 10, 8, 8, 3, 5, 1},          {12, 12, 10, 10, 5, 7, 1},        {14, 14, 12, 12, 8, 10, 1},
    {16, 16, 14, 14, 12, 12, 1},      {18, 18, 16, 16, 18, 14, 1},      {20, 20, 18, 18, 22, 18, 1},
    {22, 22, 20, 20, 30, 20, 1},      {24, 24, 22, 22, 36, 24, 1},      {26, 26, 24, 24, 44, 28, 1},
    {32, 32, 14, 14, 62, 36, 1},      {36, 36, 16, 16, 86, 42, 1},      {40, 40, 18, 18, 114, 48, 1},
    {44, 44, 20, 20, 144, 56, 1},     {48, 48, 22, 22, 174, 68, 1},     {52, 52, 24, 24, 204, 84, 2},
    {64, 64, 14, 14, 280, 112, 2},    {72, 72, 16, 16, 368, 144, 4},    {80, 80, 18, 18, 456, 192, 4},
    {88, 88, 20, 20, 576, 224, 4},    {96, 96, 22, 22, 696, 272, 4},    {104, 104, 24, 24, 816, 336, 6},
    {120, 120, 18, 18, 1050, 408, 6}, {132, 132, 20, 20, 1304, 496, 8}, {144, 144, 22, 22, 1558, 620, 10},
    {8, 18, 6, 16, 5, 7, 1},          {8, 32, 6, 14, 10, 11, 1},        {12, 26, 10, 24, 16, 14, 1},
    {12, 36, 10, 16, 22, 18, 1},      {16, 36, 14, 16, 32, 24, 1},      {16, 48, 14, 22, 49, 28, 1},
}};

// Enum value of the first rectangle; the last square is the value just before it.
constexpr int kFirstRectangle = ecc200_8x18;
}  // namespace

// The size must not be ecc200_Autosize, whose value 0 has no row.
const TECC200Attributes& ECC200Attributes(TECC200Size size) { return kSizes[size - 1]; }

std::optional<TECC200Size> ECC200NearestSize(int dataCodewords, TECC200Shape shape) {
  // For 20 data codewords, a square search passes 18x18 (holds 18) and returns ecc200_20x20 (holds
  // 22). A rectangle search returns ecc200_12x36 (holds 22).
  const int first = shape == ecc200_Square ? ecc200_10x10 : kFirstRectangle;
  const int last = shape == ecc200_Square ? kFirstRectangle - 1 : ecc200_16x48;
  for (int size = first; size <= last; ++size)
    if (kSizes[size - 1].DataCodewords >= dataCodewords) return static_cast<TECC200Size>(size);
  // Reached when the count exceeds the largest size of the shape: 1558 for squares, 49 for
  // rectangles.
  return std::nullopt;
}
