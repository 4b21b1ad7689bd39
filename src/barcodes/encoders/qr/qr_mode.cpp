#include "barcodes/encoders/qr/qr_mode.h"

#include <array>
#include <string_view>

namespace qr {
namespace {

// ISO/IEC 18004 Table 5: the alphanumeric character set in value order.
constexpr std::string_view kAlphanumericSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

constexpr std::array<int8_t, 128> kAlphanumericValues = [] {
  std::array<int8_t, 128> values{};
  values.fill(-1);
  for (size_t i = 0; i < kAlphanumericSet.size(); ++i)
    values[static_cast<unsigned char>(kAlphanumericSet[i])] = static_cast<int8_t>(i);
  return values;
}();

// ISO/IEC 18004 Table 3: character count indicator bits for versions 1-9,
// 10-26 and 27-40, per mode.
constexpr std::array<std::array<uint8_t, 3>, 3> kCountBits = {{{10, 12, 14}, {9, 11, 13}, {8, 16, 16}}};

}  // namespace

int ModeIndicator(TQRMode mode) {
  switch (mode) {
    case TQRMode::Numeric:
      return 0b0001;
    case TQRMode::Alphanumeric:
      return 0b0010;
    case TQRMode::Byte:
      break;
  }
  return 0b0100;
}

int CharacterCountBits(TQRMode mode, int version) {
  const int range = version <= 9 ? 0 : version <= 26 ? 1 : 2;
  return kCountBits[static_cast<size_t>(mode)][static_cast<size_t>(range)];
}

int DataBits(TQRMode mode, int characters) {
  switch (mode) {
    case TQRMode::Numeric: {
      // Three digits in 10 bits; a trailing pair in 7, a single digit in 4.
      constexpr std::array<int, 3> kTail = {0, 4, 7};
      return characters / 3 * 10 + kTail[static_cast<size_t>(characters % 3)];
    }
    case TQRMode::Alphanumeric:
      return characters / 2 * 11 + characters % 2 * 6;
    case TQRMode::Byte:
      break;
  }
  return characters * 8;
}

int AlphanumericValue(char16_t c) { return c < kAlphanumericValues.size() ? kAlphanumericValues[c] : -1; }

}  // namespace qr
