#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcodes/pdf417/pdf417_test_support.h"

namespace {

using TCodewords = std::vector<uint16_t>;

// The data codewords after the length descriptor.
TCodewords DataOf(const TPdf417Symbol& symbol) {
  return TCodewords(symbol.Codewords.begin() + 1, symbol.Codewords.begin() + symbol.UsedCodewords);
}

// Text values two to a codeword, an odd last one completed with 29.
TCodewords Pack(std::vector<int> values) {
  if (values.size() % 2) values.push_back(29);
  TCodewords codewords;
  for (size_t i = 0; i < values.size(); i += 2)
    codewords.push_back(static_cast<uint16_t>(values[i] * 30 + values[i + 1]));
  return codewords;
}

}  // namespace

TEST(Pdf417Codewords, DefaultCodeIsFiveRowsOfThree) {
  const TPdf417Symbol symbol = EncodePdf417("PdfCode");
  ASSERT_TRUE(symbol.Valid());
  // P, latch to Lower, d f, shift to Alpha, C, o d e, pad.
  EXPECT_EQ(DataOf(symbol), Pack({15, 27, 3, 5, 27, 2, 14, 3, 4}));
  EXPECT_EQ(symbol.UsedCodewords, 6);
  EXPECT_EQ(symbol.ErrorLevel, 2);
  EXPECT_EQ(symbol.Rows, 5);
  EXPECT_EQ(symbol.Columns, 3);
  EXPECT_EQ(symbol.Codewords[0], 7);
  EXPECT_EQ(symbol.Codewords.size(), 15u);
  EXPECT_EQ(symbol.Codewords[6], 900);  // the one pad codeword
}

