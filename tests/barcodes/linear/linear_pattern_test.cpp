// Patterns compared with worked examples of the published standards, and the
// width model the element draws them with.

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "barcodes/encoders/linear/linear_encoder.h"
#include "barcodes/linear/linear_image.h"
#include "barcodes/support/linear_formats.h"

namespace {

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

}  // namespace

// Published examples, written as modules (1 = bar) or bar heights.
TEST(LinearPattern, WorkedExamples) {
  // Code 39 at ratio 2: "*" and "8" with narrow gaps; 7 characters of 9 codes
  // and 6 gaps make 69 codes.
  const std::string code39 = BarPattern("88888", TMVBar::CODE39, true, false);
  EXPECT_EQ(code39.size(), 69u);
  EXPECT_EQ(PatternModules(code39, BarWidths(TMVBar::CODE39, 1, 200)),
            Join({"100101101101", "110100101101", "110100101101", "110100101101", "110100101101", "110100101101",
                  "100101101101"},
                 "0"));

  // Code 93 always carries C and K; both are "0" for the empty text.
  EXPECT_EQ(PatternModules(BarPattern("", TMVBar::CODE93, true, false), BarWidths(TMVBar::CODE93, 1, 0)),
            "101011110"
            "100010100"
            "100010100"
            "1010111101");

  // Code 11 "123-45" with its C check "5", narrow 1 and wide 2.
  EXPECT_EQ(
      PatternModules(BarPattern("123-455", TMVBar::CODE11, true, true), BarWidths(TMVBar::CODE11, 1, 100)),
      Join({"1011001", "1101011", "1001011", "1100101", "101101", "1011011", "1101101", "1101101", "1011001"}, "0"));

  // MSI "1234567" with its Luhn digit 4.
  EXPECT_EQ(PatternModules(BarPattern("12345674", TMVBar::MSI, true, true), BarWidths(TMVBar::MSI, 1, 100)),
            "110"
            "100100100110"
            "100100110100"
            "100100110110"
            "100110100100"
            "100110100110"
            "100110110100"
            "100110110110"
            "100110100100"
            "1001");

  // Industrial 2 of 5 "12" at ratio 3: information in the bars only.
  EXPECT_EQ(PatternModules(BarPattern("12", TMVBar::INDUS_25, true, false), BarWidths(TMVBar::INDUS_25, 1, 300)),
            "1110111010"
            "11101010101110"
            "10111010101110"
            "1110101110");

  // Matrix 2 of 5 "12", narrow 1, wide 3, start and stop bar 4.
  EXPECT_EQ(PatternModules(BarPattern("12", TMVBar::MATRIX_25, true, false), TBarWidths{1, 3, 4, 6}),
            "111101010"
            "1110101110"
            "1000101110"
            "11110101");

  // POSTNET ZIP 12345 with its check digit 5, between two frame bars.
  EXPECT_EQ(PatternHeights(BarPattern("123455", TMVBar::POSTNET, true, false)),
            "|"
            "...||"
            "..|.|"
            "..||."
            ".|..|"
            ".|.|."
            ".|.|."
            "|");

  // Code 128 set C "12345" is encoded as 01 23 45: start, 3 symbols, check, stop.
  EXPECT_EQ(BarPattern("012345", TMVBar::CODE128C, true, false).size(), 6u + 3 * 6 + 6 + 7);
}

// GS1-128 in set C spends no more symbols than its data needs: an unpaired
// digit costs a switch to set B, and a run met in B pays its odd digit
// there before switching back. \035 (GS) is the separator, FNC1.
TEST(LinearPattern, Gs1DigitsStayCompact) {
  struct TCase {
    int Line;
    std::string_view Text;
    size_t Symbols;  // between start and check: FNC1 and the data
  };
  const TCase cases[] = {
      {__LINE__, "", 1},
      {__LINE__, "1012", 3},
      {__LINE__, "10123", 5},             // FNC1 10 12 CodeB 3
      {__LINE__, "1012\03517261231", 8},  // FNC1 10 12 FNC1 17 26 12 31
      {__LINE__, "101\03521456", 9},      // FNC1 10 CodeB 1 FNC1 2 CodeC 14 56
      {__LINE__, "101\0352", 6},          // FNC1 10 CodeB 1 FNC1 2
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(BarPattern(c.Text, TMVBar::EAN128C, true, false).size(), 6 + 6 * c.Symbols + 6 + 7);
  }
}

