#include "barcodes/encoders/pdf417/high_level_encoder.h"

#include <algorithm>

#include "barcodes/encoders/pdf417/byte_compaction.h"
#include "barcodes/encoders/pdf417/escape_sequence.h"
#include "barcodes/encoders/pdf417/numeric_compaction.h"
#include "barcodes/encoders/pdf417/text_compaction.h"

namespace {

// Numeric compaction pays off from 14 digits, text compaction from 6
// characters (or a text that ends in them).
constexpr size_t kMinNumericRun = 14;
constexpr size_t kMinTextRun = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool NumericRunAt(std::string_view text, size_t pos) {
  if (text.size() - pos < kMinNumericRun) return false;
  for (size_t i = pos; i < pos + kMinNumericRun; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

bool TextRunAt(std::string_view text, size_t pos) {
  const size_t end = std::min(text.size(), pos + kMinTextRun);
  for (size_t i = pos; i < end; ++i)
    if (!IsTextCompactable(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

size_t NumericEnd(std::string_view text, size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// A text segment runs to the first character text compaction cannot hold or
// the first long digit run; an escape is never cut.
size_t TextEnd(std::string_view text, size_t pos) {
  bool afterDigit = false;
  while (pos < text.size()) {
    const TTextEscape escape = ReadEscape(text, pos);
    if (escape.Kind != TEscapeKind::None) {
      pos += escape.Length;
      afterDigit = false;
      continue;
    }
    const char c = text[pos];
    if (IsDigit(c)) {
      // A digit run is long or short from its first digit on.
      if (!afterDigit && NumericRunAt(text, pos)) break;
      afterDigit = true;
    } else {
      if (!IsTextCompactable(static_cast<unsigned char>(c))) break;
      afterDigit = false;
    }
    ++pos;
  }
  return pos;
}

// A byte segment runs up to the next run that qualifies for numeric or text.
size_t ByteEnd(std::string_view text, size_t pos) {
  for (++pos; pos < text.size(); ++pos)
    if (NumericRunAt(text, pos) || TextRunAt(text, pos)) break;
  return pos;
}

}  // namespace

bool EncodeHighLevel(std::string_view text, TCodewordBuffer& out) {
  out.Push(0);
  for (size_t pos = 0; pos < text.size() && !out.Overflow();) {
    size_t end;
    if (NumericRunAt(text, pos)) {
      end = NumericEnd(text, pos);
      out.Push(kNumericLatch);
      CompactNumeric(text.substr(pos, end - pos), out);
    } else if (TextRunAt(text, pos)) {
      end = TextEnd(text, pos);
      // A symbol starts in text compaction, so only a later segment latches.
      if (pos > 0) out.Push(kTextLatch);
      if (!CompactText(text.substr(pos, end - pos), out)) return false;
    } else {
      end = ByteEnd(text, pos);
      CompactBytes(text.substr(pos, end - pos), out);
    }
    pos = end;
  }
  return true;
}
