#pragma once

// The ECC 200 symbol sizes and their attributes.

#include <cstdint>
#include <optional>

enum TECC200Size : uint8_t {
  ecc200_Autosize = 0,
  ecc200_10x10,
  ecc200_12x12,
  ecc200_14x14,
  ecc200_16x16,
  ecc200_18x18,
  ecc200_20x20,
  ecc200_22x22,
  ecc200_24x24,
  ecc200_26x26,
  ecc200_32x32,
  ecc200_36x36,
  ecc200_40x40,
  ecc200_44x44,
  ecc200_48x48,
  ecc200_52x52,
  ecc200_64x64,
  ecc200_72x72,
  ecc200_80x80,
  ecc200_88x88,
  ecc200_96x96,
  ecc200_104x104,
  ecc200_120x120,
  ecc200_132x132,
  ecc200_144x144,
  ecc200_8x18,
  ecc200_8x32,
  ecc200_12x26,
  ecc200_12x36,
  ecc200_16x36,
  ecc200_16x48,
};

enum TECC200Shape : uint8_t { ecc200_Square = 0, ecc200_Rectangle = 1 };

// One symbol size: the whole symbol, one data region, and the codewords with
// their split into interleaved Reed-Solomon blocks.
struct TECC200Attributes {
  int Rows;
  int Cols;
  int RegionRows;
  int RegionCols;
  int DataCodewords;
  int EccCodewords;
  int Blocks;

  int RegionsDown() const { return Rows / (RegionRows + 2); }
  int RegionsAcross() const { return Cols / (RegionCols + 2); }
  int MappingRows() const { return RegionsDown() * RegionRows; }
  int MappingCols() const { return RegionsAcross() * RegionCols; }
  int EccPerBlock() const { return EccCodewords / Blocks; }
};

inline constexpr int kECC200MaxDataCodewords = 1558;

// Attributes of a size other than ecc200_Autosize.
const TECC200Attributes& ECC200Attributes(TECC200Size size);
// The smallest size of the shape that holds the codewords, if any.
std::optional<TECC200Size> ECC200NearestSize(int dataCodewords, TECC200Shape shape);
