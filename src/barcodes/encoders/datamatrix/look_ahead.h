#pragma once

// The look-ahead test that decides, byte by byte, whether the rest of the
// data is cheaper in ASCII or in Base 256 encodation.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

enum class TECC200Mode { dmAscii, dmBase256 };

class TECC200LookAhead {
 public:
  explicit TECC200LookAhead(std::string_view data);

  // The mode for the byte at pos, given the mode the encoder is in.
  TECC200Mode Mode(size_t pos, TECC200Mode current) const;

  // Estimated cost of the data in ASCII, C40, Text, X12, EDIFACT and Base
  // 256, in twelfths of a codeword.
  using TCosts = std::array<int, 6>;
  // Differences of two costs, one per comparison the test makes.
  using TGaps = std::array<int, 10>;

 private:
  // FPrefix[k]: the costs of the first k bytes. The test compares costs of
  // the bytes from pos up to k; FBlockMin holds the smallest gaps of each
  // block of prefixes, which lets it skip blocks where no choice can fall.
  std::vector<TCosts> FPrefix;
  std::vector<TGaps> FBlockMin;
};
