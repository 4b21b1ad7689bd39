/*
 * Checks the Data Matrix codeword stream against hand-computed values: ASCII with digit pairs and
 * Upper Shift, Base 256 fields with their length codewords, randomised pads, the symbol size
 * chosen for a text, and the errors for data that no size, or the requested size, can hold. Each
 * table row carries __LINE__ so that a failure names its row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcodes/encoders/datamatrix/datamatrix_encoder.h"
#include "barcodes/encoders/datamatrix/encodation.h"
#include "barcodes/encoders/datamatrix/padding.h"

namespace {
using TBytes = std::vector<uint8_t>;

struct TCodewordCase {
  int Line;
  std::string Text;
  TBytes Codewords;
};

TEST(DataMatrixCodewords, AsciiAndBase256Encodation) {
  const TCodewordCase cases[] = {
      {__LINE__, "1234", {142, 164}},
      {__LINE__, "DataMatrixCode", {69, 98, 117, 98, 78, 98, 117, 115, 106, 121, 68, 112, 101, 102}},
      // A lone digit is a plain ASCII character; pairs are taken from the left.
      {__LINE__, "12345", {142, 164, 54}},
      {__LINE__, "A1B", {66, 50, 67}},
      {__LINE__, std::string("\0\x7F", 2), {1, 128}},
      // One accented letter: Upper Shift, two codewords.
      {__LINE__, "caf\xE9", {100, 98, 103, 235, 106}},
      {__LINE__, "\x80", {235, 1}},
      // Five high bytes are cheaper as a Base 256 field: latch, length and
      // bytes, each randomised by its stream position.
      {__LINE__, "\xE9\xE9\xE9\xE9\xE9", {231, 49, 170, 64, 213, 107, 1}},
      // After the field, encodation is back in ASCII with digit pairs.
      {__LINE__,
       "\xE9\xE9\xE9\xE9\xE9"
       "12",
       {231, 49, 170, 64, 213, 107, 1, 142}},
      {__LINE__, "", {}},
  };
  for (const auto& c : cases) {
    const TECC200Codewords got = DMMakeCodewords(c.Text);
    // An empty Error marks success, including for the empty text, which gives no codewords.
    EXPECT_TRUE(got.Error.empty()) << "line " << c.Line;
    EXPECT_EQ(got.Codewords, c.Codewords) << "line " << c.Line;
  }
}

// The Base 256 length takes one codeword below 250 bytes and two from 250 on. The first is n for n
// < 250, otherwise n / 250 + 249. For 250 that gives 250 then 0; for 1555 it gives 255 then 55.
// These sit at stream positions 2 and 3, after the latch 231, and are randomised by those
// positions.
TEST(DataMatrixCodewords, Base256LengthTakesTwoCodewordsFrom250Bytes) {
  for (const int n : {249, 250, 1555}) {
    const TECC200Codewords got = DMMakeCodewords(std::string(n, '\xFF'));
    ASSERT_TRUE(got.Error.empty()) << n;
    const int lengthBytes = n < 250 ? 1 : 2;
    ASSERT_EQ(got.Codewords.size(), static_cast<size_t>(1 + lengthBytes + n)) << n;
    EXPECT_EQ(got.Codewords[0], 231);
    const int first = n < 250 ? n : n / 250 + 249;
    EXPECT_EQ(got.Codewords[1], DMRandomize255(first, 2)) << n;
    if (n >= 250) {
      EXPECT_EQ(got.Codewords[2], DMRandomize255(n % 250, 3)) << n;
    }
  }
}

TEST(DataMatrixCodewords, PadsAreRandomisedAfterTheFirst) {
  // 66 is the ASCII codeword of 'A', as in the A1B row above.
  TBytes codewords = {66};
  DMPad(codewords, 5);
  // 129, then 129 + (149 p mod 253) + 1 wrapped below 255 for p = 3, 4, 5.
  EXPECT_EQ(codewords, (TBytes{66, 129, 70, 220, 115}));
  // A stream already at the requested length is left unchanged.
  DMPad(codewords, 5);
  EXPECT_EQ(codewords.size(), 5u);
}

TEST(DataMatrixCodewords, WorkedExampleSizes) {
  const TECC200Matrix digits = EncodeDataMatrix("1234");
  EXPECT_EQ(digits.Rows, 10);
  EXPECT_EQ(digits.Cols, 10);
  // Fourteen codewords of mixed-case text select 18 x 18, where "1234" fits the smallest 10 x 10
  // symbol.
  const TECC200Matrix text = EncodeDataMatrix("DataMatrixCode");
  EXPECT_EQ(text.Rows, 18);
  EXPECT_EQ(text.Cols, 18);
}

struct TErrorCase {
  int Line;
  std::string Text;
  TECC200Size Size;
  TECC200Shape Shape;
  std::string Error;
};

// Each refusal gives an invalid matrix with no cells, and the error names the stage that failed.
// For example, 1556 high bytes overflow the Base 256 stage, where the 1555 bytes tried above still
// encode.
TEST(DataMatrixCodewords, DataThatFitsNoSizeIsRefused) {
  const TErrorCase cases[] = {
      {__LINE__, std::string(1559, 'a'), ecc200_Autosize, ecc200_Square, "MakeCodeword Error"},
      {__LINE__, std::string(3117, '7'), ecc200_Autosize, ecc200_Square, "MakeCodeword Error"},
      {__LINE__, std::string(1000000, 'x'), ecc200_Autosize, ecc200_Square, "MakeCodeword Error"},
      {__LINE__, std::string(1556, '\xFF'), ecc200_Autosize, ecc200_Square, "Base256_Encode Error"},
      {__LINE__, "12345678", ecc200_10x10, ecc200_Square, "NearestSize Error"},
      {__LINE__, std::string(1557, 'a'), ecc200_132x132, ecc200_Square, "NearestSize Error"},
      {__LINE__, std::string(50, 'a'), ecc200_Autosize, ecc200_Rectangle, "NearestSize Error"},
      {__LINE__, "abcdef", ecc200_8x18, ecc200_Square, "NearestSize Error"},
  };
  for (const auto& c : cases) {
    const TECC200Matrix m = EncodeDataMatrix(c.Text, c.Size, c.Shape);
    EXPECT_FALSE(m.Valid()) << "line " << c.Line;
    EXPECT_EQ(m.Error, c.Error) << "line " << c.Line;
    EXPECT_TRUE(m.Cells.empty()) << "line " << c.Line;
  }
}

// Out-of-range size and shape values fall back to automatic sizing and a square shape, so "1234"
// still gets 10 x 10.
TEST(DataMatrixCodewords, UnknownSizeAndShapeBytesAreReadAsAutomaticSquare) {
  const TECC200Matrix m = EncodeDataMatrix("1234", static_cast<TECC200Size>(200), static_cast<TECC200Shape>(7));
  ASSERT_TRUE(m.Valid());
  EXPECT_EQ(m.Rows, 10);
  EXPECT_EQ(m.Cols, 10);
}
}  // namespace
