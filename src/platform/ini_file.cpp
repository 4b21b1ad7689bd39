/*
 * Holds an INI file as a list of sections, each a list of lines in file order, so Text writes back
 * what was parsed with only the changed values replaced. Load decodes the bytes and Parse sorts
 * them into key lines and lines kept word for word. The Read methods return the first matching
 * key. The Write methods change a value in place or add a key to its section. Lookups of sections
 * and keys ignore case and take the first match. Save writes Text as UTF-8 through
 * WriteFileAtomically.
 */
#include "platform/ini_file.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/atomic_file.h"
#include "platform/code_page.h"

namespace {
bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

// Load's result is dropped here: an unreadable file leaves an empty object that still keeps the
// name.
TIniFile::TIniFile(const QString& fileName) { Load(fileName); }

bool TIniFile::Load(const QString& fileName) {
  FFileName = fileName;
  FSections.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  // Files of older versions were written in the single-byte code page;
  // read as UTF-8 their accented letters and currency signs would turn into
  // replacement characters and be written back so, lost for good.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  // hasError reports any invalid UTF-8 sequence, and then the whole file is decoded again in the
  // single-byte code page.
  if (utf8.hasError()) text = FromCp1252(bytes);
  Parse(text);
  return true;
}

void TIniFile::Parse(const QString& text) {
  FSections.clear();
  // The unnamed first section holds whatever comes before the first header; Text writes no header
  // for it.
  FSections.push_back({});
  QString body = text;
  // A leading byte order mark is dropped here, and Text does not write one back.
  if (body.startsWith(QChar(0xFEFF))) body.remove(0, 1);
  const QStringList lines = body.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString raw = lines[i];
    if (raw.endsWith(QLatin1Char('\r'))) raw.chop(1);
    // split leaves an empty last element after a closing newline; "a=1\n" gives "a=1" and "".
    // Skipping that element keeps a read-write cycle from adding a blank line.
    if (i == lines.size() - 1 && raw.isEmpty()) break;  // the final newline
    const QString trimmed = raw.trimmed();
    // The name is trimmed as well, so "[ General ]" names General and is written back as
    // "[General]".
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
      FSections.push_back({trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
      continue;
    }
    const qsizetype eq = raw.indexOf(QLatin1Char('='));
    const bool comment = trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
    // Example: "  Width = 12 " becomes key Width with value 12. A line starting with ; or #, or
    // one like "=x" with no key, is kept whole, with an empty Key.
    if (eq > 0 && !comment && !raw.left(eq).trimmed().isEmpty())
      FSections.back().Lines.push_back({raw.left(eq).trimmed(), raw.mid(eq + 1).trimmed()});
    else
      FSections.back().Lines.push_back({QString(), raw});
  }
}

QString TIniFile::Text() const {
  QString out;
  for (const Section& s : FSections) {
    // A section with an empty name gets no header line.
    if (!s.Name.isEmpty()) out += QLatin1Char('[') + s.Name + QStringLiteral("]\n");
    for (const Line& l : s.Lines)
      out += l.Key.isEmpty() ? l.Value + QLatin1Char('\n') : l.Key + QLatin1Char('=') + l.Value + QLatin1Char('\n');
  }
  return out;
}

QString TIniFile::Save(const QString& fileName) const { return WriteFileAtomically(fileName, Text().toUtf8()); }

// When a name appears in more than one section, only the first is searched.
const TIniFile::Section* TIniFile::FindSection(const QString& name) const {
  for (const Section& s : FSections)
    if (SameName(s.Name, name)) return &s;
  return nullptr;
}

TIniFile::Section& TIniFile::SectionFor(const QString& name) {
  for (Section& s : FSections)
    if (SameName(s.Name, name)) return s;
  // A section that is missing is added at the end of the file.
  FSections.push_back({name, {}});
  return FSections.back();
}

const TIniFile::Line* TIniFile::FindLine(const QString& section, const QString& key) const {
  const Section* s = FindSection(section);
  if (!s) return nullptr;
  for (const Line& l : s->Lines)
    if (!l.Key.isEmpty() && SameName(l.Key, key)) return &l;
  return nullptr;
}

bool TIniFile::SectionExists(const QString& section) const { return FindSection(section) != nullptr; }

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
  return FindLine(section, key) != nullptr;
}

QStringList TIniFile::Sections() const {
  QStringList names;
  for (const Section& s : FSections)
    if (!s.Name.isEmpty()) names << s.Name;
  return names;
}

QStringList TIniFile::Keys(const QString& section) const {
  QStringList keys;
  if (const Section* s = FindSection(section))
    for (const Line& l : s->Lines)
      if (!l.Key.isEmpty()) keys << l.Key;
  return keys;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
  const Line* l = FindLine(section, key);
  return l ? l->Value : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
  const Line* l = FindLine(section, key);
  if (!l) return def;
  bool ok = false;
  const QString v = l->Value.trimmed();
  // A 0x prefix reads hexadecimal, so "0x1F" gives 31; text that does not parse, or does not fit
  // an int, gives def.
  const int n = v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? v.mid(2).toInt(&ok, 16) : v.toInt(&ok);
  return ok ? n : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
  // Any non-zero integer is true; a word such as "true" does not parse and so yields def.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
  const Line* l = FindLine(section, key);
  if (!l) return def;
  QString v = l->Value.trimmed();
  // A decimal comma is accepted, so "2,5" reads as 2.5.
  v.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  Section& s = SectionFor(section);
  for (Line& l : s.Lines)
    if (!l.Key.isEmpty() && SameName(l.Key, key)) {
      l.Value = value;
      return;
    }
  // New keys go after the last key of the section, before trailing blank lines.
  auto at = s.Lines.end();
  while (at != s.Lines.begin() && std::prev(at)->Key.isEmpty() && std::prev(at)->Value.trimmed().isEmpty()) --at;
  s.Lines.insert(at, {key, value});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
  WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value) {
  // Fifteen significant digits with a decimal point, so 0.1 is written as "0.1".
  WriteString(section, key, QString::number(value, 'g', 15));
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
  for (Section& s : FSections)
    if (SameName(s.Name, section))
      std::erase_if(s.Lines, [&](const Line& l) { return !l.Key.isEmpty() && SameName(l.Key, key); });
}

void TIniFile::EraseSection(const QString& section) {
  // The unnamed leading section is never erased, so EraseSection(QString()) removes nothing.
  std::erase_if(FSections, [&](const Section& s) { return !s.Name.isEmpty() && SameName(s.Name, section); });
}
