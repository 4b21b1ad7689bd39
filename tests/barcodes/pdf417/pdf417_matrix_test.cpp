/*
 * Reads codewords back out of a drawn matrix by inverting the per-cluster bar patterns, then
 * checks the default symbol row by row. The order in each row is start pattern, left row
 * indicator, data codewords, right row indicator and stop pattern. It also checks that the
 * truncated form has the same codewords and the same left part but no right indicator or stop,
 * only one closing dark module.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "barcodes/encoders/pdf417/codeword_patterns.h"
#include "barcodes/pdf417/pdf417_test_support.h"

namespace {

using L = TMVPdf417CorrectionLevel;

// The codeword whose pattern in the row's cluster starts at module x, or -1.
int CodewordAt(const TPdf417Matrix& matrix, int row, int x) {
  // Built once on first use: three maps, one per cluster, each holding all 929 codeword patterns
  // keyed by their 17 modules.
  static const auto kInverse = [] {
    std::vector<std::map<uint32_t, int>> inverse(3);
    for (int cluster = 0; cluster < 3; ++cluster)
      for (int codeword = 0; codeword < 929; ++codeword)
        inverse[cluster][CodewordPattern(cluster, static_cast<uint16_t>(codeword))] = codeword;
    return inverse;
  }();
  uint32_t pattern = 0;
  // The leftmost module becomes the most significant bit, so a pattern that does not start at x
  // matches no key and gives -1.
  for (int i = 0; i < 17; ++i) pattern = pattern << 1 | (matrix.Dark(x + i, row) ? 1 : 0);
  // Rows use clusters 0, 1, 2, 0, 1, ... by row number.
  const auto found = kInverse[row % 3].find(pattern);
  return found == kInverse[row % 3].end() ? -1 : found->second;
}

}  // namespace

// "PdfCode": 5 rows, 3 columns, level 2. The indicators carry (rows - 1) / 3
// = 1, columns - 1 = 2 and 3 x level + (rows - 1) mod 3 = 7, plus 30 per group
// of three rows, in the order the row's cluster gives.
TEST(Pdf417Matrix, RowsOfTheDefaultCode) {
  const TPdf417Symbol symbol = EncodePdf417("PdfCode");
  ASSERT_TRUE(symbol.Valid());
  const TPdf417Matrix& m = symbol.Matrix;
  ASSERT_EQ(m.Height, 5);
  // 17 modules per data column plus 69: start 17, left indicator 17, right indicator 17 and stop
  // 18.
  ASSERT_EQ(m.Width, 17 * 3 + 69);
  // Row 3 is cluster 0 of the second group: left 30 + 1 = 31 (rows part), right 30 + 2 = 32
  // (columns part).
  const int expected[5][2] = {{1, 2}, {7, 1}, {2, 7}, {31, 32}, {37, 31}};
  const std::string start = "11111111010101000";
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    for (int x = 0; x < 17; ++x) ASSERT_EQ(m.Dark(x, row), start[x] == '1');
    EXPECT_EQ(CodewordAt(m, row, 17), expected[row][0]);
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(CodewordAt(m, row, 34 + 17 * column), symbol.Codewords[row * 3 + column]);
    EXPECT_EQ(CodewordAt(m, row, 34 + 17 * 3), expected[row][1]);
  }
}

TEST(Pdf417Matrix, TruncatedDropsRightIndicatorAndStop) {
  // The second options fix level 5 and 7 columns, so truncation is checked on a wider symbol as
  // well as the default one.
  for (const TPdf417Options& options : {TPdf417Options{}, TPdf417Options{L::Level5, 0, 7}}) {
    TPdf417Options truncated = options;
    truncated.Truncated = true;
    const TPdf417Symbol full = EncodePdf417("Truncated PDF417 0123456789012345", options);
    const TPdf417Symbol compact = EncodePdf417("Truncated PDF417 0123456789012345", truncated);
    ASSERT_TRUE(full.Valid() && compact.Valid());
    EXPECT_EQ(compact.Codewords, full.Codewords);
    ASSERT_EQ(compact.Matrix.Height, full.Matrix.Height);
    // Truncation removes the right indicator (17) and the 18-module stop but keeps one dark
    // closing module: 17 + 18 - 1 = 34.
    ASSERT_EQ(compact.Matrix.Width, full.Matrix.Width - 34);
    EXPECT_EQ(full.Matrix.Width, 17 * full.Columns + 69);
    const int kept = 17 * (full.Columns + 2);  // start, left indicator, data
    const std::string stop = "111111101000101001";
    for (int row = 0; row < full.Matrix.Height; ++row) {
      SCOPED_TRACE(row);
      for (int x = 0; x < kept; ++x) ASSERT_EQ(compact.Matrix.Dark(x, row), full.Matrix.Dark(x, row));
      // The single dark module that closes each truncated row right after the data.
      EXPECT_TRUE(compact.Matrix.Dark(kept, row));
      // The stop pattern fills the last 18 modules of every full row.
      for (int x = 0; x < 18; ++x) ASSERT_EQ(full.Matrix.Dark(full.Matrix.Width - 18 + x, row), stop[x] == '1');
    }
  }
}
