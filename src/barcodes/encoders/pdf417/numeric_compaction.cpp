#include "barcodes/encoders/pdf417/numeric_compaction.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr size_t kGroupDigits = 44;
// A group with its leading "1" has at most 45 digits, which fits five limbs
// of nine decimal digits and fifteen base-900 codewords.
constexpr int kLimbDigits = 9;
constexpr uint64_t kLimbBase = 1'000'000'000;
constexpr size_t kMaxLimbs = 5;
constexpr size_t kMaxGroupCodewords = 15;

void CompactGroup(std::string_view group, TCodewordBuffer& out) {
  // The number 1<group> as base-10^9 limbs, most significant first.
  std::array<uint64_t, kMaxLimbs> limbs{};
  const size_t total = group.size() + 1;
  size_t count = 0;
  uint64_t limb = 0;
  for (size_t i = 0; i < total; ++i) {
    limb = limb * 10 + (i == 0 ? 1 : static_cast<uint64_t>(group[i - 1] - '0'));
    if ((total - 1 - i) % kLimbDigits == 0) {
      limbs[count++] = limb;
      limb = 0;
    }
  }
  // Repeated division by 900 yields the codewords least significant first.
  std::array<uint16_t, kMaxGroupCodewords> codewords{};
  size_t produced = 0;
  size_t first = 0;
  while (first < count) {
    uint64_t rest = 0;
    for (size_t i = first; i < count; ++i) {
      const uint64_t value = rest * kLimbBase + limbs[i];
      limbs[i] = value / 900;
      rest = value % 900;
    }
    codewords[produced++] = static_cast<uint16_t>(rest);
    while (first < count && limbs[first] == 0) ++first;
  }
  for (size_t i = produced; i-- > 0;) out.Push(codewords[i]);
}

}  // namespace

void CompactNumeric(std::string_view digits, TCodewordBuffer& out) {
  for (size_t pos = 0; pos < digits.size() && !out.Overflow(); pos += kGroupDigits)
    CompactGroup(digits.substr(pos, std::min(kGroupDigits, digits.size() - pos)), out);
}
