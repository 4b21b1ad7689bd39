#include <algorithm>
#include <array>
#include <cstdint>

#include "barcodes/encoders/linear/gs1.h"
#include "barcodes/encoders/linear/pattern_writer.h"
#include "barcodes/encoders/linear/symbologies.h"

namespace linear {
namespace {

// Code 128 module widths of the symbol values 0-105, bar first, and the
// stop with its termination bar as 106 (Code 128 symbol character table).
constexpr std::array<std::string_view, 107> kCode128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",  "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211",  "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",  "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113",  "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113",  "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",  "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112",  "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112",  "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",  "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int kCodeC = 99;   // in code set B: switch to C
constexpr int kCodeB = 100;  // in code set C: switch to B
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kStop = 106;

// 0 = code set A, 1 = B, 2 = C.
int CodeSet(TMVBar codeType) {
  switch (codeType) {
    case TMVBar::EAN128A:
    case TMVBar::CODE128A:
      return 0;
    case TMVBar::EAN128B:
    case TMVBar::CODE128B:
      return 1;
    default:
      return 2;
  }
}

// Symbol value of c in code set A or B; -1 when the set does not hold it.
// DEL and the function characters are never taken from data.
int CharValue(char c, int set) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte <= (set == 0 ? 0x5F : 0x7E)) return byte - 0x20;
  if (set == 0 && byte < 0x20) return byte + 64;
  return -1;
}

int PairValue(char tens, char units) { return 10 * std::max(DigitValue(tens), 0) + std::max(DigitValue(units), 0); }

// GS1 data starting in code set C. Digits go in pairs; a digit left without
// a partner, before a separator or at the end, goes into code set B rather
// than gaining a zero, which would shift every application identifier
// after it. A run of digits met in B gives its odd digit to B first, so
// that the rest pairs up in C.
template <class Put>
void PutGs1Digits(std::string_view text, Put put) {
  bool inC = true;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == kGs1Separator) {
      put(kFnc1);
      ++i;
      continue;
    }
    size_t run = std::min(text.find(kGs1Separator, i), text.size()) - i;
    if (!inC && run % 2 == 1) {
      put(std::max(CharValue(text[i++], 1), 0));
      --run;
    }
    for (; run >= 2; run -= 2, i += 2) {
      if (!inC) put(kCodeC);
      inC = true;
      put(PairValue(text[i], text[i + 1]));
    }
    if (run == 1) {
      if (inC) put(kCodeB);
      inC = false;
      put(std::max(CharValue(text[i++], 1), 0));
    }
  }
}

}  // namespace

bool Code128Holds(char c, TMVBar codeType) {
  if (IsGs1(codeType) && c == kGs1Separator) return true;
  const int set = CodeSet(codeType);
  return set == 2 ? DigitValue(c) >= 0 : CharValue(c, set) >= 0;
}

std::string Code128Pattern(std::string_view text, TMVBar codeType) {
  const int set = CodeSet(codeType);
  const int start = kStartA + set;
  std::string widths(kCode128Widths[start]);
  widths.reserve(6 * (text.size() + 4));
  int64_t sum = start;
  int64_t position = 1;
  auto put = [&](int value) {
    widths += kCode128Widths[value];
    sum = (sum + value * position++) % 103;
  };
  const bool gs1 = IsGs1(codeType);
  if (gs1) put(kFnc1);
  if (gs1 && set == 2) {
    PutGs1Digits(text, put);
  } else if (set == 2) {
    for (size_t i = 0; i + 1 < text.size(); i += 2) put(PairValue(text[i], text[i + 1]));
  } else {
    for (const char c : text) put(gs1 && c == kGs1Separator ? kFnc1 : std::max(CharValue(c, set), 0));
  }
  widths += kCode128Widths[sum];
  widths += kCode128Widths[kStop];
  std::string out;
  AppendModules(out, widths);
  return out;
}

}  // namespace linear
