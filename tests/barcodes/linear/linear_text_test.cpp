// Which texts each symbology accepts, and the check characters it adds.

#include <gtest/gtest.h>

#include <string>

#include "barcodes/encoders/linear/linear_encoder.h"

namespace {

// Encoded is what AddCheckDigits must return for Text; every row must first pass IsValidBarData.
struct TCheckCase {
  int Line;
  TMVBar CodeType;
  std::string_view Text;
  bool Checksum;
  std::string_view Encoded;
};

// The flag replaces a given check digit rather than trusting it: EAN-13 4006381333939 comes back
// ending in 1, since 89 rounds up to 90. Interleaved 2 of 5 pads to an even count: 123 takes check
// 6 from 3×3 + 2×1 + 1×3 = 14, while 1234 takes 8 from 4×3 + 3×1 + 2×3 + 1×1 = 22 and then a
// leading zero; without the flag 123 just gains the zero. Code 128 set C pads 12345 with a leading
// zero whichever way the flag is set.
const TCheckCase kCheckCases[] = {
    {__LINE__, TMVBar::EAN13, "000000000000", true, "0000000000000"},
    // Weighted sum 89.
    {__LINE__, TMVBar::EAN13, "400638133393", true, "4006381333931"},
    {__LINE__, TMVBar::EAN13, "4006381333939", true, "4006381333931"},
    {__LINE__, TMVBar::EAN13, "4006381333931", false, "4006381333931"},
    {__LINE__, TMVBar::EAN8, "9638507", true, "96385074"},
    {__LINE__, TMVBar::UPCA, "036000291459", false, "036000291452"},
    // UPC-E checks its UPC-A expansion 04210000526, not the seven digits.
    {__LINE__, TMVBar::UPCE0, "0425261", true, "04252614"},
    {__LINE__, TMVBar::CODE39, "88888", true, "88888/"},
    {__LINE__, TMVBar::CODE39, "88888", false, "88888"},
    // Mod 43 of the full-ASCII pairs "+A/M+B".
    {__LINE__, TMVBar::CODE39EX, "a-b", true, "a-b-"},
    {__LINE__, TMVBar::CODE93, "CODE93", true, "CODE93"},
    {__LINE__, TMVBar::CODABAR, "1234", true, "1234"},
    {__LINE__, TMVBar::POSTNET, "123455", true, "123455"},
    {__LINE__, TMVBar::CODE128B, "abc", true, "abc"},
    {__LINE__, TMVBar::CODE128C, "12345", true, "012345"},
    {__LINE__, TMVBar::CODE128C, "12345", false, "012345"},
    // GS1-128 keeps an odd count as it is: a zero in front would move its
    // application identifiers.
    {__LINE__, TMVBar::EAN128C, "0109501101530003", true, "01095011015300035"},
    {__LINE__, TMVBar::EAN128C, "10123", false, "10123"},
    {__LINE__, TMVBar::EAN128B, "10AB", true, "10AB9"},
    {__LINE__, TMVBar::INTER_25, "123", true, "1236"},
    {__LINE__, TMVBar::INTER_25, "1234", true, "012348"},
    {__LINE__, TMVBar::INTER_25, "123", false, "0123"},
    {__LINE__, TMVBar::INTER_25, "", false, ""},
    {__LINE__, TMVBar::INDUS_25, "1234", true, "12348"},
    {__LINE__, TMVBar::MATRIX_25, "123", true, "1236"},
    {__LINE__, TMVBar::CODE11, "123-45", true, "123-455"},
    {__LINE__, TMVBar::CODE11, "18", true, "18-"},
    {__LINE__, TMVBar::CODE11, "123456789", true, "1234567890"},
    // Ten characters and more get K as well.
    {__LINE__, TMVBar::CODE11, "0123456789", true, "012345678903"},
    {__LINE__, TMVBar::CODE11, "0123456789", false, "0123456789"},
    {__LINE__, TMVBar::MSI, "1234567", true, "12345674"},
    {__LINE__, TMVBar::MSI, "", true, "0"},
};

// Valid must match IsValidBarData and also EncodeBarcode's validity, reason and pattern.
struct TValidityCase {
  int Line;
  TMVBar CodeType;
  std::string_view Text;
  bool Checksum;
  bool Valid;
};

// The same text can go either way with the flag: twelve EAN-13 digits are rejected without it and
// accepted with it, while thirteen digits with a wrong check and no flag are rejected. The last
// two rows pass kMVBarCount and 255 as the type, and both must be rejected.
const TValidityCase kValidityCases[] = {
    {__LINE__, TMVBar::EAN13, "590123412345", false, false},
    {__LINE__, TMVBar::EAN13, "590123412345", true, true},
    {__LINE__, TMVBar::EAN13, "59012341234", true, false},
    {__LINE__, TMVBar::EAN13, "59012341234570", true, false},
    {__LINE__, TMVBar::EAN13, "590123412345A", true, false},
    // Printed as it stands, a wrong check digit would make an unreadable symbol.
    {__LINE__, TMVBar::EAN13, "5901234123458", false, false},
    {__LINE__, TMVBar::EAN13, "", true, false},
    {__LINE__, TMVBar::EAN8, "96385074", false, true},
    {__LINE__, TMVBar::EAN8, "96385075", false, false},
    {__LINE__, TMVBar::EAN8, "963850", true, false},
    {__LINE__, TMVBar::UPCA, "036000291459", false, true},
    {__LINE__, TMVBar::UPCA, "03600029145", false, false},
    {__LINE__, TMVBar::UPCA, "0360002914", true, false},
    {__LINE__, TMVBar::UPCE0, "04252614", false, true},
    {__LINE__, TMVBar::UPCE0, "04252615", false, false},
    {__LINE__, TMVBar::UPCE0, "2425261", true, false},
    {__LINE__, TMVBar::UPCE0, "042526", true, false},
    {__LINE__, TMVBar::CODE39, "", false, true},
    {__LINE__, TMVBar::CODE39, "A-Z. $/+%", false, true},
    {__LINE__, TMVBar::CODE39, "abc", false, false},
    // "*" inside the data would end the symbol early.
    {__LINE__, TMVBar::CODE39, "A*B", false, false},
    {__LINE__, TMVBar::CODE39EX, "any text\t~", true, true},
    {__LINE__, TMVBar::CODE39EX, "caf\xE9", false, false},
    {__LINE__, TMVBar::CODE93, "A-Z. $/+%", false, true},
    {__LINE__, TMVBar::CODE93, "[", false, false},
    {__LINE__, TMVBar::CODE93EX, "\x80", false, false},
    {__LINE__, TMVBar::CODABAR, "0123456789$:/.+-", false, true},
    {__LINE__, TMVBar::CODABAR, "A123B", false, false},
    {__LINE__, TMVBar::CODE11, "123-45", false, true},
    {__LINE__, TMVBar::CODE11, "123+45", false, false},
    // Code sets A and B hold no DEL, no lower case in A, no controls in B.
    {__LINE__, TMVBar::CODE128A, "ABC\x01_", false, true},
    {__LINE__, TMVBar::CODE128A, "abc", false, false},
    {__LINE__, TMVBar::EAN128A, "`", false, false},
    {__LINE__, TMVBar::CODE128B, "abc ~", false, true},
    {__LINE__, TMVBar::CODE128B, "a\x7F", false, false},
    {__LINE__, TMVBar::EAN128B, "a\tb", false, false},
    {__LINE__, TMVBar::CODE128B, "\xC4", false, false},
    {__LINE__, TMVBar::CODE128C, "123", false, true},
    {__LINE__, TMVBar::EAN128C, "12 3", false, false},
    // The separator \035 (GS) that ends a field of variable length is GS1
    // data only.
    {__LINE__, TMVBar::EAN128C, "10123\03517261231", false, true},
    {__LINE__, TMVBar::EAN128B, "10ab\03521cd", false, true},
    {__LINE__, TMVBar::CODE128C, "12\03534", false, false},
    {__LINE__, TMVBar::CODE128B, "ab\035", false, false},
    {__LINE__, TMVBar::INTER_25, "", true, true},
    {__LINE__, TMVBar::INTER_25, "12-3", false, false},
    {__LINE__, TMVBar::INDUS_25, "1a", false, false},
    {__LINE__, TMVBar::MATRIX_25, "12.", false, false},
    {__LINE__, TMVBar::MSI, "-1", false, false},
    {__LINE__, TMVBar::POSTNET, "12345 6789", false, false},
    {__LINE__, static_cast<TMVBar>(kMVBarCount), "123", false, false},
    {__LINE__, static_cast<TMVBar>(255), "", false, false},
};

}  // namespace

