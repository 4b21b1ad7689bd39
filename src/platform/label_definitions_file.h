#pragma once

// "labels.dls": the list of ready-made label sheets, one definition per line
// of 14 fields separated by "|", in Windows-1252 with CR LF line ends. A
// field holding a blank, a control character, "|" or "^" is enclosed in "^"
// with inner "^" doubled; an unquoted blank also ends a field.
//
// Lines that are left as read are written back byte for byte, and so are
// lines that are not a definition, so a hand-edited file loses nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/label_definition.h"

// The fields of one line, or nothing when a quote is not closed.
std::optional<QStringList> SplitLabelDefLine(const QString& line);
// quoteTexts encloses the name and the paper name even without need, as
// "Add" writes them.
QString JoinLabelDefLine(const TMVLabelDefFields& fields, bool quoteTexts = false);

class TMVLabelDefinitions {
 public:
  // Reads the file; false when it cannot be read, leaving an empty list.
  bool Load(const QString& path);
  void Parse(const QByteArray& bytes);
  QByteArray Bytes() const;
  // Writes atomically; returns an empty string or the reason it failed.
  QString Save(const QString& path) const;
  // One text per line that was skipped, saying where and why.
  const QStringList& Warnings() const { return FWarnings; }

  int Count() const { return static_cast<int>(FDefinitions.size()); }
  TMVLabelDef Definition(int index) const;
  const TMVLabelDefFields& Fields(int index) const;
  // The dialog writes each edited value at once, as its edit shows it.
  void SetField(int index, TMVLabelDefField field, const QString& text);
  void SetDefinition(int index, const TMVLabelDef& definition);
  // Appends a line as "Add" writes it and returns its index.
  int Append(const TMVLabelDef& definition);
  void Remove(int index);

 private:
  struct Line {
    QByteArray Raw;  // as read; empty once the line is changed
    bool Definition = false;
    bool QuoteTexts = false;  // appended by "Add" and not changed since
    TMVLabelDefFields Fields;
  };
  Line& DefinitionLine(int index);
  void Reindex();

  std::vector<Line> FLines;
  std::vector<size_t> FDefinitions;  // indices of FLines that hold a definition
  QStringList FWarnings;
};

// The file the sheet definitions come from: the data folder's labelDefs, else
// the "labels.dls" beside the program; empty when neither exists.
QString LabelDefinitionsSource(const QString& labelDefs, const QString& programDir);
