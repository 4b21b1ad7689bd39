#pragma once

// The byte encodings of label files and undo records: little-endian
// integers, one-byte booleans and enumerations, narrow strings (count and
// Windows-1252 bytes) and wide strings (count, a base-128 byte count, UTF-16LE).

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "model/file_version.h"
#include "surface/color.h"
#include "surface/geometry.h"

// No label holds a length beyond 100 m; readers clamp stored lengths to it,
// so that sums of a few lengths in drawing and geometry stay in range.
inline constexpr int32_t kMaxLength = 10'000'000;

class TMVWriter {
 public:
  void Int32(int32_t v);
  void Int16(int16_t v);
  void UInt16(uint16_t v);
  void UInt32(uint32_t v);
  void Int64(int64_t v);
  void Byte(uint8_t v);
  void Bool(bool v) { Byte(v ? 1 : 0); }
  void Color(TColor v) { Int32(static_cast<int32_t>(v)); }
  void Point(TPoint p) {
    Int32(p.x);
    Int32(p.y);
  }
  void Narrow(const QString& s);
  void Wide(const QString& s);
  void Raw(const QByteArray& bytes) { FData.append(bytes); }
  template <class E>
  void Enum(E e) {
    Byte(static_cast<uint8_t>(e));
  }

  const QByteArray& Data() const { return FData; }
  QByteArray Take() { return std::move(FData); }

 private:
  QByteArray FData;
};

// Reads with the rules of one file version; any read past the end or any
// impossible length raises EMvError "ERROR READING FILE".
class TMVReader {
 public:
  TMVReader(const QByteArray& data, int32_t version = kLabelFileVersion, qsizetype start = 0);

  int32_t Version() const { return FVersion; }
  void SetVersion(int32_t version) { FVersion = version; }
  // Old-layout files carry no byte count inside wide strings.
  void SetOldLayout(bool old) { FOldLayout = old; }
  bool OldLayout() const { return FOldLayout; }
  // Reading for the open dialog's preview: elements come without data binding.
  void SetPreview(bool preview) { FPreview = preview; }
  bool Preview() const { return FPreview; }

  int32_t Int32();
  int16_t Int16();
  uint16_t UInt16();
  uint32_t UInt32();
  int64_t Int64();
  uint8_t Byte();
  bool Bool() { return Byte() != 0; }
  TColor Color() { return static_cast<TColor>(Int32()); }
  TPoint Point() {
    const int32_t x = Int32();
    return {x, Int32()};
  }
  // A stored length: files older than version 20 hold tenths of a millimetre.
  // Clamped to +-kMaxLength.
  int32_t Length();
  TPoint LengthPoint() {
    const int32_t x = Length();
    return {x, Length()};
  }
  QString Narrow();
  QString Wide();
  // Texts that became wide strings in version 19.
  QString Text() { return FVersion <= 18 ? Narrow() : Wide(); }
  QByteArray Raw(qsizetype count);
  void Skip(qsizetype count) { Raw(count); }
  // An enumeration byte; a value beyond `last` reads as `fallback`.
  template <class E>
  E Enum(E last, E fallback) {
    const uint8_t v = Byte();
    return v <= static_cast<uint8_t>(last) ? static_cast<E>(v) : fallback;
  }

  qsizetype Position() const { return FPos; }
  void Seek(qsizetype pos);
  qsizetype Remaining() const { return FData.size() - FPos; }
  bool AtEnd() const { return FPos >= FData.size(); }
  // Fails the read when fewer than count bytes are left.
  void Need(qsizetype count) const;

 private:
  template <class T>
  T Get();

  const QByteArray& FData;
  qsizetype FPos = 0;
  int32_t FVersion;
  bool FOldLayout = false;
  bool FPreview = false;
};
