// Symbols drawn with the element's width model and read back by zxing-cpp,
// which knows the symbologies independently of our tables.

#include <gtest/gtest.h>

#include <string>

#include "barcodes/encoders/linear/gs1.h"
#include "barcodes/encoders/linear/linear_encoder.h"
#include "barcodes/linear/linear_image.h"
#include "barcodes/support/linear_formats.h"
#include "support/test_support.h"

using ZXing::BarcodeFormat;

namespace {

// The element's default module width (0.30 mm) and ratio (3.00).
constexpr int32_t kModule = 30;
// The ratio times 100, as in the Factor column of the second test: 300 is 3.00, 200 is 2.00.
constexpr int32_t kFactor = 300;

// Draws the symbol and reads it back, letting zxing check the characters
// that the symbology leaves optional.
TLinearRead EncodeAndRead(std::string_view text, TMVBar codeType, bool checksum, bool showNumber, int32_t factor,
                          const std::string& imageName) {
  // A text the symbology rejects returns a default read with Ok false, so the caller's ASSERT
  // fails instead of decoding nothing.
  const TBarEncoding e = EncodeBarcode(text, codeType, checksum, showNumber);
  if (!e.Valid) return {};
  ZXing::DecodeHints hints;
  hints.setFormats(FormatOf(codeType));
  hints.setTryHarder(true);
  // Extended mode only for Code 39 full ASCII, so its character pairs come back as single ASCII
  // characters, as in the "a-b" rows.
  hints.setTryCode39ExtendedMode(codeType == TMVBar::CODE39EX);
  // With check validation on, zxing also drops the Code 39 check character, which is why "88888"
  // with its check reads back as "88888"; the ITF check digit stays in the read text, as "12345"
  // reading "123457" shows.
  hints.setValidateCode39CheckSum(checksum && FormatOf(codeType) == BarcodeFormat::Code39);
  hints.setValidateITFCheckSum(checksum && codeType == TMVBar::INTER_25);
  // kModule is 30 units for every width, and factor sets the wide-to-narrow ratio for the
  // symbologies that use it.
  const QImage image = LinearImage(e.Pattern, BarWidths(codeType, kModule, factor));
  TLinearRead read = ReadLinear(image, hints);
  // Only unreadable pictures are saved, under the caller's name so the failing row can be found.
  if (!read.Ok) SaveTestImage(image, QString::fromStdString(imageName));
  return read;
}

// Line holds __LINE__ of its row so SCOPED_TRACE points at the failing row.
struct TDecodeCase {
  int Line;
  TMVBar CodeType;
  std::string_view Text;
  bool Checksum;
  std::string_view Read;  // what a scanner returns, optional check characters removed
};

// Read is the text after check characters are added or corrected: EAN-13 "5901234123450" reads
// "5901234123457" with its last digit replaced, UPC-A "036000291459" is corrected even with
// Checksum false, and odd Interleaved 2 of 5 input gets a zero in front ("1234567" to "01234567")
// or a check digit ("1234567" to "12345670") to pair up its digits.
const TDecodeCase kDecodeCases[] = {
    {__LINE__, TMVBar::EAN13, "590123412345", true, "5901234123457"},
    {__LINE__, TMVBar::EAN13, "5901234123450", true, "5901234123457"},
    {__LINE__, TMVBar::EAN13, "4006381333931", false, "4006381333931"},
    {__LINE__, TMVBar::EAN13, "000000000000", true, "0000000000000"},
    {__LINE__, TMVBar::EAN8, "9638507", true, "96385074"},
    {__LINE__, TMVBar::EAN8, "55123457", false, "55123457"},
    {__LINE__, TMVBar::UPCA, "036000291452", false, "036000291452"},
    {__LINE__, TMVBar::UPCA, "036000291459", false, "036000291452"},
    {__LINE__, TMVBar::UPCA, "03600029145", true, "036000291452"},
    // One row per UPC-E expansion rule (last digit 0-2, 3, 4, 5-9), and
    // number system 1.
    {__LINE__, TMVBar::UPCE0, "0123450", true, "01234505"},
    {__LINE__, TMVBar::UPCE0, "0123451", true, "01234514"},
    {__LINE__, TMVBar::UPCE0, "01234523", false, "01234523"},
    {__LINE__, TMVBar::UPCE0, "0123453", true, "01234531"},
    {__LINE__, TMVBar::UPCE0, "0123454", true, "01234543"},
    {__LINE__, TMVBar::UPCE0, "0425261", true, "04252614"},
    {__LINE__, TMVBar::UPCE0, "1425261", true, "14252611"},
    {__LINE__, TMVBar::CODE39, "88888", false, "88888"},
    {__LINE__, TMVBar::CODE39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", false,
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
    {__LINE__, TMVBar::CODE39, "88888", true, "88888"},
    {__LINE__, TMVBar::CODE39, "CODE 39-X", true, "CODE 39-X"},
    {__LINE__, TMVBar::CODE39EX, "a-b", false, "a-b"},
    {__LINE__, TMVBar::CODE39EX, "Label #42, 10.5 kg!", false, "Label #42, 10.5 kg!"},
    // The check character of "a-b" is "-": it must stay one Code 39 character.
    {__LINE__, TMVBar::CODE39EX, "a-b", true, "a-b"},
    {__LINE__, TMVBar::CODE39EX, "x/y%z", true, "x/y%z"},
    {__LINE__, TMVBar::CODE93, "CODE93", false, "CODE93"},
    {__LINE__, TMVBar::CODE93, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", true,
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
    {__LINE__, TMVBar::CODE93EX, "Hello, World! ~{|}", false, "Hello, World! ~{|}"},
    {__LINE__, TMVBar::CODE93EX, "a.b-c$d", true, "a.b-c$d"},
    {__LINE__, TMVBar::CODABAR, "0123456789-$:/.+", false, "0123456789-$:/.+"},
    {__LINE__, TMVBar::CODABAR, "31117013206375", true, "31117013206375"},
    {__LINE__, TMVBar::CODE128A, "HELLO_[\\]^ 0123", false, "HELLO_[\\]^ 0123"},
    {__LINE__, TMVBar::CODE128A,
     "A\tB\x1D"
     "C",
     true,
     "A\tB\x1D"
     "C"},
    {__LINE__, TMVBar::CODE128B, "Hello, World! ~`{|}", false, "Hello, World! ~`{|}"},
    {__LINE__, TMVBar::CODE128C, "12345", false, "012345"},
    {__LINE__, TMVBar::CODE128C, "0099887766", true, "0099887766"},
    {__LINE__, TMVBar::EAN128A, "0109501101530003", false, "0109501101530003"},
    {__LINE__, TMVBar::EAN128A, "10ABC", true, "10ABC7"},
    {__LINE__, TMVBar::EAN128B, "10abc-12", false, "10abc-12"},
    {__LINE__, TMVBar::EAN128C, "0109501101530003", false, "0109501101530003"},
    {__LINE__, TMVBar::EAN128C, "0109501101530003", true, "01095011015300035"},
    // Odd digit counts keep their data: batch (10) 123, then GTIN, expiry
    // and batch together; the separator \035 (GS) after a batch of odd and of
    // even length.
    {__LINE__, TMVBar::EAN128C, "10123", false, "10123"},
    {__LINE__, TMVBar::EAN128C, "01095011015300031726123110123", false, "01095011015300031726123110123"},
    {__LINE__, TMVBar::EAN128C, "101\0352145678", false, "101\0352145678"},
    {__LINE__, TMVBar::EAN128C, "1012\03521456\03530", false, "1012\03521456\03530"},
    {__LINE__, TMVBar::EAN128B, "10ab\03521cd", false, "10ab\03521cd"},
    {__LINE__, TMVBar::INTER_25, "123456", false, "123456"},
    {__LINE__, TMVBar::INTER_25, "1234567", false, "01234567"},
    {__LINE__, TMVBar::INTER_25, "1234567", true, "12345670"},
    {__LINE__, TMVBar::INTER_25, "12345", true, "123457"},
    {__LINE__, TMVBar::INTER_25, "00012345678905", false, "00012345678905"},
};

}  // namespace

TEST(LinearDecode, ZxingReadsTheIntendedText) {
  for (const TDecodeCase& c : kDecodeCases) {
    const std::string where = "line_" + std::to_string(c.Line);
    SCOPED_TRACE(where);
    // EAN/UPC guard bars differ with and without the human-readable line.
    for (const bool showNumber : {true, false}) {
      // Other symbologies draw no guard bars, so only EAN/UPC are tried a second time without the
      // number.
      if (!showNumber && !IsEanUpc(c.CodeType)) continue;
      const TLinearRead read = EncodeAndRead(c.Text, c.CodeType, c.Checksum, showNumber, kFactor, where);
      // ASSERT ends the whole test at the first unreadable row, since its read text means nothing.
      ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
      EXPECT_EQ(read.Text, c.Read);
      if (FormatOf(c.CodeType) == BarcodeFormat::Code128) {
        // GS1 variants start with FNC1, which scanners report as ]C1; plain Code 128 reports ]C0.
        EXPECT_EQ(read.SymbologyIdentifier, IsGs1(c.CodeType) ? "]C1" : "]C0");
      }
    }
  }
}

// Every character of every table, ratios across the element's range.
TEST(LinearDecode, WholeCharacterSetsAndRatios) {
  // The texts are built in full: every 7-bit code for the extended sets, 0x00 to 0x5F for set A,
  // 0x20 to 0x7E for set B, and the hundred digit pairs 00 to 99 as 200 digits.
  std::string ascii;
  std::string setA;
  std::string setB;
  std::string pairs;
  // NUL is included; std::string keeps it, and the string_view fields below take the whole length.
  for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
  for (int c = 0; c < 0x60; ++c) setA += static_cast<char>(c);
  for (int c = 0x20; c < 0x7F; ++c) setB += static_cast<char>(c);
  for (int v = 0; v < 100; ++v) pairs += std::to_string(v / 10) + std::to_string(v % 10);
  struct TCase {
    int Line;
    TMVBar CodeType;
    std::string_view Text;
    int32_t Factor;
  };
  const TCase cases[] = {
      {__LINE__, TMVBar::CODE39EX, ascii, 300},
      {__LINE__, TMVBar::CODE93EX, ascii, 200},
      {__LINE__, TMVBar::CODE128A, setA, 200},
      {__LINE__, TMVBar::CODE128B, setB, 200},
      {__LINE__, TMVBar::CODE128C, pairs, 200},
      {__LINE__, TMVBar::CODE39EX, setB, 200},
      {__LINE__, TMVBar::CODE39EX, setB, 250},
      {__LINE__, TMVBar::CODABAR, pairs, 250},
      {__LINE__, TMVBar::INTER_25, pairs, 200},
      {__LINE__, TMVBar::INTER_25, pairs, 250},
      // Factor has no say in symbologies built from modules: an EAN-13 or
      // Code 93 with ratio 3.00 must still read.
      {__LINE__, TMVBar::EAN13, "590123412345", 300},
      {__LINE__, TMVBar::CODE93EX, setB, 300},
  };
  for (const TCase& c : cases) {
    const std::string where = "line_" + std::to_string(c.Line);
    SCOPED_TRACE(where);
    // Only the EAN-13 text needs the flag: twelve digits alone are rejected, as the validation
    // table shows.
    const bool checksum = c.CodeType == TMVBar::EAN13;
    const TLinearRead read = EncodeAndRead(c.Text, c.CodeType, checksum, true, c.Factor, where);
    ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
    // AddCheckDigits gives the expected read, here the EAN-13 check digit appended; the other rows
    // run without check characters, so their text comes back as given, the even 200 pair digits
    // included.
    EXPECT_EQ(read.Text, AddCheckDigits(c.Text, c.CodeType, checksum));
  }
}
