/*
 * Turns a module width and a wide factor into the element widths W0 to W3 and reads pattern codes.
 * '0'-'4' are spaces and '5'-'8' are bars, each digit pair sharing a width. '9' is a guard bar and
 * 'A' a short bar. PatternWidth adds those widths to a margin counted twice.
 */
#include "barcodes/encoders/linear/element_codes.h"

#include <algorithm>
#include <limits>

#include "common/arith.h"

namespace {
// These symbologies define every element as a whole number of modules.
bool MeasuredInModules(TMVBar codeType) {
  switch (codeType) {
    case TMVBar::EAN13:
    case TMVBar::EAN8:
    case TMVBar::UPCA:
    case TMVBar::UPCE0:
    case TMVBar::CODE93:
    case TMVBar::CODE93EX:
    case TMVBar::EAN128A:
    case TMVBar::EAN128B:
    case TMVBar::EAN128C:
    case TMVBar::CODE128A:
    case TMVBar::CODE128B:
    case TMVBar::CODE128C:
      return true;
    default:
      return false;
  }
}
}  // namespace

TBarWidths BarWidths(TMVBar codeType, int32_t module, int32_t factorPercent) {
  // The factor is forced to 200 for these symbologies, so module 10 gives W1 = 20 and W3 = 40
  // whatever factor is stored.
  if (MeasuredInModules(codeType)) factorPercent = 200;
  // W3 = 2 x W1 must still fit in 32 bits, whatever a damaged file holds.
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max() / 2;
  // For module 10 and factor 250 this is 25.0, which rounds to 25.
  const int64_t w1 = RoundHalfEven(static_cast<double>(module) * factorPercent / 100.0);
  TBarWidths w;
  w.W0 = module;
  // The clamp keeps W3 = 2 × W1 within 32 bits.
  w.W1 = static_cast<int32_t>(std::clamp(w1, -kLimit, kLimit));
  w.W2 = MulDiv(w.W1, 3, 2);
  w.W3 = 2 * w.W1;
  return w;
}

TBarKind CodeKind(char code) {
  switch (code) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
      return TBarKind::bkSpace;
    case '5':
    case '6':
    case '7':
    case '8':
      return TBarKind::bkBar;
    case '9':
      return TBarKind::bkGuardBar;
    case 'A':
      return TBarKind::bkShortBar;
    default:
      return TBarKind::bkNone;
  }
}

int32_t CodeWidth(char code, const TBarWidths& widths) {
  switch (code) {
    case '1':
    case '6':
      return widths.W1;
    case '2':
    case '7':
      return widths.W2;
    case '3':
    case '8':
      return widths.W3;
    default:
      // Codes '0', '4', '5', '9' and 'A' are one W0 wide; any unrecognised character adds no
      // width.
      return CodeKind(code) == TBarKind::bkNone ? 0 : widths.W0;
  }
}

int32_t PatternWidth(std::string_view pattern, const TBarWidths& widths, int32_t leftMargin) {
  // The left margin is counted twice, and the total is summed in 64 bits before Saturate narrows
  // it.
  int64_t sum = 2 * static_cast<int64_t>(leftMargin);
  for (const char code : pattern) sum += CodeWidth(code, widths);
  return Saturate(sum);
}