// Guard bars extend below the bars only under a human-readable line.
TEST(LinearPattern, EanUpcLengthsAndGuards) {
  struct TCase {
    int Line;
    TMVBar CodeType;
    std::string_view Text;
    size_t Codes;
    long GuardBars;
  };
  const TCase cases[] = {
      {__LINE__, TMVBar::EAN13, "5901234123457", 59, 6},
      {__LINE__, TMVBar::EAN8, "96385074", 43, 6},
      {__LINE__, TMVBar::UPCA, "036000291452", 59, 6},
      {__LINE__, TMVBar::UPCE0, "04252614", 33, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const std::string shown = BarPattern(c.Text, c.CodeType, true, false);
    const std::string hidden = BarPattern(c.Text, c.CodeType, false, false);
    EXPECT_EQ(shown.size(), c.Codes);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '9'), c.GuardBars);
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), '9'), 0);
    EXPECT_EQ(PatternModules(shown, BarWidths(c.CodeType, 1, 200)),
              PatternModules(hidden, BarWidths(c.CodeType, 1, 200)));
  }
  // Digit 0 in number sets A, B and C, as the first three digits of a
  // parity row "AAB...": "2605", "0517" and, on the right, "7150".
  EXPECT_EQ(BarPattern("0000000000000", TMVBar::EAN13, true, false).substr(3, 8), "26052605");
  EXPECT_EQ(BarPattern("1000000000009", TMVBar::EAN13, true, false).substr(3, 12), "260526050517");
  EXPECT_EQ(BarPattern("0000000000000", TMVBar::EAN13, true, false).substr(32, 4), "7150");
}

TEST(LinearPattern, WidthModel) {
  struct TCase {
    int Line;
    TMVBar CodeType;
    int32_t Module, Factor;
    TBarWidths Expected;
  };
  const TCase cases[] = {
      {__LINE__, TMVBar::CODE39, 30, 300, {30, 90, 135, 180}},
      // W1 rounds halves to even, W2 = MulDiv(W1, 3, 2) halves away from zero.
      {__LINE__, TMVBar::CODE39, 30, 225, {30, 68, 102, 136}},
      {__LINE__, TMVBar::CODABAR, 25, 250, {25, 62, 93, 124}},
      {__LINE__, TMVBar::INTER_25, 30, 250, {30, 75, 113, 150}},
      {__LINE__, TMVBar::POSTNET, 30, 100, {30, 30, 45, 60}},
      // Symbologies measured in modules ignore the ratio.
      {__LINE__, TMVBar::EAN13, 30, 300, {30, 60, 90, 120}},
      {__LINE__, TMVBar::CODE128B, 30, 250, {30, 60, 90, 120}},
      {__LINE__, TMVBar::CODE93EX, 30, 100, {30, 60, 90, 120}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const TBarWidths w = BarWidths(c.CodeType, c.Module, c.Factor);
    EXPECT_EQ((std::vector{w.W0, w.W1, w.W2, w.W3}),
              (std::vector{c.Expected.W0, c.Expected.W1, c.Expected.W2, c.Expected.W3}));
  }

  const TBarWidths w{1, 2, 3, 4};
  EXPECT_EQ(PatternWidth("0123"
                         "4"
                         "5678"
                         "9A",
                         w, 10),
            10 + 10 + 1 + 10 + 1 + 1 + 10);
  // Codes outside the alphabet add nothing.
  EXPECT_EQ(PatternWidth("5x?B 6", w, 0), 3);
  EXPECT_EQ(CodeKind('4'), TBarKind::bkSpace);
  EXPECT_EQ(CodeKind('9'), TBarKind::bkGuardBar);
  EXPECT_EQ(CodeKind('A'), TBarKind::bkShortBar);
  EXPECT_EQ(CodeKind('a'), TBarKind::bkNone);

  // A damaged file's module width must not overflow.
  const int32_t huge = std::numeric_limits<int32_t>::max();
  const TBarWidths big = BarWidths(TMVBar::CODE39, huge, 600);
  EXPECT_GT(big.W3, 0);
  EXPECT_EQ(PatternWidth(BarPattern("88888", TMVBar::CODE39, true, false), big, huge), huge);
}

// Bad input never crashes; the empty text draws start and stop everywhere
// outside EAN/UPC.
TEST(LinearPattern, AnyTextAnySymbology) {
  using namespace std::literals;
  const std::string_view texts[] = {""sv,       "1"sv, "\xFF\x00z*"sv, "12345678901234567890123"sv, "[]{}%$-. ABC"sv,
                                    "0000000"sv};
  for (int t = 0; t <= kMVBarCount; ++t) {
    const auto codeType = static_cast<TMVBar>(t);
    SCOPED_TRACE(t);
    for (const std::string_view text : texts)
      for (const bool flag : {false, true}) {
        const std::string encoded = AddCheckDigits(text, codeType, flag);
        for (const char code : BarPattern(encoded, codeType, flag, flag)) ASSERT_NE(CodeKind(code), TBarKind::bkNone);
        for (const char code : BarPattern(text, codeType, flag, flag)) ASSERT_NE(CodeKind(code), TBarKind::bkNone);
      }
    if (t == kMVBarCount) continue;
    const TBarEncoding empty = EncodeBarcode("", codeType, false, true);
    EXPECT_EQ(empty.Valid, !IsEanUpc(codeType));
    EXPECT_EQ(empty.Pattern.empty(), IsEanUpc(codeType));
  }
}
