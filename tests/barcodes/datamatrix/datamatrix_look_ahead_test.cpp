/*
 * Checks the Data Matrix look-ahead, which decides at a position whether encodation stays in ASCII
 * or latches to Base 256. A plain byte-by-byte version of the test is kept here and compared with
 * TECC200LookAhead at every position of random inputs, from both current modes. A few fixed inputs
 * pin the expected choices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "barcodes/encoders/datamatrix/look_ahead.h"

namespace {
// The look-ahead test byte by byte as written, in twelfths of a codeword,
// against which the indexed version that skips blocks is checked.
TECC200Mode PlainLookAhead(const std::string& data, size_t pos, TECC200Mode current) {
  // ASCII, C40, Text, X12, EDIFACT, Base 256.
  std::array<int, 6> n =
      current == TECC200Mode::dmAscii ? std::array{0, 12, 12, 12, 12, 15} : std::array{12, 24, 24, 24, 24, 0};
  // The starting counts charge one codeword (12) for leaving the current mode for ASCII. From
  // ASCII, Base 256 starts at 15.
  for (size_t i = pos; i < data.size(); ++i) {
    const int b = static_cast<uint8_t>(data[i]);
    const bool digit = isdigit(b), high = b > 127;
    // A digit costs half a codeword in ASCII, a high byte two, and any other byte one.
    n[0] += digit ? 6 : high ? 24 : 12;
    n[1] += (b == ' ' || digit || isupper(b)) ? 8 : high ? 32 : 16;
    n[2] += (b == ' ' || digit || islower(b)) ? 8 : high ? 32 : 16;
    n[3] += (b == '\r' || b == '*' || b == '>' || b == ' ' || digit || isupper(b)) ? 8 : high ? 52 : 40;
    n[4] += (b >= 32 && b <= 94) ? 9 : high ? 51 : 39;
    n[5] += 12;
    // Nothing is decided before five bytes have been counted.
    if (i < pos + 4) continue;
    // ASCII wins only when it is at least a whole codeword cheaper than every other mode.
    if (std::all_of(n.begin() + 1, n.end(), [&](int v) { return n[0] + 12 <= v; })) return TECC200Mode::dmAscii;
    // Base 256 wins when it is a codeword cheaper than ASCII, or no dearer than C40, Text, X12 and
    // EDIFACT.
    if (n[5] + 12 <= n[0] || std::all_of(n.begin() + 1, n.end() - 1, [&](int v) { return n[5] <= v; }))
      return TECC200Mode::dmBase256;
  }
  // At the end of the data, the counts round up to whole codewords. For a lone \xE9 from ASCII,
  // ASCII is 24 and so 2, while Base 256 is 15 + 12 = 27 and so 3, so ASCII stays.
  for (int& v : n) v = (v + 11) / 12;
  // Here Base 256 must be strictly cheaper than all five other modes.
  return std::all_of(n.begin(), n.end() - 1, [&](int v) { return n[5] < v; }) ? TECC200Mode::dmBase256
                                                                              : TECC200Mode::dmAscii;
}

TEST(DataMatrixLookAhead, ChoosesBase256ForHighBytesOnly) {
  struct TCase {
    int Line;
    std::string Data;
    TECC200Mode Mode;
  };
  const TCase cases[] = {
      {__LINE__, "\xE9\xE9\xE9\xE9\xE9", TECC200Mode::dmBase256},
      {__LINE__, "\xE9", TECC200Mode::dmAscii},
      {__LINE__, "hello world", TECC200Mode::dmAscii},
      {__LINE__, "HELLO WORLD 12345", TECC200Mode::dmAscii},
      // Base 256 is taken once it costs no more than C40, Text, X12 and
      // EDIFACT, even where ASCII is still a little cheaper.
      {__LINE__, "r\xE9sum\xE9", TECC200Mode::dmBase256},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TECC200LookAhead(c.Data).Mode(0, TECC200Mode::dmAscii), c.Mode) << "line " << c.Line;
}

TEST(DataMatrixLookAhead, IndexedTestAgreesWithPlainTest) {
  constexpr unsigned kStart = 7;
  std::mt19937 random(kStart);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // Each alphabet favours a different mode, so runs drawn from them move the cheapest mode back
  // and forth.
  const std::string alphabets[] = {"0123456789", "abcdefghij .,", "ABCDEFGHIJ *>\r", "\xE0\xE9\xFF\x80", "#$%{}|~\x01"};
  for (int n = 0; n < 60; ++n) {
    std::string data;
    const int length = pick(0, 300);
    while (static_cast<int>(data.size()) < length) {
      const std::string& alphabet = alphabets[pick(0, 4)];
      for (int run = pick(1, 40); run > 0; --run) data += alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)];
    }
    const TECC200LookAhead indexed(data);
    // ASSERT stops at the first disagreement, reporting the input, the position and the mode.
    for (size_t pos = 0; pos < data.size(); ++pos)
      for (const TECC200Mode mode : {TECC200Mode::dmAscii, TECC200Mode::dmBase256})
        ASSERT_EQ(indexed.Mode(pos, mode), PlainLookAhead(data, pos, mode))
            << "input " << n << " at " << pos << " in mode " << static_cast<int>(mode);
  }
}
}  // namespace
