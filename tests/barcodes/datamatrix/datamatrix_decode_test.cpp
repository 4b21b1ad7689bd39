#include <gtest/gtest.h>

#include <random>
#include <string>

#include "barcodes/datamatrix/datamatrix_test_support.h"

namespace {
std::string Bytes(const TDecoded& d) { return std::string(d.Bytes.begin(), d.Bytes.end()); }

// Encodes, reads back with zxing-cpp and compares the bytes; prints the
// matrix when the reader disagrees.
void ExpectRoundTrip(const std::string& text, TECC200Size size, TECC200Shape shape, const std::string& where) {
  const TECC200Matrix m = EncodeDataMatrix(text, size, shape);
  ASSERT_TRUE(m.Valid()) << where << ": " << m.Error;
  const TDecoded d = DecodeDM(m);
  EXPECT_TRUE(d.Ok && Bytes(d) == text) << where << "\n" << MatrixText(m);
}

struct TRoundTripCase {
  int Line;
  std::string Text;
  int Rows;
  int Cols;
  TECC200Shape Shape = ecc200_Square;
};

TEST(DataMatrixDecode, EncodationsReadBack) {
  const TRoundTripCase cases[] = {
      {__LINE__, "1234", 10, 10},
      {__LINE__, "DataMatrixCode", 18, 18},
      {__LINE__, "", 10, 10},
      {__LINE__, "A", 10, 10},
      {__LINE__, "0123456789012345678901234567890123456789", 20, 20},
      {__LINE__, "Lot 42, exp. 2025-12-31; qty 1/2 @ 3.50 EUR", 26, 26},
      {__LINE__,
       "Fa\xE7"
       "ade na\xEF"
       "ve r\xE9sum\xE9",
       20, 20},
      {__LINE__, std::string("\x00\x01\x1F\x7F\x80\xFE\xFF", 7), 16, 16},
      {__LINE__,
       "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9"
       "12345678",
       18, 18},
      {__LINE__, "abc\xE0\xE1\xE2\xE3\xE4\xE5xyz99\xF0\xF1\xF2\xF3\xF4\xF5\xF6", 22, 22},
      // Base 256 fields with one and two length codewords.
      {__LINE__, std::string(249, '\xAA'), 64, 64},
      {__LINE__, std::string(300, '\xAA'), 72, 72},
      // The largest symbol filled by digit pairs and by one Base 256 field.
      {__LINE__, std::string(3116, '7'), 144, 144},
      {__LINE__, std::string(1555, '\xFF'), 144, 144},
      {__LINE__, "HELLO", 8, 18, ecc200_Rectangle},
      {__LINE__, "Rectangular symbol 16x48 ok!", 16, 36, ecc200_Rectangle},
  };
  for (const auto& c : cases) {
    const std::string where = "line " + std::to_string(c.Line);
    const TECC200Matrix m = EncodeDataMatrix(c.Text, ecc200_Autosize, c.Shape);
    ASSERT_TRUE(m.Valid()) << where << ": " << m.Error;
    EXPECT_EQ(m.Rows, c.Rows) << where;
    EXPECT_EQ(m.Cols, c.Cols) << where;
    ExpectRoundTrip(c.Text, ecc200_Autosize, c.Shape, where);
  }
}

// Every size filled to its last data codeword, chosen both explicitly and
// automatically, so every placement corner case and block split is read.
TEST(DataMatrixDecode, EverySizeFullToCapacity) {
  for (int s = ecc200_10x10; s <= ecc200_16x48; ++s) {
    const TECC200Size size = static_cast<TECC200Size>(s);
    const TECC200Attributes& a = ECC200Attributes(size);
    std::string text;
    for (int i = 0; i < a.DataCodewords; ++i) text += "Data matrix, ECC 200 size test!"[i % 31];
    const std::string where = std::to_string(a.Rows) + " x " + std::to_string(a.Cols);
    const TECC200Shape shape = s < ecc200_8x18 ? ecc200_Square : ecc200_Rectangle;
    const TECC200Matrix m = EncodeDataMatrix(text, ecc200_Autosize, shape);
    ASSERT_TRUE(m.Valid()) << where << ": " << m.Error;
    EXPECT_EQ(m.Rows, a.Rows) << where;
    EXPECT_EQ(m.Cols, a.Cols) << where;
    ExpectRoundTrip(text, size, shape, where);
    // Short data in the same chosen size exercises the padding.
    ExpectRoundTrip("1", size, shape, where + " padded");
  }
}

TEST(DataMatrixDecode, FinderAndTimingPatterns) {
  const TECC200Matrix m = EncodeDataMatrix("x", ecc200_36x36);
  ASSERT_TRUE(m.Valid());
  // Two regions of 16 x 16 each way: every region has a solid left and
  // bottom edge and alternating top and right edges.
  for (const int origin : {0, 18})
    for (int i = 0; i < 18; ++i) {
      EXPECT_TRUE(m.Dark(origin + i, origin)) << i;
      EXPECT_TRUE(m.Dark(origin + 17, origin + i)) << i;
      EXPECT_EQ(m.Dark(origin, origin + i), i % 2 == 0) << i;
      EXPECT_EQ(m.Dark(origin + i, origin + 17), i % 2 == 1) << i;
    }
}

// Random texts of random length built from digit runs, printable text and
// arbitrary bytes, so ASCII, digit pairs, Upper Shift and Base 256 meet in
// every order. The fixed start value keeps failures reproducible.
TEST(DataMatrixDecode, RandomizedRoundTrip) {
  constexpr unsigned kStart = 20240611;
  std::mt19937 random(kStart);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int n = 0; n < 1000; ++n) {
    const int length = pick(0, 9) == 0 ? pick(100, 1000) : pick(0, 60);
    std::string text;
    while (static_cast<int>(text.size()) < length) {
      const int run = pick(1, 12);
      const int kind = pick(0, 3);
      for (int i = 0; i < run; ++i) {
        switch (kind) {
          case 0:
            text += static_cast<char>(pick('0', '9'));
            break;
          case 1:
            text += static_cast<char>(pick(' ', '~'));
            break;
          case 2:
            text += static_cast<char>(pick(128, 255));
            break;
          default:
            text += static_cast<char>(pick(0, 255));
            break;
        }
      }
    }
    text.resize(length);
    ExpectRoundTrip(text, ecc200_Autosize, ecc200_Square, "input " + std::to_string(n));
    if (HasFailure()) break;
  }
}
}  // namespace
