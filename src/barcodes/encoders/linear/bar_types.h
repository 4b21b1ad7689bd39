#pragma once

// The symbologies and check types of linear barcodes. Both are stored as one
// byte in label files, so the ordinals never change.

#include <cstdint>

enum class TMVBar : uint8_t {
  EAN13 = 0,
  EAN8 = 1,
  UPCA = 2,
  UPCE0 = 3,
  CODE39 = 4,
  CODE39EX = 5,
  CODE93 = 6,
  CODE93EX = 7,
  CODABAR = 8,
  EAN128A = 9,
  EAN128B = 10,
  EAN128C = 11,
  CODE128A = 12,
  CODE128B = 13,
  CODE128C = 14,
  INTER_25 = 15,
  INDUS_25 = 16,
  MATRIX_25 = 17,
  CODE11 = 18,
  MSI = 19,
  POSTNET = 20,
};
inline constexpr int kMVBarCount = 21;

// Stored with every barcode element; the symbology alone decides which check
// algorithm applies.
enum class TMVCheckType : uint8_t {
  csNone = 0,
  csmMod10 = 1,
  csmMod10UPCE = 2,
  csmMod10Right = 3,
  csMod11 = 4,
  csMSI = 5,
  csMSI10 = 6,
};
