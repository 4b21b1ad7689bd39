#include "data/csv_reader.h"

#include <QBuffer>
#include <algorithm>
#include <optional>

#include "model/binding/data_error.h"
#include "platform/code_page.h"

namespace {
constexpr qint64 kChunk = 64 * 1024;
// Records compared when the delimiter is guessed.
constexpr int kSampleRecords = 20;
const QByteArray kBom("\xEF\xBB\xBF");

// Whether bytes are UTF-8; a sequence cut off by the end of the sample
// counts as valid.
bool IsUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p++;
    int more = 0;
    if (c < 0x80) continue;
    if (c >= 0xC2 && c <= 0xDF)
      more = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      more = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      more = 3;
    else
      return false;
    for (; more > 0; --more, ++p) {
      if (p == end) return true;
      if ((*p & 0xC0) != 0x80) return false;
    }
  }
  return true;
}

// How well delimiter splits the sample: the number of fields of the first
// record when every complete record has as many, else nothing.
std::optional<int> Fit(const QByteArray& head, char delimiter, bool complete) {
  QBuffer buffer;
  buffer.setData(head);
  buffer.open(QIODevice::ReadOnly);
  TCsvReader reader(buffer, {TCsvEncoding::ceCp1252, delimiter});
  std::vector<qsizetype> counts;
  QStringList fields;
  try {
    while (static_cast<int>(counts.size()) < kSampleRecords && reader.Next(fields)) counts.push_back(fields.size());
  } catch (const EMvDataError&) {
    // A quote the sample cuts off is no reason to refuse a delimiter.
  }
  // The last record of a sample cut short may be cut short too.
  if (!complete && counts.size() > 1) counts.pop_back();
  if (counts.empty() || counts.front() < 2) return std::nullopt;
  if (!std::all_of(counts.begin(), counts.end(), [&](qsizetype n) { return n == counts.front(); })) return std::nullopt;
  return static_cast<int>(counts.front());
}
}  // namespace

TCsvFormat DetectCsvFormat(const QByteArray& head) {
  TCsvFormat format;
  format.Encoding = head.startsWith(kBom) || IsUtf8(head) ? TCsvEncoding::ceUtf8 : TCsvEncoding::ceCp1252;
  // A sample that ends on a line break holds whole records.
  const bool complete = head.endsWith('\n');
  int best = 0;
  for (const char delimiter : kCsvDelimiters) {
    const std::optional<int> fields = Fit(head, delimiter, complete);
    if (fields && *fields > best) {
      best = *fields;
      format.Delimiter = delimiter;
    }
  }
  return format;
}

TCsvReader::TCsvReader(QIODevice& device, TCsvFormat format) : FDevice(device), FFormat(format) {
  if (FFormat.Encoding == TCsvEncoding::ceUtf8 && Peek() == 0xEF && FBuffer.size() - FPos >= 3 &&
      FBuffer.mid(FPos, 3) == kBom)
    FPos += 3;
}

bool TCsvReader::Fill() {
  FConsumed += FBuffer.size();
  FPos = 0;
  FBuffer = FDevice.read(kChunk);
  return !FBuffer.isEmpty();
}

QString TCsvReader::Decode(bool quoted) const {
  if (FField.isEmpty()) return quoted ? QStringLiteral("") : QString();
  return FFormat.Encoding == TCsvEncoding::ceUtf8 ? QString::fromUtf8(FField) : FromCp1252(FField);
}

void TCsvReader::Fail(const QString& what) const {
  throw EMvDataError(QStringLiteral("Line %1: %2").arg(FRecordLine).arg(what));
}

bool TCsvReader::Next(QStringList& fields) {
  fields.clear();
  for (int c = Peek(); c == '\r' || c == '\n'; c = Peek()) {
    Get();
    if (c == '\n') ++FLine;
  }
  if (Peek() < 0) return false;
  FRecordLine = FLine;
  const int delimiter = static_cast<unsigned char>(FFormat.Delimiter);
  for (;;) {
    FField.clear();
    const bool quoted = Peek() == '"';
    if (quoted) {
      Get();
      for (;;) {
        const int c = Get();
        if (c < 0) Fail(QStringLiteral("a quoted field is not closed"));
        if (c == '"') {
          if (Peek() != '"') break;
          Get();
        } else if (c == '\n') {
          ++FLine;
        }
        FField.append(static_cast<char>(c));
      }
      const int after = Peek();
      if (after >= 0 && after != delimiter && after != '\r' && after != '\n')
        Fail(QStringLiteral("text follows a closing quote"));
    } else {
      // Whole runs of the buffer at once: most fields are plain.
      do {
        const char* begin = FBuffer.constData() + FPos;
        const char* end = FBuffer.constData() + FBuffer.size();
        const char* p = begin;
        while (p < end && *p != FFormat.Delimiter && *p != '\r' && *p != '\n') ++p;
        FField.append(begin, p - begin);
        FPos += p - begin;
        if (p < end) break;
      } while (Fill());
    }
    fields.append(Decode(quoted));
    const int c = Get();
    if (c == delimiter) continue;
    if (c == '\r' && Peek() == '\n') Get();
    if (c == '\r' || c == '\n') ++FLine;
    return true;
  }
}
