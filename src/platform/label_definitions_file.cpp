/*
 * Reads, edits and writes the sheet definitions file while keeping the bytes of every untouched
 * line. Parse turns the bytes into Line records, each keeping its raw bytes, and marks a line as a
 * definition only when its split fields pass Problem. Reindex then maps definition numbers to
 * positions in FLines, so Count, Fields and the setters address definitions while comments and
 * skipped lines keep their places. Each setter goes through DefinitionLine, which empties Raw, and
 * Bytes rebuilds from Fields only the lines whose Raw is empty. Append and Remove change FLines
 * and must be followed by Reindex, which they call.
 */
#include "platform/label_definitions_file.h"

#include <QDir>
#include <QFile>

#include "platform/atomic_file.h"
#include "platform/code_page.h"

namespace {
constexpr QChar kDelimiter = QLatin1Char('|');
constexpr QChar kQuote = QLatin1Char('^');

// Every code up to the space counts as a blank, control characters included, both for ending an
// unquoted field and for deciding on quotes.
bool Blank(QChar c) { return c.unicode() <= ' '; }

void SkipBlanks(const QString& s, qsizetype& at) {
  while (at < s.size() && Blank(s[at])) ++at;
}

bool NeedsQuotes(const QString& field) {
  for (const QChar c : field)
    if (Blank(c) || c == kDelimiter || c == kQuote) return true;
  return false;
}

// Why fields cannot be a definition; empty when they can.
QString Problem(const std::optional<QStringList>& fields) {
  // A null result from SplitLabelDefLine means a quote ran to the line end. The field count is
  // checked before the integer fields, so that indexing by ldUnits and ldLabelType stays in range;
  // only integers outside the ranges are refused, e.g. units "3" or shape "-1".
  if (!fields) return QStringLiteral("a \"^\" quote is not closed");
  if (fields->size() != ldFieldCount)
    return QStringLiteral("%1 fields instead of %2 (names with blanks must be quoted)")
        .arg(fields->size())
        .arg(ldFieldCount);
  const int units = ParseLabelDefInteger((*fields)[ldUnits]);
  if (units < 0 || units > 2) return QStringLiteral("unknown unit %1").arg((*fields)[ldUnits]);
  const int type = ParseLabelDefInteger((*fields)[ldLabelType]);
  if (type < 0 || type > 1) return QStringLiteral("unknown label shape %1").arg((*fields)[ldLabelType]);
  return QString();
}
}  // namespace

// A field opening with ^ runs to the next single ^, with a doubled ^^ giving one ^ inside; any
// other field runs to a blank or "|". Blanks around "|" are skipped, and a blank between two
// fields also separates them. Example: "^My ^^x^^ label^ | 0" gives "My ^x^ label" and "0"; "a||b"
// gives "a", "" and "b"; a blank line gives no fields.
std::optional<QStringList> SplitLabelDefLine(const QString& line) {
  QStringList fields;
  qsizetype at = 0;
  SkipBlanks(line, at);
  while (at < line.size()) {
    QString field;
    if (line[at] == kQuote) {
      for (++at;; ++at) {
        // Reaching the end inside quotes is the only case that yields nullopt.
        if (at >= line.size()) return std::nullopt;
        if (line[at] != kQuote) {
          field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == kQuote) {
          field += kQuote;
          ++at;
        } else {
          ++at;
          break;
        }
      }
    } else {
      const qsizetype start = at;
      while (at < line.size() && !Blank(line[at]) && line[at] != kDelimiter) ++at;
      field = line.mid(start, at - start);
    }
    fields << field;
    SkipBlanks(line, at);
    if (at < line.size() && line[at] == kDelimiter) {
      ++at;
      SkipBlanks(line, at);
      // The loop stops once at reaches the end, so without this a trailing "|" would add no empty
      // last field; "a | " gives "a" and "".
      if (at == line.size()) fields << QString();
    }
  }
  return fields;
}

// The reverse of SplitLabelDefLine: a field is enclosed in ^ with inner ^ doubled when it needs
// quotes, or, with quoteTexts, when it is the name or paper name. For example the name "Big ^A^"
// is written ^Big ^^A^^^, while an empty field is written as nothing between two "|".
QString JoinLabelDefLine(const TMVLabelDefFields& fields, bool quoteTexts) {
  QStringList out;
  for (size_t i = 0; i < fields.size(); ++i) {
    const QString& field = fields[i];
    const bool text = i == ldName || i == ldPaperName;
    if (!NeedsQuotes(field) && !(quoteTexts && text)) {
      out << field;
      continue;
    }
    QString quoted = field;
    quoted.replace(kQuote, QStringLiteral("^^"));
    out << kQuote + quoted + kQuote;
  }
  return out.join(kDelimiter);
}

