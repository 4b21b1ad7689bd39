#include "barcodes/encoders/qr/qr_payload.h"

#include <algorithm>

namespace qr {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The encoding Automatic stands for: the most compact mode that carries
// every character, and UTF-8 only when Latin-1 cannot.
// A value beyond the known ones (a damaged file) is read as Automatic so the
// text still shows.
TQRCodeEncoding Resolve(std::u16string_view text, TQRCodeEncoding encoding) {
  if (encoding != TQRCodeEncoding::Automatic && encoding <= TQRCodeEncoding::UTF8BOM) return encoding;
  if (text.empty()) return TQRCodeEncoding::UTF8NoBOM;
  if (std::all_of(text.begin(), text.end(), IsDigit)) return TQRCodeEncoding::Numeric;
  if (std::all_of(text.begin(), text.end(), [](char16_t c) { return AlphanumericValue(c) >= 0; }))
    return TQRCodeEncoding::Alphanumeric;
  if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 256; })) return TQRCodeEncoding::ISO88591;
  return TQRCodeEncoding::UTF8NoBOM;
}

void AppendUtf8(std::u16string_view text, std::vector<uint8_t>& out) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate has no UTF-8 form; keep its place visible
    }
    if (c < 0x80) {
      out.push_back(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<uint8_t>(0xC0 | (c >> 6)));
      out.push_back(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<uint8_t>(0xE0 | (c >> 12)));
      out.push_back(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<uint8_t>(0xF0 | (c >> 18)));
      out.push_back(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    }
  }
}

}  // namespace

TQRPayload MakePayload(std::u16string_view text, TQRCodeEncoding encoding) {
  TQRPayload payload;
  std::vector<uint8_t>& out = payload.Characters;
  out.reserve(text.size() + 3);
  // Characters the chosen mode cannot carry are dropped silently.
  switch (Resolve(text, encoding)) {
    case TQRCodeEncoding::Numeric:
      payload.Mode = TQRMode::Numeric;
      for (const char16_t c : text)
        if (IsDigit(c)) out.push_back(static_cast<uint8_t>(c - u'0'));
      break;
    case TQRCodeEncoding::Alphanumeric:
      payload.Mode = TQRMode::Alphanumeric;
      for (const char16_t c : text)
        if (const int v = AlphanumericValue(c); v >= 0) out.push_back(static_cast<uint8_t>(v));
      break;
    case TQRCodeEncoding::ISO88591:
      for (const char16_t c : text)
        if (c < 256) out.push_back(static_cast<uint8_t>(c));
      break;
    case TQRCodeEncoding::UTF8NoBOM:
    case TQRCodeEncoding::Automatic:  // never left after Resolve
      out = {0xEF, 0xBB, 0xBF};
      AppendUtf8(text, out);
      break;
    case TQRCodeEncoding::UTF8BOM:
      AppendUtf8(text, out);
      break;
  }
  return payload;
}

}  // namespace qr
