/*
 * Picks and applies the QR data mask. MaskLines precomputes, for each mask, 12 row lines and 12
 * column lines. ChooseMaskPattern sizes the lines by symbol width, and ChooseMask scores every
 * mask on packed copies of the matrix, keeping the lowest penalty. ApplyDataMask then flips the
 * chosen mask's cells in the byte matrix. The rule functions score one penalty rule each on the
 * dark modules.
 */
#include "barcodes/encoders/qr/mask_util.h"

#include <climits>

#include "barcodes/encoders/qr/mask_penalty.h"
#include "barcodes/encoders/qr/matrix_util.h"

namespace qr {
namespace {

// ISO/IEC 18004 Table 10: whether the mask inverts module (x, y), with x
// the column and y the row.
constexpr bool Inverted(int mask, int x, int y) {
  switch (mask) {
    case 0:
      return (y + x) % 2 == 0;
    case 1:
      return y % 2 == 0;
    case 2:
      return x % 3 == 0;
    case 3:
      return (y + x) % 3 == 0;
    case 4:
      return (y / 2 + x / 3) % 2 == 0;
    case 5:
      return (y * x) % 2 + (y * x) % 3 == 0;
    case 6:
      return ((y * x) % 2 + (y * x) % 3) % 2 == 0;
    default:
      return ((y + x) % 2 + (y * x) % 3) % 2 == 0;
  }
}

// Every mask repeats after 12 rows and after 12 columns, so one line per
// mask and residue covers any symbol: bit x of kMaskRows[m][y % 12] and bit y
// of kMaskCols[m][x % 12] both say whether mask m inverts module (x, y).
constexpr int kPeriod = 12;
// Three 64-bit words hold 192 modules per line, enough for the widest QR symbol of 177 modules.
constexpr int kLineWords = 3;
using TMaskLines = std::array<std::array<TModuleBits<kLineWords>, kPeriod>, TMaskUtil::kNumMaskPatterns>;

// For columns the residue r is the column x and bit i the row y, so Inverted(m, r, i) reads (x, y)
// the same way as the row case.
constexpr TMaskLines MaskLines(bool columns) {
  TMaskLines lines{};
  for (int m = 0; m < TMaskUtil::kNumMaskPatterns; ++m)
    for (int r = 0; r < kPeriod; ++r)
      for (int i = 0; i < 64 * kLineWords; ++i)
        if (columns ? Inverted(m, r, i) : Inverted(m, i, r)) lines[m][r].Set(i);
  return lines;
}
constexpr TMaskLines kMaskRows = MaskLines(false);
constexpr TMaskLines kMaskCols = MaskLines(true);

// Words past the symbol width may keep mask bits, but ANDing with the data lines clears them, so
// lines stay 0 beyond their length as the penalty rules need.
template <int W>
TModuleBits<W> Take(const TModuleBits<kLineWords>& line) {
  TModuleBits<W> r;
  for (int i = 0; i < W; ++i) r.Words[i] = line.Words[i];
  return r;
}

// The cells of m for which select(value) holds, as packed rows and columns.
template <int W, class Select>
TBitMatrix<W> Pack(const TByteMatrix& m, Select select) {
  TBitMatrix<W> bits;
  bits.Width = m.Width();
  bits.Height = m.Height();
  bits.Rows.resize(static_cast<size_t>(m.Height()));
  bits.Cols.resize(static_cast<size_t>(m.Width()));
  for (int y = 0; y < m.Height(); ++y) {
    const uint8_t* row = m.Row(y);
    for (int x = 0; x < m.Width(); ++x)
      if (select(row[x])) {
        bits.Rows[static_cast<size_t>(y)].Set(x);
        bits.Cols[static_cast<size_t>(x)].Set(y);
      }
  }
  return bits;
}

TBitMatrix<kLineWords> PackDark(const TByteMatrix& m) {
  return Pack<kLineWords>(m, [](uint8_t v) { return v == TByteMatrix::kDark; });
}

template <int W>
int ChooseMask(const TByteMatrix& unmasked, const TByteMatrix& functionPatterns, TErrorCorrectionLevel level) {
  const TBitMatrix<W> base = Pack<W>(unmasked, [](uint8_t v) { return v == TByteMatrix::kDark; });
  // The cells the function patterns leave unset are the only ones a mask may flip.
  const TBitMatrix<W> data = Pack<W>(functionPatterns, [](uint8_t v) { return v == TByteMatrix::kUnset; });
  const auto formatCells = TMatrixUtil::FormatInformationCells(unmasked.Width());
  // Copied once so the vectors keep their size; each mask then overwrites every row and every
  // column.
  TBitMatrix<W> trial = base;
  int best = INT_MAX;
  int bestMask = 0;
  for (int mask = 0; mask < TMaskUtil::kNumMaskPatterns; ++mask) {
    // Rows and columns are masked separately because the penalty rules read both sets of lines.
    for (size_t y = 0; y < trial.Rows.size(); ++y)
      trial.Rows[y] = base.Rows[y] ^ (Take<W>(kMaskRows[mask][y % kPeriod]) & data.Rows[y]);
    for (size_t x = 0; x < trial.Cols.size(); ++x)
      trial.Cols[x] = base.Cols[x] ^ (Take<W>(kMaskCols[mask][x % kPeriod]) & data.Cols[x]);
    const int format = TMatrixUtil::FormatInformation(level, mask);
    // Only the dark format bits are set, so the format cells have to be light in unmasked for the
    // trial to match the final symbol.
    for (size_t i = 0; i < formatCells.size(); ++i)
      if ((format >> (i % 15)) & 1) {
        trial.Rows[formatCells[i].Y].Set(formatCells[i].X);
        trial.Cols[formatCells[i].X].Set(formatCells[i].Y);
      }
    // A strict comparison keeps the lowest mask number when penalties tie.
    if (const int penalty = Penalty(trial); penalty < best) {
      best = penalty;
      bestMask = mask;
    }
  }
  return bestMask;
}

}  // namespace

// XOR with 1 swaps kLight and kDark. Module x lies in word x / 64, bit x % 64: x = 70 reads word
// 1, bit 6.
void TMaskUtil::ApplyDataMask(int maskPattern, const TByteMatrix& functionPatterns, TByteMatrix& m) {
  for (int y = 0; y < m.Height(); ++y) {
    const TModuleBits<kLineWords>& inverted = kMaskRows[maskPattern][y % kPeriod];
    const uint8_t* function = functionPatterns.Row(y);
    uint8_t* row = m.Row(y);
    for (int x = 0; x < m.Width(); ++x)
      if (function[x] == TByteMatrix::kUnset) row[x] ^= (inverted.Words[x / 64] >> (x % 64)) & 1;
  }
}

int TMaskUtil::ChooseMaskPattern(const TByteMatrix& unmasked, const TByteMatrix& functionPatterns,
                                 TErrorCorrectionLevel level) {
  // As few words per line as the symbol needs: most labels carry small
  // symbols.
  if (unmasked.Width() <= 64) return ChooseMask<1>(unmasked, functionPatterns, level);
  // Words per line follow the width: 65 to 128 modules take two words.
  if (unmasked.Width() <= 128) return ChooseMask<2>(unmasked, functionPatterns, level);
  return ChooseMask<3>(unmasked, functionPatterns, level);
}

// Rules 1 to 4 together sum to the same score that Penalty returns.
int TMaskUtil::ApplyMaskPenaltyRule1(const TByteMatrix& m) {
  const TBitMatrix<kLineWords> bits = PackDark(m);
  return RunPenalty(bits.Rows, bits.Width) + RunPenalty(bits.Cols, bits.Height);
}

int TMaskUtil::ApplyMaskPenaltyRule2(const TByteMatrix& m) { return BlockPenalty(PackDark(m)); }

int TMaskUtil::ApplyMaskPenaltyRule3(const TByteMatrix& m) {
  const TBitMatrix<kLineWords> bits = PackDark(m);
  return FinderLikePenalty(bits.Rows) + FinderLikePenalty(bits.Cols);
}

int TMaskUtil::ApplyMaskPenaltyRule4(const TByteMatrix& m) { return BalancePenalty(PackDark(m)); }

int TMaskUtil::Penalty(const TByteMatrix& m) { return qr::Penalty(PackDark(m)); }

}  // namespace qr