TEST(Pdf417Codewords, TextSubModeLatchesAndShifts) {
  struct TCase {
    int Line;
    const char* Text;
    std::vector<int> Values;
  };
  const TCase cases[] = {
      {__LINE__, "AB", {0, 1}},
      {__LINE__, "Ab", {0, 27, 1}},                  // Alpha has no shift to Lower
      {__LINE__, "aB", {27, 0, 27, 1}},              // Lower shifts to Alpha
      {__LINE__, "aAA", {27, 0, 28, 28, 0, 0}},      // Lower latches to Alpha through Mixed
      {__LINE__, "A1B", {0, 28, 1, 28, 1}},          // Alpha <-> Mixed
      {__LINE__, "1a", {28, 1, 27, 0}},              // Mixed -> Lower
      {__LINE__, "a1", {27, 0, 28, 1}},              // Lower -> Mixed
      {__LINE__, "A;B", {0, 29, 0, 1}},              // Alpha shifts to Punctuation
      {__LINE__, "A;;", {0, 28, 25, 0, 0}},          // Alpha latches to Punctuation
      {__LINE__, "a;b", {27, 0, 29, 0, 1}},          // Lower shifts to Punctuation
      {__LINE__, "a;;", {27, 0, 28, 25, 0, 0}},      // Lower latches to Punctuation
      {__LINE__, "1;2", {28, 1, 29, 0, 2}},          // Mixed shifts to Punctuation
      {__LINE__, "1;;", {28, 1, 25, 0, 0}},          // Mixed latches to Punctuation
      {__LINE__, ";;A", {28, 25, 0, 0, 29, 0}},      // Punctuation -> Alpha
      {__LINE__, ";;a", {28, 25, 0, 0, 29, 27, 0}},  // Punctuation -> Lower
      {__LINE__, ";;1", {28, 25, 0, 0, 29, 28, 1}},  // Punctuation -> Mixed
      {__LINE__, "a b", {27, 0, 26, 1}},             // space stays in Lower
      {__LINE__, ";,;", {28, 25, 0, 13, 0}},         // comma stays in Punctuation
      {__LINE__, "A\r\n", {0, 28, 11, 29, 15}},      // CR in Mixed, LF only in Punctuation
      {__LINE__, "\t~", {28, 12, 29, 9}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const TPdf417Symbol symbol = EncodePdf417(c.Text);
    ASSERT_TRUE(symbol.Valid());
    EXPECT_EQ(DataOf(symbol), Pack(c.Values));
  }
}

TEST(Pdf417Codewords, SegmentsAndEscapes) {
  struct TCase {
    int Line;
    std::string Text;
    TCodewords Expected;
  };
  const TCase cases[] = {
      // The standard's numeric example, and 20 digits as "1" + the digits in base 900.
      {__LINE__, "000213298174000", {902, 1, 624, 434, 632, 282, 200}},
      {__LINE__, "12345678901234567890", {902, 211, 358, 354, 304, 269, 753, 190}},
      // 13 digits stay in text compaction (Mixed).
      {__LINE__, "1234567890123", Pack({28, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3})},
      // Twelve bytes: latch 924 and two groups of five.
      {__LINE__,
       std::string("\x00\x01\x02\xfd\xfe\xff\x80\x81\x82\x83\x84\x85", 12),
       {924, 0, 5, 864, 364, 15, 215, 318, 502, 193, 33}},
      // Seven bytes: latch 901, one group and a single byte.
      {__LINE__, std::string("\x00\x01\x02\xfd\xfe\xff\x80", 7), {901, 0, 5, 864, 364, 15, 128}},
      // Five text characters before a byte are not worth a latch; six are.
      {__LINE__, "abcde\xff", {924, 163, 179, 507, 603, 675}},
      {__LINE__, "abcdef\xff",
       [] {
         TCodewords c = Pack({27, 0, 1, 2, 3, 4, 5});
         c.insert(c.end(), {901, 255});
         return c;
       }()},
      // A byte then text to the end latches back with 900.
      {__LINE__,
       "\xff"
       "ab",
       {901, 255, 900, 810, 59}},
      // Text, a long digit run, text again.
      {__LINE__, "AB12345678901234CD",
       [] {
         TCodewords c = Pack({0, 1});
         c.insert(c.end(), {902, 171, 209, 269, 12, 434, 900});
         const TCodewords tail = Pack({2, 3});
         c.insert(c.end(), tail.begin(), tail.end());
         return c;
       }()},
      // ECIs in their three ranges; an odd value before one is completed with a latch.
      {__LINE__, "\\G000003", {927, 3}},
      {__LINE__, "\\G001234", {926, 0, 334}},
      {__LINE__, "\\G811000", {925, 100}},
      {__LINE__, "\\G999999", {}},
      {__LINE__, "A\\G000003B", {0 * 30 + 28, 927, 3, 28 * 30 + 1}},
      // Character escapes, and a backslash that starts none.
      {__LINE__, "\\\\", Pack({29, 5})},
      {__LINE__, "\\X41\\066", Pack({0, 1})},
      {__LINE__, "\\Xq1\\1x3", {913, 0, 913, 0}},  // malformed digits give 0
      {__LINE__, "\\X80", {913, 128}},             // a byte in text: the byte shift
      {__LINE__, "A\\q", Pack({0, 28, 25, 5, 29, 27, 16})},
      {__LINE__, "AB\\X4", Pack({0, 1, 29, 5, 23, 28, 4})},  // cut short: ordinary text
      // A codeword of its own, after the pad of a pending value.
      {__LINE__, "A\\C123", {29, 123}},
      {__LINE__, "\\C928", {928}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const TPdf417Symbol symbol = EncodePdf417(c.Text);
    ASSERT_TRUE(symbol.Valid());
    EXPECT_EQ(DataOf(symbol), c.Expected);
  }
}

TEST(Pdf417Codewords, InvalidInputs) {
  struct TCase {
    int Line;
    std::string Text;
    TPdf417Options Options;
    TPdf417Error Error;
  };
  const TCase cases[] = {
      {__LINE__, "ab\\G00003x", {}, TPdf417Error::BadEscape},
      {__LINE__, "ab\\C929", {}, TPdf417Error::BadEscape},
      {__LINE__, std::string(1109, '\xff'), {TMVPdf417CorrectionLevel::Level0}, TPdf417Error::TooLong},
      {__LINE__, std::string(1108, '\xff'), {}, TPdf417Error::TooLong},  // the automatic level takes room
      {__LINE__, std::string(1 << 20, 'x'), {}, TPdf417Error::TooLong},
      {__LINE__, "PdfCode", {TMVPdf417CorrectionLevel::Auto, 3, 2}, TPdf417Error::TooLong},
      {__LINE__, "PdfCode", {TMVPdf417CorrectionLevel::Auto, 90, 30}, TPdf417Error::TooLong},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const TPdf417Symbol symbol = EncodePdf417(c.Text, c.Options);
    EXPECT_EQ(symbol.Error, c.Error);
    EXPECT_TRUE(symbol.Matrix.Modules.empty());
  }
}
