/*
 * Each case is encoded with EncodePdf417, drawn as an image and read back by zxing-cpp through
 * DecodePdf417, and the reader's bytes must equal the expected content. DecodeCases builds the
 * shared table that ReaderYieldsTheContent walks in order: plain text, digit runs, byte runs,
 * every correction level, fixed sizes, the truncated form, the largest symbol and the escapes. Two
 * more tests cover things the table cannot state: an ECI that changes how the reader decodes the
 * text after it, and the empty text, which a reader refuses and so is checked through its
 * codewords alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "barcodes/pdf417/pdf417_test_support.h"

namespace {

using L = TMVPdf417CorrectionLevel;

// One table entry; Options left as {} means the encoder's defaults (automatic level, free size,
// not truncated).
struct TDecodeCase {
  int Line;
  std::string Text;
  TPdf417Options Options;
  std::string Content;  // the bytes a reader yields, when not the text itself
};

std::vector<TDecodeCase> DecodeCases() {
  // Latin-1 letters (bytes above 0x7f) sit between ASCII text, digits and punctuation, so one
  // sentence makes the encoder switch between text and byte segments.
  const std::string sentence =
      "Label 42: Gr\xfc\xdf"
      "e aus K\xf6ln, 20% off; <b>ok</b>";
  // The 45 + 10 + 44 = 99 digit case is one long numeric run, longer than the 44 digits that fit
  // one group of numeric codewords.
  std::vector<TDecodeCase> cases = {
      {__LINE__, "PdfCode", {}, ""},
      {__LINE__, "HELLO WORLD", {}, ""},
      {__LINE__, "hello world", {}, ""},
      {__LINE__, "12#-./:$+%*=^& ,", {}, ""},
      {__LINE__, "<>@[]_`~!\"|()?{}';\n", {}, ""},
      {__LINE__, "Ab1;cD\r\n\tx y!Z;;z", {}, ""},
      {__LINE__, "12345678901234567890", {}, ""},
      {__LINE__, std::string(45, '7') + "0123456789" + std::string(44, '1'), {}, ""},
      {__LINE__, "Lot 123456789012345678 expires 2031-12-31", {}, ""},
      {__LINE__, std::string("\x00\x01\x02\xfd\xfe\xff\x80\x81\x82\x83\x84\x85", 12), {}, ""},
      {__LINE__, "\x80\x81\x82\x83\x84\x85\x86", {}, ""},
      {__LINE__, "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a", {}, ""},
      {__LINE__,
       "\xff"
       "abc",
       {},
       ""},
      {__LINE__, sentence, {}, ""},
      // Every level, fixed rows, columns or both, and the truncated form.
      {__LINE__, sentence, {L::Level0}, ""},
      {__LINE__, sentence, {L::Level1}, ""},
      {__LINE__, sentence, {L::Level3}, ""},
      {__LINE__, sentence, {L::Level4}, ""},
      {__LINE__, sentence, {L::Level5}, ""},
      {__LINE__, sentence, {L::Level6}, ""},
      {__LINE__, sentence, {L::Level7}, ""},
      {__LINE__, sentence, {L::Level8}, ""},
      {__LINE__, sentence, {L::Auto, 0, 1}, ""},
      {__LINE__, sentence, {L::Auto, 0, 30}, ""},
      {__LINE__, sentence, {L::Auto, 4, 0}, ""},
      {__LINE__, sentence, {L::Auto, 90, 0}, ""},
      {__LINE__, sentence, {L::Level2, 20, 5}, ""},
      {__LINE__, "PdfCode", {L::Auto, 0, 0, true}, ""},
      {__LINE__, sentence, {L::Level4, 0, 6, true}, ""},
      // The largest symbol: 32 x 29 = 928 codewords.
      {__LINE__, std::string(1108, '\xee'), {L::Level0}, ""},
      // Escapes.
      {__LINE__, "C:\\\\temp\\\\\\X41\\066", {}, "C:\\temp\\AB"},
      {__LINE__, "bytes \\X80\\255!", {}, "bytes \x80\xff!"},
  };
  // An empty Content stands for the text itself, so no table entry can expect an empty read; the
  // empty input is tested on its own below.
  for (TDecodeCase& c : cases)
    if (c.Content.empty()) c.Content = c.Text;
  return cases;
}

}  // namespace

TEST(Pdf417Decode, ReaderYieldsTheContent) {
  for (const TDecodeCase& c : DecodeCases()) {
    SCOPED_TRACE(c.Line);
    const TPdf417Symbol symbol = EncodePdf417(c.Text, c.Options);
    ASSERT_TRUE(symbol.Valid());
    // The symbol is only valid if encoding found room, checked just above, so the reader always
    // gets a drawable matrix here.
    const TDecoded decoded = DecodePdf417(symbol);
    ASSERT_TRUE(decoded.Ok) << Describe(symbol);
    // Raw bytes are compared, so escapes must arrive resolved: "\\X41" and "\\066" read back as
    // "AB", and "\\\\" as a single backslash.
    EXPECT_EQ(std::string(decoded.Bytes.begin(), decoded.Bytes.end()), c.Content) << Describe(symbol);
  }
}

// ECI 26 is UTF-8, so decoded.Text is compared rather than the bytes: the reader must turn the
// two-byte sequences into the same UTF-8 text. The "A" before the escape is a pending odd text
// value that has to be completed before the 927 ECI codeword.
TEST(Pdf417Decode, EciSelectsTheCharacterSet) {
  // ECI 26 is UTF-8; the odd value before it must not leak into the text after it.
  const TPdf417Symbol symbol = EncodePdf417(
      "A\\G000026Gr\xc3\xbc\xc3\x9f"
      "e aus K\xc3\xb6ln");
  ASSERT_TRUE(symbol.Valid());
  const TDecoded decoded = DecodePdf417(symbol);
  ASSERT_TRUE(decoded.Ok) << Describe(symbol);
  EXPECT_EQ(decoded.Text,
            "AGr\xc3\xbc\xc3\x9f"
            "e aus K\xc3\xb6ln");
}

TEST(Pdf417Decode, AnEmptyTextIsTheLengthDescriptorAlone) {
  const TPdf417Symbol symbol = EncodePdf417("");
  ASSERT_TRUE(symbol.Valid());
  // Only the length descriptor is used; the automatic level is 2 because one used codeword falls
  // in the lowest band (1 to 40).
  EXPECT_EQ(symbol.UsedCodewords, 1);
  EXPECT_EQ(symbol.ErrorLevel, 2);
  // The descriptor counts itself, the data and the pads, which is every codeword except the error
  // correction ones.
  EXPECT_EQ(symbol.Codewords[0], symbol.Rows * symbol.Columns - symbol.EccCount());
  EXPECT_TRUE(std::all_of(symbol.Codewords.begin() + 1, symbol.Codewords.end() - symbol.EccCount(), [](uint16_t c) {
    return c == 900;
  })) << Describe(symbol);
  // Readers refuse a symbol without content, so it is read back as its
  // codewords: a whole Reed-Solomon codeword, laid out in its rows.
  EXPECT_TRUE(VanishesAtTheRoots(symbol.Codewords, symbol.EccCount())) << Describe(symbol);
  // One matrix row per symbol row; the three-module row height is added only when drawing the
  // image.
  EXPECT_EQ(symbol.Matrix.Height, symbol.Rows);
}
