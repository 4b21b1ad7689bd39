#pragma once

// Text to data codewords: ASCII encodation (digit pairs, Upper Shift) with
// Base 256 fields where the look-ahead test prefers them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TECC200Codewords {
  std::vector<uint8_t> Codewords;
  std::string Error;  // empty when the text could be encoded
};

inline constexpr int kDMMaxBase256Field = 1555;

TECC200Codewords DMMakeCodewords(std::string_view text);

// The 255-state randomising of a Base 256 codeword at stream position
// (counted from 1).
constexpr uint8_t DMRandomize255(int value, int position) {
  return static_cast<uint8_t>(value + (149 * position) % 255 + 1);
}
