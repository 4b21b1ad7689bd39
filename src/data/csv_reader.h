#pragma once

// Reading spreadsheet text files one record at a time: fields separated by
// one delimiter, quoted with double quotes (inner quotes doubled) when they
// hold the delimiter, quotes or line breaks. Only the bytes of the record
// being read are held, so files of any length read in flat memory.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class QIODevice;

enum class TCsvEncoding : uint8_t { ceUtf8, ceCp1252 };

struct TCsvFormat {
  TCsvEncoding Encoding = TCsvEncoding::ceUtf8;
  char Delimiter = ',';
};

// The format of a file from its first bytes: UTF-8 when they carry its byte
// order mark or read as UTF-8, else the single-byte code page; the delimiter
// (comma, semicolon, tab or bar) that splits the first records into the same
// number of fields, the most fields winning.
TCsvFormat DetectCsvFormat(const QByteArray& head);
// The delimiters DetectCsvFormat chooses from, in order of preference.
inline constexpr char kCsvDelimiters[] = {',', ';', '\t', '|'};

class TCsvReader {
 public:
  // device is open for reading; a UTF-8 byte order mark is skipped.
  TCsvReader(QIODevice& device, TCsvFormat format);

  // The next record; false after the last. Blank lines are skipped. An
  // unquoted empty field is a null string, a quoted one ("") an empty one.
  // A quote left open or text after a closing quote raises EMvDataError
  // naming the line.
  bool Next(QStringList& fields);
  // The line the record last read starts on, counting from 1.
  qint64 Line() const { return FRecordLine; }
  // Bytes of the file consumed so far.
  qint64 Position() const { return FConsumed + FPos; }

 private:
  int Peek() {
    if (FPos < FBuffer.size() || Fill()) return static_cast<unsigned char>(FBuffer[FPos]);
    return -1;
  }
  int Get() {
    const int c = Peek();
    if (c >= 0) ++FPos;
    return c;
  }
  bool Fill();
  QString Decode(bool quoted) const;
  [[noreturn]] void Fail(const QString& what) const;

  QIODevice& FDevice;
  TCsvFormat FFormat;
  QByteArray FBuffer;
  qsizetype FPos = 0;
  qint64 FConsumed = 0;
  qint64 FLine = 1;
  qint64 FRecordLine = 0;
  QByteArray FField;
};
