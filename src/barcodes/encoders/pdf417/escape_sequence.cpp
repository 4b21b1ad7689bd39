#include "barcodes/encoders/pdf417/escape_sequence.h"

#include "barcodes/encoders/pdf417/pdf417_types.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal value of the digits, or -1 when one of them is not a digit.
int Decimal(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

TTextEscape ReadEscape(std::string_view text, size_t pos) {
  if (pos + 1 >= text.size() || text[pos] != '\\') return {};
  const char tag = text[pos + 1];
  const size_t left = text.size() - pos;
  if (tag == '\\') return {TEscapeKind::Character, '\\', 2};
  // Malformed digits count as 0, except for an ECI, whose number must be
  // exact; an escape cut short by the end of the text is ordinary text.
  if (tag == 'C' && left >= 5) {
    const int value = Decimal(text.substr(pos + 2, 3));
    if (value >= kPdf417CodewordValues) return {TEscapeKind::Malformed, value, 5};
    return {TEscapeKind::Codeword, value < 0 ? 0 : value, 5};
  }
  if (tag == 'X' && left >= 4) {
    const int high = HexDigit(text[pos + 2]);
    const int low = HexDigit(text[pos + 3]);
    return {TEscapeKind::Character, high < 0 || low < 0 ? 0 : high * 16 + low, 4};
  }
  if (tag == 'G' && left >= 8) {
    const int value = Decimal(text.substr(pos + 2, 6));
    return {value < 0 ? TEscapeKind::Malformed : TEscapeKind::Eci, value, 8};
  }
  if (IsDigit(tag) && left >= 4) {
    const int value = Decimal(text.substr(pos + 1, 3));
    return {TEscapeKind::Character, value < 0 || value > 255 ? 0 : value, 4};
  }
  return {};
}
