/*
 * Implements the primitive encodings of label files. TMVWriter appends little-endian integers and
 * length-prefixed strings to its own growing byte array. TMVReader walks a borrowed byte array
 * from a start position and calls Need before each read, so an overrun raises the read-file error
 * instead of reading past the end. What the reader returns depends on its version and layout
 * flags: lengths are rescaled for old versions, and wide strings have a byte-count group to skip
 * only in the new layout.
 */
#include "model/label_stream.h"

#include <QtEndian>
#include <algorithm>

#include "model/mv_error.h"
#include "platform/code_page.h"

namespace {
// Converting into a stack buffer makes the output byte order independent of the host.
template <class T>
void Put(QByteArray& data, T v) {
  char bytes[sizeof(T)];
  qToLittleEndian(v, bytes);
  data.append(bytes, sizeof(T));
}
}  // namespace

void TMVWriter::Int32(int32_t v) { Put(FData, v); }
void TMVWriter::Int16(int16_t v) { Put(FData, v); }
void TMVWriter::UInt16(uint16_t v) { Put(FData, v); }
void TMVWriter::UInt32(uint32_t v) { Put(FData, v); }
void TMVWriter::Int64(int64_t v) { Put(FData, v); }
void TMVWriter::Byte(uint8_t v) { FData.append(static_cast<char>(v)); }

void TMVWriter::Narrow(const QString& s) {
  const QByteArray bytes = ToCp1252(s);
  Int32(static_cast<int32_t>(bytes.size()));
  FData.append(bytes);
}

void TMVWriter::Wide(const QString& s) {
  Int32(static_cast<int32_t>(s.size()));
  // An empty string is only its zero count, with no byte-count group or characters.
  if (s.isEmpty()) return;
  // Two bytes per UTF-16 unit; e.g. 100 characters give 200, written as 0xC8 (low seven bits 72
  // plus the high bit) then 0x01.
  uint32_t count = static_cast<uint32_t>(s.size()) * 2;
  // Byte count as base-128, low group first, high bit on all but the last byte.
  do {
    uint8_t b = count & 0x7F;
    count >>= 7;
    if (count) b |= 0x80;
    Byte(b);
  } while (count);
  for (const QChar ch : s) UInt16(ch.unicode());
}

TMVReader::TMVReader(const QByteArray& data, int32_t version, qsizetype start)
    : FData(data), FPos(start), FVersion(version) {}

void TMVReader::Need(qsizetype count) const {
  if (count < 0 || count > Remaining()) throw EMvError(MvErrors::ReadingFile);
}

void TMVReader::Seek(qsizetype pos) {
  if (pos < 0 || pos > FData.size()) throw EMvError(MvErrors::ReadingFile);
  FPos = pos;
}

QByteArray TMVReader::Raw(qsizetype count) {
  Need(count);
  QByteArray bytes = FData.mid(FPos, count);
  FPos += count;
  return bytes;
}

template <class T>
T TMVReader::Get() {
  Need(sizeof(T));
  const T v = qFromLittleEndian<T>(FData.constData() + FPos);
  FPos += sizeof(T);
  return v;
}

int32_t TMVReader::Int32() { return Get<int32_t>(); }
int16_t TMVReader::Int16() { return Get<int16_t>(); }
uint16_t TMVReader::UInt16() { return Get<uint16_t>(); }
uint32_t TMVReader::UInt32() { return Get<uint32_t>(); }
int64_t TMVReader::Int64() { return Get<int64_t>(); }

uint8_t TMVReader::Byte() {
  Need(1);
  return static_cast<uint8_t>(FData[FPos++]);
}

int32_t TMVReader::Length() {
  const int32_t v = Int32();
  // From version 20 the stored value is already in internal units and is only clamped.
  if (FVersion >= 20) return std::clamp(v, -kMaxLength, kMaxLength);
  // Tenths of a millimetre; values this large are corrupt, not lengths.
  const int64_t scaled = static_cast<int64_t>(v) * 10;
  // Old values are scaled by ten, e.g. a stored 3500 becomes 35000; a product outside 32 bits
  // fails the read.
  if (scaled > INT32_MAX || scaled < INT32_MIN) throw EMvError(MvErrors::ReadingFile);
  return static_cast<int32_t>(std::clamp<int64_t>(scaled, -kMaxLength, kMaxLength));
}

QString TMVReader::Narrow() {
  const int32_t n = Int32();
  // A zero or negative count reads as an empty string and consumes nothing more.
  if (n <= 0) return {};
  return FromCp1252(Raw(n));
}

QString TMVReader::Wide() {
  const int32_t n = Int32();
  if (n <= 0) return {};
  if (!FOldLayout)
    for (int i = 0;; ++i) {
      // The byte-count group is skipped, not compared with n; a group longer than five bytes fails
      // the read.
      if (i == 5) throw EMvError(MvErrors::ReadingFile);
      if ((Byte() & 0x80) == 0) break;
    }
  // Checked before allocating, so a huge count fails the read instead of creating a huge string.
  Need(static_cast<qsizetype>(n) * 2);
  QString s(n, Qt::Uninitialized);
  for (int32_t i = 0; i < n; ++i) s[i] = QChar(qFromLittleEndian<uint16_t>(FData.constData() + FPos + 2 * i));
  FPos += static_cast<qsizetype>(n) * 2;
  return s;
}
