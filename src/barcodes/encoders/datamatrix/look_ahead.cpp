#include "barcodes/encoders/datamatrix/look_ahead.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {
using TCosts = TECC200LookAhead::TCosts;
using TGaps = TECC200LookAhead::TGaps;

// Costs are counted in twelfths of a codeword so that the halves, thirds and
// quarters of the estimate add up exactly.
enum { kAscii, kC40, kText, kX12, kEdifact, kBase256 };
constexpr int kWhole = 12;

// Cost of one byte in each mode (ISO/IEC 16022 annex P look-ahead counts).
constexpr TCosts ByteCost(int b) {
  const bool digit = b >= '0' && b <= '9';
  const bool upper = b >= 'A' && b <= 'Z';
  const bool lower = b >= 'a' && b <= 'z';
  const bool high = b >= 128;
  const auto c40Like = [&](bool native) { return native ? 8 : high ? 32 : 16; };
  const bool x12 = b == '\r' || b == '*' || b == '>' || b == ' ' || digit || upper;
  return {
      digit ? 6 : high ? 24 : 12, c40Like(b == ' ' || digit || upper),     c40Like(b == ' ' || digit || lower),
      x12 ? 8 : high ? 52 : 40,   b >= 32 && b <= 94 ? 9 : high ? 51 : 39, 12,
  };
}

constexpr std::array<TCosts, 256> kByteCosts = [] {
  std::array<TCosts, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = ByteCost(b);
  return t;
}();

constexpr TCosts kStartInAscii{0, 12, 12, 12, 12, 15};
constexpr TCosts kStartInBase256{12, 24, 24, 24, 24, 0};

// Each comparison as "cost X + margin <= cost Y". ASCII wins when its five
// hold, Base 256 when the sixth holds or the last four all do.
struct TComparison {
  int X;
  int Y;
  int Margin;
};
constexpr std::array<TComparison, 10> kComparisons{{
    {kAscii, kC40, kWhole},
    {kAscii, kText, kWhole},
    {kAscii, kX12, kWhole},
    {kAscii, kEdifact, kWhole},
    {kAscii, kBase256, kWhole},
    {kBase256, kAscii, kWhole},
    {kBase256, kC40, 0},
    {kBase256, kText, 0},
    {kBase256, kX12, 0},
    {kBase256, kEdifact, 0},
}};
constexpr int kAsciiFirst = 0;
constexpr int kBase256Alone = 5;
constexpr int kBase256First = 6;

// Prefixes per block of the skipping index.
constexpr size_t kBlock = 32;

TGaps Gaps(const TCosts& c) {
  TGaps g;
  for (size_t i = 0; i < g.size(); ++i) g[i] = c[kComparisons[i].X] - c[kComparisons[i].Y];
  return g;
}

// Whether the comparisons first ... last - 1 all hold, given each gap and
// the largest gap that still satisfies it.
bool AllHold(const TGaps& gap, const TGaps& limit, int first, int last) {
  for (int i = first; i < last; ++i)
    if (gap[i] > limit[i]) return false;
  return true;
}

bool AsciiWins(const TGaps& gap, const TGaps& limit) { return AllHold(gap, limit, kAsciiFirst, kBase256Alone); }

bool Base256Wins(const TGaps& gap, const TGaps& limit) {
  return gap[kBase256Alone] <= limit[kBase256Alone] || AllHold(gap, limit, kBase256First, kComparisons.size());
}
}  // namespace

TECC200LookAhead::TECC200LookAhead(std::string_view data) : FPrefix(data.size() + 1) {
  for (size_t i = 0; i < data.size(); ++i) {
    const TCosts& add = kByteCosts[static_cast<uint8_t>(data[i])];
    for (size_t m = 0; m < add.size(); ++m) FPrefix[i + 1][m] = FPrefix[i][m] + add[m];
  }
  FBlockMin.resize(FPrefix.size() / kBlock + 1);
  for (TGaps& g : FBlockMin) g.fill(INT_MAX);
  for (size_t k = 0; k < FPrefix.size(); ++k) {
    const TGaps g = Gaps(FPrefix[k]);
    TGaps& min = FBlockMin[k / kBlock];
    for (size_t i = 0; i < g.size(); ++i) min[i] = std::min(min[i], g[i]);
  }
}

TECC200Mode TECC200LookAhead::Mode(size_t pos, TECC200Mode current) const {
  const TCosts& start = current == TECC200Mode::dmAscii ? kStartInAscii : kStartInBase256;
  const size_t end = FPrefix.size() - 1;
  // A comparison X + margin <= Y over the bytes pos .. k - 1 holds when the
  // prefix gap at k is at most the limit.
  const TGaps base = Gaps(FPrefix[pos]);
  TGaps limit;
  for (size_t i = 0; i < limit.size(); ++i) {
    const TComparison& c = kComparisons[i];
    limit[i] = base[i] + start[c.Y] - start[c.X] - c.Margin;
  }
  // The choice falls from the fifth byte on, at the first prefix where
  // either side wins.
  size_t k = pos + 5;
  while (k <= end) {
    if (k % kBlock == 0) {
      const TGaps& min = FBlockMin[k / kBlock];
      if (!AsciiWins(min, limit) && !Base256Wins(min, limit)) {
        k += kBlock;
        continue;
      }
    }
    const TGaps gap = Gaps(FPrefix[k]);
    if (AsciiWins(gap, limit)) return TECC200Mode::dmAscii;
    if (Base256Wins(gap, limit)) return TECC200Mode::dmBase256;
    ++k;
  }
  // At the end of the data only whole codewords count; Base 256 must then
  // be the strictly cheapest.
  TCosts c;
  for (size_t m = 0; m < c.size(); ++m) c[m] = start[m] + FPrefix[end][m] - FPrefix[pos][m];
  for (int& v : c) v = (v + kWhole - 1) / kWhole;
  const bool base256Cheapest = std::all_of(c.begin(), c.begin() + kBase256, [&](int v) { return c[kBase256] < v; });
  return base256Cheapest ? TECC200Mode::dmBase256 : TECC200Mode::dmAscii;
}
