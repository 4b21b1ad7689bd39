#pragma once

// Builds label file bytes field by field, so a fixture reads like the layout
// it stands for.

#include <QByteArray>
#include <QtEndian>

#include "platform/code_page.h"

class TFixture {
 public:
  TFixture& I32(int32_t v) { return Put(v); }
  TFixture& I16(int16_t v) { return Put(v); }
  TFixture& I64(int64_t v) { return Put(v); }
  TFixture& U8(uint8_t v) {
    FData.append(static_cast<char>(v));
    return *this;
  }
  TFixture& Bool(bool v) { return U8(v ? 1 : 0); }
  TFixture& Point(int32_t x, int32_t y) { return I32(x).I32(y); }
  TFixture& Narrow(const QString& s) {
    const QByteArray b = ToCp1252(s);
    I32(static_cast<int32_t>(b.size()));
    FData.append(b);
    return *this;
  }
  // A wide string of the old layouts: count and UTF-16LE, no byte count.
  TFixture& OldWide(const QString& s) {
    I32(static_cast<int32_t>(s.size()));
    for (const QChar c : s) Put(static_cast<uint16_t>(c.unicode()));
    return *this;
  }
  // A wide string of the current layout: count, base-128 byte count, UTF-16LE.
  TFixture& Wide(const QString& s) {
    I32(static_cast<int32_t>(s.size()));
    if (s.isEmpty()) return *this;
    for (uint32_t bytes = static_cast<uint32_t>(s.size()) * 2;; bytes >>= 7) {
      if (bytes < 0x80) {
        U8(static_cast<uint8_t>(bytes));
        break;
      }
      U8(static_cast<uint8_t>((bytes & 0x7F) | 0x80));
    }
    for (const QChar c : s) Put(static_cast<uint16_t>(c.unicode()));
    return *this;
  }
  TFixture& Raw(const QByteArray& b) {
    FData.append(b);
    return *this;
  }
  const QByteArray& Data() const { return FData; }

 private:
  template <class T>
  TFixture& Put(T v) {
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    FData.append(b, sizeof(T));
    return *this;
  }
  QByteArray FData;
};
