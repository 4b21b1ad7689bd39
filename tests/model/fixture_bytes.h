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
