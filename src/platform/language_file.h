#pragma once

// The user-interface language: one UTF-8 INI file per language in the
// languages folder, read once when it is chosen. A text the file lacks (or
// every text, without a readable file) is the built-in English one.

#include <QString>
#include <vector>

#include "platform/ini_file.h"
#include "platform/language_texts.h"

// The texts of one language file.
class TMVLanguageFile {
 public:
  // Reads the file; false when it cannot be read as text, and every text is
  // then the English default.
  bool Load(const QString& path);
  void Clear();

  // The file's value (an empty value stays empty), else the English text.
  QString Text(TMVLangText id) const;
  // For keys made at run time (the inspector's "MVI" + property name). A value
  // in double quotes loses them, so that a text can keep leading and trailing
  // blanks.
  QString Read(const QString& section, const QString& key, const QString& def) const;

  // The full path given to Load; empty when nothing is loaded.
  const QString& Path() const { return FPath; }
  bool Loaded() const { return FLoaded; }

 private:
  TIniFile FIni;
  QString FPath;
  bool FLoaded = false;
};

struct TMVLanguageEntry {
  QString FileName;  // without folder, e.g. "marvik-es.ini"
  QString Name;      // the language's own name, section "language", key "name"
};

// The "*.ini" files directly in folder, by file name; files that cannot be
// read as text are left out.
std::vector<TMVLanguageEntry> ListLanguages(const QString& folder);

// The languages folder, its list and the current language.
class TMVLanguages {
 public:
  // Reads the list of folder and loads currentFile (a file name in folder).
  void Open(const QString& folder, const QString& currentFile);

  // Makes fileName the current language and reads it; false, without
  // reading anything, when it already is the current one.
  bool Select(const QString& fileName);

  const std::vector<TMVLanguageEntry>& List() const { return FList; }
  // Index in List() of the current language, -1 when it is not listed.
  int CurrentIndex() const;
  const QString& CurrentFile() const { return FCurrentFile; }
  const TMVLanguageFile& Current() const { return FCurrent; }
  QString Text(TMVLangText id) const { return FCurrent.Text(id); }

 private:
  QString FFolder;
  QString FCurrentFile;
  std::vector<TMVLanguageEntry> FList;
  TMVLanguageFile FCurrent;
};
