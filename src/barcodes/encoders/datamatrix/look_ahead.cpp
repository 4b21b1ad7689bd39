#include "barcodes/encoders/datamatrix/look_ahead.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
// Costs are counted in twelfths of a codeword so that the halves, thirds and
// quarters of the estimate add up exactly.
enum { kAscii, kC40, kText, kX12, kEdifact, kBase256, kModes };
constexpr int kWhole = 12;

using TCosts = std::array<int, kModes>;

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

bool AsciiWins(const TCosts& c) {
  const int a = c[kAscii] + kWhole;
  return a <= c[kC40] && a <= c[kText] && a <= c[kX12] && a <= c[kEdifact] && a <= c[kBase256];
}

bool Base256Wins(const TCosts& c) {
  const int b = c[kBase256];
  return b + kWhole <= c[kAscii] || (b <= c[kC40] && b <= c[kText] && b <= c[kX12] && b <= c[kEdifact]);
}
}  // namespace

TDMMode DMLookAhead(std::string_view data, size_t pos, TDMMode current) {
  TCosts c = current == TDMMode::dmAscii ? kStartInAscii : kStartInBase256;
  for (size_t i = pos; i < data.size(); ++i) {
    const TCosts& add = kByteCosts[static_cast<uint8_t>(data[i])];
    for (int m = 0; m < kModes; ++m) c[m] += add[m];
    if (i < pos + 4) continue;
    if (AsciiWins(c)) return TDMMode::dmAscii;
    if (Base256Wins(c)) return TDMMode::dmBase256;
  }
  // At the end of the data only whole codewords count.
  for (int& v : c) v = (v + kWhole - 1) / kWhole;
  const bool base256Smallest = std::all_of(c.begin(), c.end() - 1, [&](int v) { return c[kBase256] < v; });
  return base256Smallest ? TDMMode::dmBase256 : TDMMode::dmAscii;
}
