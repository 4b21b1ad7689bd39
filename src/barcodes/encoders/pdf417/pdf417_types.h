#pragma once

// The enumerations and limits of PDF417 symbols shared by the encoding stages.

#include <cstdint>

enum class TMVPdf417CorrectionLevel : uint8_t {
  Level0 = 0,
  Level1,
  Level2,
  Level3,
  Level4,
  Level5,
  Level6,
  Level7,
  Level8,
  Auto = 9
};

inline constexpr int kPdf417MinRows = 3;
inline constexpr int kPdf417MaxRows = 90;
inline constexpr int kPdf417MaxColumns = 30;
// Reed-Solomon over GF(929) has codes of at most 928 symbols, so a symbol
// holds at most 928 codewords however many rows and columns it has.
inline constexpr int kPdf417MaxCodewords = 928;
inline constexpr int kPdf417ModulesPerCodeword = 17;
// Codeword values run 0-928: the elements of the prime field GF(929).
inline constexpr int kPdf417CodewordValues = 929;

// Codewords above the 900 data values switch modes.
inline constexpr uint16_t kTextLatch = 900;
inline constexpr uint16_t kByteLatch = 901;
inline constexpr uint16_t kNumericLatch = 902;
inline constexpr uint16_t kByteShift = 913;
inline constexpr uint16_t kByteLatch6 = 924;
inline constexpr uint16_t kEciUserDefined = 925;
inline constexpr uint16_t kEciGeneral = 926;
inline constexpr uint16_t kEciCharacterSet = 927;
inline constexpr uint16_t kPadCodeword = 900;