// ASSERT keeps AddCheckDigits from being compared on a text the validator rejects; the first such
// row ends the test.
TEST(LinearText, CheckCharacters) {
  for (const TCheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.Line);
    ASSERT_TRUE(IsValidBarData(c.Text, c.CodeType, c.Checksum));
    EXPECT_EQ(AddCheckDigits(c.Text, c.CodeType, c.Checksum), c.Encoded);
  }
}

// For every row the three views agree: an accepted text encodes to a non-empty pattern with no
// reason, a rejected one to an empty pattern with a reason, which the failure message prints.
TEST(LinearText, Validation) {
  for (const TValidityCase& c : kValidityCases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(IsValidBarData(c.Text, c.CodeType, c.Checksum), c.Valid);
    const TBarEncoding e = EncodeBarcode(c.Text, c.CodeType, c.Checksum, true);
    EXPECT_EQ(e.Valid, c.Valid);
    EXPECT_EQ(e.Reason.empty(), c.Valid) << e.Reason;
    EXPECT_EQ(e.Pattern.empty(), !c.Valid);
  }
  // BarDataProblem returns the reason in words; letters in EAN128C, the set C variant, are
  // rejected as non-digits.
  EXPECT_EQ(BarDataProblem("5901234123458", TMVBar::EAN13, false), "wrong check digit");
  EXPECT_EQ(BarDataProblem("12a", TMVBar::MSI, false), "only digits are allowed");
  EXPECT_EQ(BarDataProblem("10AB", TMVBar::EAN128C, false), "only digits are allowed");
}