bool TMVLabelDefinitions::Load(const QString& path) {
  QFile file(path);
  // Parsing no bytes still resets lines, warnings and the index, so no definitions of an earlier
  // load remain after a failed one.
  if (!file.open(QIODevice::ReadOnly)) {
    Parse(QByteArray());
    return false;
  }
  Parse(file.readAll());
  return true;
}

void TMVLabelDefinitions::Parse(const QByteArray& bytes) {
  FLines.clear();
  FWarnings.clear();
  QList<QByteArray> raws = bytes.split('\n');
  // When the bytes end with a line feed, split leaves an empty last part; dropping it keeps Bytes
  // from adding a blank line. Empty input yields a single empty part, so it ends with no lines at
  // all.
  if (!raws.isEmpty() && raws.back().isEmpty()) raws.pop_back();  // the final line end
  for (qsizetype i = 0; i < raws.size(); ++i) {
    Line line;
    line.Raw = raws[i];
    // The CR of a CR LF end is dropped so that the last field does not end in it; Bytes writes CR
    // LF after every line, so bare LF ends come back as CR LF.
    if (line.Raw.endsWith('\r')) line.Raw.chop(1);
    const QString text = FromCp1252(line.Raw);
    // A blank line is kept as a line that is not a definition, with no warning; warnings count
    // lines from 1.
    if (!text.trimmed().isEmpty()) {
      const std::optional<QStringList> fields = SplitLabelDefLine(text);
      const QString problem = Problem(fields);
      if (problem.isEmpty()) {
        line.Definition = true;
        // Problem has ensured exactly ldFieldCount fields, so the copy fills Fields exactly.
        std::copy(fields->begin(), fields->end(), line.Fields.begin());
      } else {
        FWarnings << QStringLiteral("labels.dls, line %1 skipped: %2").arg(i + 1).arg(problem);
      }
    }
    FLines.push_back(std::move(line));
  }
  Reindex();
}

QByteArray TMVLabelDefinitions::Bytes() const {
  QByteArray out;
  for (const Line& line : FLines) {
    // An empty line read from the file also has an empty Raw, but it is no definition, so it is
    // written back empty.
    out += line.Raw.isEmpty() && line.Definition ? ToCp1252(JoinLabelDefLine(line.Fields, line.QuoteTexts)) : line.Raw;
    out += "\r\n";
  }
  return out;
}

QString TMVLabelDefinitions::Save(const QString& path) const { return WriteFileAtomically(path, Bytes()); }

TMVLabelDef TMVLabelDefinitions::Definition(int index) const { return TMVLabelDef::FromFields(Fields(index)); }

const TMVLabelDefFields& TMVLabelDefinitions::Fields(int index) const {
  return FLines.at(FDefinitions.at(static_cast<size_t>(index))).Fields;
}

// Emptying Raw makes Bytes rebuild this line from Fields, and clearing QuoteTexts quotes its texts
// only where needed from then on. An index outside 0..Count()-1 throws from at().
TMVLabelDefinitions::Line& TMVLabelDefinitions::DefinitionLine(int index) {
  Line& line = FLines.at(FDefinitions.at(static_cast<size_t>(index)));
  line.Raw.clear();
  line.QuoteTexts = false;
  return line;
}

void TMVLabelDefinitions::SetField(int index, TMVLabelDefField field, const QString& text) {
  DefinitionLine(index).Fields.at(field) = text;
}

void TMVLabelDefinitions::SetDefinition(int index, const TMVLabelDef& definition) {
  DefinitionLine(index).Fields = definition.ToFields();
}

int TMVLabelDefinitions::Append(const TMVLabelDef& definition) {
  Line line;
  line.Definition = true;
  line.QuoteTexts = true;
  // Raw stays empty, so the line is built from these fixed two-decimal fields when saved.
  line.Fields = definition.ToFieldsFixed();
  FLines.push_back(std::move(line));
  Reindex();
  return Count() - 1;
}

void TMVLabelDefinitions::Remove(int index) {
  // Only this line is erased, so the lines around it keep their bytes; after Reindex, definitions
  // that followed it move down one index.
  FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(FDefinitions.at(static_cast<size_t>(index))));
  Reindex();
}

void TMVLabelDefinitions::Reindex() {
  FDefinitions.clear();
  for (size_t i = 0; i < FLines.size(); ++i)
    if (FLines[i].Definition) FDefinitions.push_back(i);
}

QString LabelDefinitionsSource(const QString& labelDefs, const QString& programDir) {
  // An existing labelDefs wins over the program folder. The check on programDir keeps an empty
  // folder from matching a labels.dls relative to the working directory.
  if (!labelDefs.isEmpty() && QFile::exists(labelDefs)) return labelDefs;
  const QString beside = QDir(programDir).filePath(QStringLiteral("labels.dls"));
  return !programDir.isEmpty() && QFile::exists(beside) ? beside : QString();
}
