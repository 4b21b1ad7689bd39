#include "barcodes/encoders/qr/mask_util.h"

#include <cstddef>
#include <cstdlib>

namespace qr {
namespace {

template <class Condition>
void Invert(const TByteMatrix& functionPatterns, TByteMatrix& m, Condition inverted) {
  for (int y = 0; y < m.Height(); ++y) {
    const uint8_t* function = functionPatterns.Row(y);
    uint8_t* row = m.Row(y);
    for (int x = 0; x < m.Width(); ++x)
      if (function[x] == TByteMatrix::kUnset && inverted(x, y)) row[x] ^= 1;
  }
}

// A line is a row (stride 1) or a column (stride = width).
int RunPenalty(const uint8_t* line, std::ptrdiff_t stride, int n) {
  int score = 0;
  int run = 1;
  for (int i = 1; i < n; ++i) {
    if (line[i * stride] == line[(i - 1) * stride]) {
      ++run;
      continue;
    }
    if (run >= 5) score += run - 2;
    run = 1;
  }
  if (run >= 5) score += run - 2;
  return score;
}

int FinderLikePenalty(const uint8_t* line, std::ptrdiff_t stride, int n) {
  // A 15-module window: four modules before the pattern, the pattern, four
  // after. Modules beyond either end shift in as light.
  constexpr uint32_t kPattern = 0b1011101;
  int score = 0;
  uint32_t window = 0;
  for (int i = 0; i < n + 4; ++i) {
    window = ((window << 1) | (i < n ? line[i * stride] : 0U)) & 0x7FFF;
    if (((window >> 4) & 0x7F) == kPattern && ((window & 0xF) == 0 || (window >> 11) == 0)) score += 40;
  }
  return score;
}

template <class LinePenalty>
int RowsAndColumns(const TByteMatrix& m, LinePenalty penalty) {
  int score = 0;
  for (int y = 0; y < m.Height(); ++y) score += penalty(m.Row(y), 1, m.Width());
  for (int x = 0; x < m.Width(); ++x) score += penalty(m.Row(0) + x, m.Width(), m.Height());
  return score;
}

}  // namespace

void TMaskUtil::ApplyDataMask(int maskPattern, const TByteMatrix& functionPatterns, TByteMatrix& m) {
  // ISO/IEC 18004 Table 10, with x the column and y the row.
  switch (maskPattern) {
    case 0:
      return Invert(functionPatterns, m, [](int x, int y) { return (y + x) % 2 == 0; });
    case 1:
      return Invert(functionPatterns, m, [](int, int y) { return y % 2 == 0; });
    case 2:
      return Invert(functionPatterns, m, [](int x, int) { return x % 3 == 0; });
    case 3:
      return Invert(functionPatterns, m, [](int x, int y) { return (y + x) % 3 == 0; });
    case 4:
      return Invert(functionPatterns, m, [](int x, int y) { return (y / 2 + x / 3) % 2 == 0; });
    case 5:
      return Invert(functionPatterns, m, [](int x, int y) { return (y * x) % 2 + (y * x) % 3 == 0; });
    case 6:
      return Invert(functionPatterns, m, [](int x, int y) { return ((y * x) % 2 + (y * x) % 3) % 2 == 0; });
    default:
      return Invert(functionPatterns, m, [](int x, int y) { return ((y + x) % 2 + (y * x) % 3) % 2 == 0; });
  }
}

int TMaskUtil::ApplyMaskPenaltyRule1(const TByteMatrix& m) { return RowsAndColumns(m, RunPenalty); }

int TMaskUtil::ApplyMaskPenaltyRule2(const TByteMatrix& m) {
  int score = 0;
  for (int y = 0; y + 1 < m.Height(); ++y) {
    const uint8_t* a = m.Row(y);
    const uint8_t* b = m.Row(y + 1);
    for (int x = 0; x + 1 < m.Width(); ++x)
      if (a[x] == a[x + 1] && a[x] == b[x] && a[x] == b[x + 1]) score += 3;
  }
  return score;
}

int TMaskUtil::ApplyMaskPenaltyRule3(const TByteMatrix& m) { return RowsAndColumns(m, FinderLikePenalty); }

int TMaskUtil::ApplyMaskPenaltyRule4(const TByteMatrix& m) {
  int dark = 0;
  for (int y = 0; y < m.Height(); ++y)
    for (int x = 0; x < m.Width(); ++x) dark += m.Row(y)[x] == TByteMatrix::kDark;
  const int total = m.Width() * m.Height();
  // |d x 100 - 50| / 50 = |2 dark - total| / total; an exact half rounds to
  // the even 0.
  return 2 * std::abs(2 * dark - total) > total ? 1 : 0;
}

}  // namespace qr
