// Barcode elements drawn through the painter surface at printer resolutions
// and read back by zxing-cpp, which knows the symbologies independently.

#include <gtest/gtest.h>

#include <string>

#include "barcodes/barcode_element.h"
#include "barcodes/elements/element_page.h"
#include "barcodes/support/linear_formats.h"
#include "barcodes/support/zxing_decode.h"
#include "support/test_support.h"

using ZXing::BarcodeFormat;

namespace {

struct TReadCase {
  int Line;
  TMVBar CodeType;
  const char* Text;
  bool Checksum;
  const char* Read;  // what a scanner returns; Code 39 checks are verified and removed
  float Factor = 0;  // 0: the value the element takes for the symbology
};

const TReadCase kReadCases[] = {
    {__LINE__, TMVBar::CODE39, "88888", false, "88888"},  // a new element as it comes
    // "$", "/", "+" and "%" (and so most full ASCII pairs) have no wide bar:
    // zxing-cpp rejects a character whose wide spaces exceed three times its
    // widest bar, which ratios of 2.5 and more reach by pixel rounding alone,
    // the bars being one unit short. Ratio 2.00 stays clear of that test.
    {__LINE__, TMVBar::CODE39, "CODE 39-X.$/+%", true, "CODE 39-X.$/+%", 2.0f},
    {__LINE__, TMVBar::CODE39, "A", false, "A", 2.0f},
    {__LINE__, TMVBar::CODE39, "CODE 39-X", true, "CODE 39-X"},
    {__LINE__, TMVBar::CODE39EX, "Label #42, 10.5 kg!", false, "Label #42, 10.5 kg!", 2.0f},
    {__LINE__, TMVBar::CODE39EX, "a-b", true, "a-b", 2.0f},
    {__LINE__, TMVBar::EAN13, "590123412345", true, "5901234123457"},
    {__LINE__, TMVBar::EAN13, "4006381333931", false, "4006381333931"},
    {__LINE__, TMVBar::EAN13, "000000000000", true, "0000000000000"},
    {__LINE__, TMVBar::EAN8, "9638507", true, "96385074"},
    {__LINE__, TMVBar::EAN8, "55123457", false, "55123457"},
    {__LINE__, TMVBar::UPCA, "03600029145", true, "036000291452"},
    {__LINE__, TMVBar::UPCA, "036000291459", false, "036000291452"},  // check digit always recomputed
    {__LINE__, TMVBar::UPCE0, "0123450", true, "01234505"},
    {__LINE__, TMVBar::UPCE0, "04252614", false, "04252614"},
    {__LINE__, TMVBar::CODE93, "CODE93", false, "CODE93"},
    {__LINE__, TMVBar::CODE93, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", true,
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
    {__LINE__, TMVBar::CODE93EX, "Hello, World! ~{|}", false, "Hello, World! ~{|}"},
    {__LINE__, TMVBar::CODABAR, "0123456789-$:/.+", false, "0123456789-$:/.+"},
    {__LINE__, TMVBar::CODABAR, "31117013206375", true, "31117013206375", 2.0f},
    // Below 2.00 Codabar's wide and narrow elements can no longer be told apart.
    {__LINE__, TMVBar::CODABAR, "40156", false, "40156", 1.0f},
    {__LINE__, TMVBar::CODE128A, "HELLO_[\\]^ 0123", false, "HELLO_[\\]^ 0123"},
    {__LINE__, TMVBar::CODE128A,
     "A\tB\x1D"
     "C",
     true,
     "A\tB\x1D"
     "C"},
    {__LINE__, TMVBar::CODE128B, "Hello, World! ~`{|}", false, "Hello, World! ~`{|}"},
    {__LINE__, TMVBar::CODE128B, "x", false, "x"},
    {__LINE__, TMVBar::CODE128C, "12345", false, "012345"},
    {__LINE__, TMVBar::CODE128C, "0099887766", true, "0099887766"},
    // GS1-128 with application identifiers: GTIN (01), then batch (10).
    {__LINE__, TMVBar::EAN128C, "0109501101530003", false, "0109501101530003"},
    {__LINE__, TMVBar::EAN128C, "0109501101530003", true, "01095011015300035"},
    // Odd digit counts keep their identifiers: batch (10) alone, and after
    // GTIN (01) and expiry (17).
    {__LINE__, TMVBar::EAN128C, "10123", false, "10123"},
    {__LINE__, TMVBar::EAN128C, "01095011015300031726123110123", false, "01095011015300031726123110123"},
    {__LINE__, TMVBar::EAN128A, "10ABC", true, "10ABC7"},
    {__LINE__, TMVBar::EAN128B, "10abc-12", false, "10abc-12"},
    {__LINE__, TMVBar::INTER_25, "123456", false, "123456"},
    {__LINE__, TMVBar::INTER_25, "1234567", false, "01234567"},
    {__LINE__, TMVBar::INTER_25, "1234567", true, "12345670"},
    {__LINE__, TMVBar::INTER_25, "00012345678905", false, "00012345678905", 2.0f},
};

ZXing::DecodeHints HintsFor(TMVBar codeType, bool checksum) {
  ZXing::DecodeHints hints;
  hints.setFormats(FormatOf(codeType));
  hints.setTryHarder(true);
  hints.setTryRotate(true);
  hints.setTryCode39ExtendedMode(codeType == TMVBar::CODE39EX);
  hints.setValidateCode39CheckSum(checksum && FormatOf(codeType) == BarcodeFormat::Code39);
  return hints;
}

class LinearElementDecode : public ::testing::Test {
 protected:
  TCodeLab lab;
};

}  // namespace

TEST_F(LinearElementDecode, PrintedElementsReadBackAtPrinterResolutions) {
  for (const TReadCase& c : kReadCases)
    for (const int dpi : {203, 300, 600})
      for (const bool showNumber : {true, false}) {
        if (!showNumber && !IsEanUpc(c.CodeType)) continue;
        const std::string where =
            "element_line_" + std::to_string(c.Line) + "_" + std::to_string(dpi) + (showNumber ? "" : "_bare");
        SCOPED_TRACE(where);
        auto* bar = lab.Create<TMVBarCode>();
        bar->SetCodeType(c.CodeType);
        if (c.Factor > 0) bar->SetFactor(c.Factor);
        bar->SetChecksum(c.Checksum);
        bar->SetShowNumber(showNumber);
        bar->SetBarCode(QString::fromLatin1(c.Text));
        const QImage image = RenderElement(*bar, dpi);
        const TDecoded read = DecodeImage(image, HintsFor(c.CodeType, c.Checksum));
        if (!read.Ok || read.Text != c.Read) SaveTestImage(image, QString::fromStdString(where));
        ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
        EXPECT_EQ(read.Text, c.Read);
        if (FormatOf(c.CodeType) == BarcodeFormat::Code128) {
          EXPECT_EQ(read.SymbologyIdentifier, c.CodeType >= TMVBar::CODE128A ? "]C0" : "]C1");
        }
        lab.RemoveElement(bar, false);
      }
}

// Turned a quarter, a half and three quarters, the bars still make the symbol.
TEST_F(LinearElementDecode, TurnedElementsReadBack) {
  struct TCase {
    int Line;
    TMVBar CodeType;
    const char* Text;
    const char* Read;
  };
  const TCase cases[] = {
      {__LINE__, TMVBar::EAN13, "590123412345", "5901234123457"},
      {__LINE__, TMVBar::CODE128B, "Turned 128", "Turned 128"},
      {__LINE__, TMVBar::CODE39, "TURNED", "TURNED"},
  };
  for (const TCase& c : cases)
    for (const int angle : {90, 180, 270}) {
      const std::string where = "element_turned_" + std::to_string(c.Line) + "_" + std::to_string(angle);
      SCOPED_TRACE(where);
      auto* bar = lab.Create<TMVBarCode>();
      bar->SetCodeType(c.CodeType);
      bar->SetChecksum(c.CodeType == TMVBar::EAN13);
      bar->SetBarCode(QString::fromLatin1(c.Text));
      bar->SetAngle(angle);
      const QImage image = RenderElement(*bar, 300);
      const TDecoded read = DecodeImage(image, HintsFor(c.CodeType, false));
      if (!read.Ok) SaveTestImage(image, QString::fromStdString(where));
      ASSERT_TRUE(read.Ok) << "not read; picture saved as " << where;
      EXPECT_EQ(read.Text, c.Read);
      lab.RemoveElement(bar, false);
    }
}
