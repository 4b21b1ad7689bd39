#pragma once

// The four penalty rules evaluated on rows and columns packed into words.
// A line holds module i in bit i; bits at and beyond its length are 0.

#include <vector>

#include "barcodes/encoders/qr/module_bits.h"

namespace qr {

template <int W>
struct TBitMatrix {
  int Width = 0;
  int Height = 0;
  std::vector<TModuleBits<W>> Rows;  // Height lines of Width modules
  std::vector<TModuleBits<W>> Cols;  // Width lines of Height modules
};

// Runs of five or more equal modules: a run of L scores L - 2. Where bit i
// of `equal` says module i matches module i + 1, a run of L leaves L - 4
// starts of four consecutive matches, plus 2 per run.
template <int W>
int RunPenalty(const std::vector<TModuleBits<W>>& lines, int length) {
  const TModuleBits<W> inside = TModuleBits<W>::Ones(length - 1);
  int score = 0;
  for (const TModuleBits<W>& b : lines) {
    const TModuleBits<W> equal = ~(b ^ (b >> 1)) & inside;
    const TModuleBits<W> four = equal & (equal >> 1) & (equal >> 2) & (equal >> 3);
    score += four.Count() + 2 * (four & ~(four >> 1)).Count();
  }
  return score;
}

template <int W>
int BlockPenalty(const TBitMatrix<W>& m) {
  const TModuleBits<W> inside = TModuleBits<W>::Ones(m.Width - 1);
  int score = 0;
  for (int y = 0; y + 1 < m.Height; ++y) {
    const TModuleBits<W>& a = m.Rows[static_cast<size_t>(y)];
    const TModuleBits<W>& b = m.Rows[static_cast<size_t>(y) + 1];
    score += (~(a ^ (a >> 1)) & ~(a ^ b) & ~(b ^ (b >> 1)) & inside).Count();
  }
  return 3 * score;
}

// Modules beyond either end of the line count as light.
template <int W>
int FinderLikePenalty(const std::vector<TModuleBits<W>>& lines) {
  int score = 0;
  for (const TModuleBits<W>& b : lines) {
    const TModuleBits<W> pattern = b & ~(b >> 1) & (b >> 2) & (b >> 3) & (b >> 4) & ~(b >> 5) & (b >> 6);
    const TModuleBits<W> lightAfter = ~((b >> 7) | (b >> 8) | (b >> 9) | (b >> 10));
    const TModuleBits<W> lightBefore = ~((b << 1) | (b << 2) | (b << 3) | (b << 4));
    score += (pattern & (lightAfter | lightBefore)).Count();
  }
  return 40 * score;
}

template <int W>
int BalancePenalty(const TBitMatrix<W>& m) {
  int dark = 0;
  for (const TModuleBits<W>& row : m.Rows) dark += row.Count();
  const int total = m.Width * m.Height;
  // |d x 100 - 50| / 50 = |2 dark - total| / total; an exact half rounds to
  // the even 0.
  const int excess = 2 * dark - total;
  return 2 * (excess < 0 ? -excess : excess) > total ? 1 : 0;
}

template <int W>
int Penalty(const TBitMatrix<W>& m) {
  return RunPenalty(m.Rows, m.Width) + RunPenalty(m.Cols, m.Height) + BlockPenalty(m) + FinderLikePenalty(m.Rows) +
         FinderLikePenalty(m.Cols) + BalancePenalty(m);
}

}  // namespace qr
