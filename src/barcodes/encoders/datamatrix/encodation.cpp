#include "barcodes/encoders/datamatrix/encodation.h"

#include "barcodes/encoders/datamatrix/look_ahead.h"
#include "barcodes/encoders/datamatrix/symbol_sizes.h"

namespace {
constexpr uint8_t kLatchBase256 = 231;
constexpr uint8_t kUpperShift = 235;
constexpr uint8_t kDigitPairBase = 130;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the Base 256 field starting at pos: the bytes the look-ahead test
// keeps in Base 256. The test already chose Base 256 for the first byte.
size_t Base256FieldLength(const TECC200LookAhead& lookAhead, std::string_view text, size_t pos) {
  size_t end = pos + 1;
  while (end < text.size() && lookAhead.Mode(end, TECC200Mode::dmBase256) == TECC200Mode::dmBase256) ++end;
  return end - pos;
}

void AppendBase256(std::vector<uint8_t>& out, std::string_view field) {
  const auto put = [&](int value) { out.push_back(DMRandomize255(value, static_cast<int>(out.size()) + 1)); };
  const int n = static_cast<int>(field.size());
  if (n < 250) {
    put(n);
  } else {
    put(n / 250 + 249);
    put(n % 250);
  }
  for (const char c : field) put(static_cast<uint8_t>(c));
}
}  // namespace

TECC200Codewords DMMakeCodewords(std::string_view text) {
  TECC200Codewords result;
  // Every codeword carries at most two bytes, so longer text cannot fit and
  // is refused before the look-ahead indexes it.
  if (text.size() > 2 * static_cast<size_t>(kECC200MaxDataCodewords)) {
    result.Error = "MakeCodeword Error";
    return result;
  }
  const TECC200LookAhead lookAhead(text);
  std::vector<uint8_t>& out = result.Codewords;
  out.reserve(text.size() + 4);
  size_t i = 0;
  while (i < text.size()) {
    if (out.size() > kECC200MaxDataCodewords) break;
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (i + 1 < text.size() && IsDigit(text[i]) && IsDigit(text[i + 1])) {
      out.push_back(static_cast<uint8_t>(kDigitPairBase + (b - '0') * 10 + (text[i + 1] - '0')));
      i += 2;
    } else if (lookAhead.Mode(i, TECC200Mode::dmAscii) == TECC200Mode::dmBase256) {
      const size_t n = Base256FieldLength(lookAhead, text, i);
      if (n > kDMMaxBase256Field) {
        result.Error = "Base256_Encode Error";
        return result;
      }
      out.push_back(kLatchBase256);
      AppendBase256(out, text.substr(i, n));
      i += n;
    } else if (b > 127) {
      out.push_back(kUpperShift);
      out.push_back(static_cast<uint8_t>(b - 127));
      ++i;
    } else {
      out.push_back(static_cast<uint8_t>(b + 1));
      ++i;
    }
  }
  if (out.size() > kECC200MaxDataCodewords) result.Error = "MakeCodeword Error";
  return result;
}
