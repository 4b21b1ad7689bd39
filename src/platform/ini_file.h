#pragma once

// INI files read and written by section and key (names compare without
// case), in UTF-8; a file that is not valid UTF-8 is read in the
// single-byte code page older versions wrote. Lines it does not understand, unknown sections and keys
// keep their text and their place, so a read-write cycle loses nothing.

#include <QString>
#include <QStringList>
#include <vector>

class TIniFile {
 public:
  TIniFile() = default;
  explicit TIniFile(const QString& fileName);

  // Reads the file; false (and an empty file) when it cannot be read.
  bool Load(const QString& fileName);
  void Parse(const QString& text);
  QString Text() const;
  // Writes atomically; returns an empty string or the reason it failed.
  QString Save(const QString& fileName) const;
  const QString& FileName() const { return FFileName; }

  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;
  QStringList Sections() const;
  QStringList Keys(const QString& section) const;

  QString ReadString(const QString& section, const QString& key, const QString& def) const;
  int ReadInteger(const QString& section, const QString& key, int def) const;
  bool ReadBool(const QString& section, const QString& key, bool def) const;
  double ReadFloat(const QString& section, const QString& key, double def) const;

  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);
  void WriteBool(const QString& section, const QString& key, bool value);
  void WriteFloat(const QString& section, const QString& key, double value);

  void DeleteKey(const QString& section, const QString& key);
  void EraseSection(const QString& section);

 private:
  struct Line {
    QString Key;    // empty for comments, blank and unparsable lines
    QString Value;  // for such lines, the raw text
  };
  struct Section {
    QString Name;  // empty for lines before the first section header
    std::vector<Line> Lines;
  };

  const Section* FindSection(const QString& name) const;
  Section& SectionFor(const QString& name);
  const Line* FindLine(const QString& section, const QString& key) const;

  QString FFileName;
  std::vector<Section> FSections;
};
