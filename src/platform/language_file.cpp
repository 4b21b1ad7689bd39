/*
 * Loads the INI text of one language file and answers texts from it, with the built-in English for
 * whatever it lacks, and keeps a folder's list of language files with the current one.
 * TMVLanguages::Open lists the folder, loading each file once only to take its name, and then
 * loads the current file; Select reloads only when the file name changes, compared without case.
 */
#include "platform/language_file.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {
bool SameFile(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A language file is text: one that cannot be opened, or holds NUL bytes
// (a binary file or one saved as UTF-16), is not a language file.
bool ReadText(const QString& path, QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.contains('\0')) return false;
  text = QString::fromUtf8(bytes);
  return true;
}

// Where a file of the languages folder lies; nothing without a folder.
QString InFolder(const QString& folder, const QString& fileName) {
  return folder.isEmpty() || fileName.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

// Only a value at least two characters long with a quote at each end loses them: "\"  hi \"" gives
// "  hi ", while a lone "\"" stays as it is.
QString Unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    return value.mid(1, value.size() - 2);
  return value;
}
}  // namespace

bool TMVLanguageFile::Load(const QString& path) {
  // Clearing first means a failed load leaves no texts of an earlier file and Loaded() false.
  Clear();
  QString text;
  if (!ReadText(path, text)) return false;
  FIni.Parse(text);
  FPath = path;
  FLoaded = true;
  return true;
}

void TMVLanguageFile::Clear() {
  FIni = TIniFile();
  FPath.clear();
  FLoaded = false;
}

QString TMVLanguageFile::Text(TMVLangText id) const {
  const TMVTextKey& key = LanguageTextKey(id);
  return Read(QLatin1String(key.Section), QLatin1String(key.Key), QString::fromUtf8(key.English));
}

QString TMVLanguageFile::Read(const QString& section, const QString& key, const QString& def) const {
  // Asking ValueExists first lets a value present in the file win even when it is empty, while an
  // absent key gives def.
  if (!FIni.ValueExists(section, key)) return def;
  return Unquoted(FIni.ReadString(section, key, def));
}

std::vector<TMVLanguageEntry> ListLanguages(const QString& folder) {
  std::vector<TMVLanguageEntry> list;
  if (folder.isEmpty()) return list;
  const QDir dir(folder);
  const QStringList files =
      dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : files) {
    TMVLanguageFile file;
    if (!file.Load(dir.filePath(name))) continue;
    list.push_back({name, file.Text(TMVLangText::LanguageName)});
  }
  return list;
}

void TMVLanguages::Open(const QString& folder, const QString& currentFile) {
  FFolder = folder;
  FList = ListLanguages(folder);
  FCurrentFile = currentFile;
  // An empty folder or file name gives an empty path, so Load fails and every text is English.
  FCurrent.Load(InFolder(folder, currentFile));
}

bool TMVLanguages::Select(const QString& fileName) {
  // The comparison ignores case, so "ES.ini" and a current "es.ini" count as one file and nothing
  // is read again.
  if (SameFile(fileName, FCurrentFile)) return false;
  FCurrentFile = fileName;
  FCurrent.Load(InFolder(FFolder, fileName));
  return true;
}

int TMVLanguages::CurrentIndex() const {
  const auto it = std::find_if(FList.begin(), FList.end(),
                               [&](const TMVLanguageEntry& e) { return SameFile(e.FileName, FCurrentFile); });
  // -1 when the current file is not among the listed files, e.g. one that could not be read.
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}
