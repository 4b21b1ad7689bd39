#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "barcodes/encoders/pdf417/reed_solomon_929.h"
#include "barcodes/encoders/pdf417/symbol_size.h"
#include "barcodes/pdf417/pdf417_test_support.h"

TEST(Pdf417Size, ErrorLevel) {
  using L = TMVPdf417CorrectionLevel;
  struct TCase {
    int Line;
    L Level;
    int Used;
    int Expected;
  };
  const TCase cases[] = {
      {__LINE__, L::Auto, 1, 2},   {__LINE__, L::Auto, 40, 2},
      {__LINE__, L::Auto, 41, 3},  {__LINE__, L::Auto, 160, 3},
      {__LINE__, L::Auto, 161, 4}, {__LINE__, L::Auto, 320, 4},
      {__LINE__, L::Auto, 321, 5}, {__LINE__, L::Level0, 500, 0},
      {__LINE__, L::Level8, 1, 8}, {__LINE__, static_cast<L>(200), 41, 3},  // a damaged value counts as automatic
  };
  for (const TCase& c : cases) EXPECT_EQ(ChooseErrorLevel(c.Level, c.Used), c.Expected) << "line " << c.Line;
}

TEST(Pdf417Size, RowsAndColumns) {
  struct TCase {
    int Line;
    int Used, Ecc, Rows, Columns;
    TPdf417Size Expected;
  };
  const TCase cases[] = {
      {__LINE__, 6, 8, 0, 0, {5, 3, true}},  // "PdfCode"
      {__LINE__, 6, 8, 0, 5, {3, 5, true}},  // columns given: fewest rows with a codeword to spare
      {__LINE__, 7, 8, 0, 5, {4, 5, true}},
      {__LINE__, 6, 8, 4, 0, {4, 4, true}},  // rows given: fewest columns with a codeword to spare
      {__LINE__, 6, 8, 3, 5, {3, 5, true}},  // both given, exactly full
      {__LINE__, 6, 8, 3, 4, {3, 4, false}},
      {__LINE__, 6, 8, 120, 0, {90, 1, true}},  // out-of-range requests are clamped
      {__LINE__, 6, 8, 0, -5, {5, 3, true}},
      {__LINE__, 6, 8, 1, 0, {3, 5, true}},  // a reader needs three rows at least
      {__LINE__, 6, 8, 2, 5, {3, 5, true}},
      {__LINE__, 300, 64, 0, 1, {90, 1, false}},  // no row count is enough
      {__LINE__, 300, 64, 3, 0, {3, 30, false}},  // no column count is enough
      {__LINE__, 700, 64, 0, 30, {26, 30, true}},
      {__LINE__, 835, 64, 0, 0, {31, 29, true}},
      // Rows and columns growing together would reach 32 x 30 = 960 codewords,
      // past what GF(929) can protect; 32 x 29 = 928 holds the data.
      {__LINE__, 850, 64, 0, 0, {32, 29, true}},
      {__LINE__, 865, 64, 0, 0, {32, 30, false}},
      {__LINE__, 10, 8, 90, 30, {90, 30, false}},
      {__LINE__, 10, 8, 31, 30, {31, 30, false}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const TPdf417Size size = ChooseSize(c.Used, c.Ecc, c.Rows, c.Columns);
    EXPECT_EQ(size.Fits, c.Expected.Fits);
    EXPECT_EQ(size.Rows, c.Expected.Rows);
    EXPECT_EQ(size.Columns, c.Expected.Columns);
  }
}

TEST(Pdf417ReedSolomon, PublishedCoefficients) {
  EXPECT_EQ(std::vector<uint16_t>(Pdf417Generator(0).begin(), Pdf417Generator(0).end()),
            (std::vector<uint16_t>{27, 917}));
  EXPECT_EQ(std::vector<uint16_t>(Pdf417Generator(1).begin(), Pdf417Generator(1).end()),
            (std::vector<uint16_t>{522, 568, 723, 809}));
  EXPECT_EQ(std::vector<uint16_t>(Pdf417Generator(2).begin(), Pdf417Generator(2).end()),
            (std::vector<uint16_t>{237, 308, 436, 284, 646, 653, 428, 379}));
}

TEST(Pdf417ReedSolomon, CheckedCodewordsVanishAtTheRoots) {
  std::mt19937 random(417);
  for (int level = 0; level <= 8; ++level) {
    SCOPED_TRACE(level);
    const int k = 2 << level;
    std::vector<uint16_t> all(928 - k + k, 0);
    all.resize(std::uniform_int_distribution<int>(1, 928 - k)(random) + k);
    const size_t n = all.size() - k;
    for (size_t i = 0; i < n; ++i) all[i] = static_cast<uint16_t>(random() % 929);
    Pdf417ErrorCorrection(std::span(all).first(n), level, std::span(all).subspan(n));
    EXPECT_TRUE(VanishesAtTheRoots(all, k));
  }
}
