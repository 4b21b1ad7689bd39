/*
 * Tests TMVLanguageFile and TMVLanguages. TMVLanguageFile loads one translation file and gives
 * each program text by its TMVLangText id, falling back to the English text from LanguageTextKeys.
 * TMVLanguages lists a folder's language files through ListLanguages, which reads the name from
 * each file's language section. Open picks the starting file, Select switches and reloads, and
 * Text answers from the current file. The last test checks the shipped files against the key table
 * in both directions.
 */
#include "platform/language_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ini_file.h"

namespace {
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// Joins the list into file=name pairs separated by spaces, so one comparison checks names, file
// names and order.
QString Names(const std::vector<TMVLanguageEntry>& list) {
  QStringList out;
  for (const TMVLanguageEntry& e : list) out << e.FileName + QLatin1Char('=') + e.Name;
  return out.join(QLatin1Char(' '));
}
}  // namespace

// Loading tolerates a byte order mark, a CRLF end, a line with no =, a header without ] and a
// key-less value, and every good line after them still counts. A key present with an empty value
// gives the empty text, not English. Surrounding double quotes are removed while the spaces inside
// are kept.
TEST(LanguageFile, TextsComeFromTheFileElseInEnglish) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("test.ini"));
  // Lines the reader cannot use sit between good ones; every good line counts.
  WriteAll(path,
           "\xEF\xBB\xBF[Translate]\n"
           "mvtobtext=Texto\n"
           "this line has no equals sign\n"
           "[broken header\n"
           "MVTobline=L\xC3\xADnea\r\n"
           "=value without key\n"
           "MVTobrect=\n"
           "MVTfoaskdeletefield=\" Y SUS DATOS \"\n"
           "ndata=Fallo\n"
           "[messages]\n"
           "MVMsavechange=\xC2\xBFGuardar %s ?\n");
  TMVLanguageFile file;
  ASSERT_TRUE(file.Load(path));
  const struct {
    int line;
    TMVLangText id;
    QString expected;
  } cases[] = {
      {__LINE__, TMVLangText::MVTobtext, QStringLiteral("Texto")},  // keys and sections without case
      {__LINE__, TMVLangText::MVTobline, QStringLiteral("L\u00EDnea")},
      {__LINE__, TMVLangText::MVTobrect, QString()},  // present but empty: no default
      {__LINE__, TMVLangText::MVTfoaskdeletefield, QStringLiteral(" Y SUS DATOS ")},
      {__LINE__, TMVLangText::ndata, QStringLiteral("Fallo")},  // one key, two texts
      {__LINE__, TMVLangText::ndataCompact, QStringLiteral("Fallo")},
      {__LINE__, TMVLangText::MVMsavechange, QStringLiteral("\u00BFGuardar %s ?")},
      {__LINE__, TMVLangText::MVTobsymbol, QStringLiteral("Symbol")},  // missing key
      {__LINE__, TMVLangText::MVTszspacehorz, QStringLiteral("Space horizontally")},
      {__LINE__, TMVLangText::MVTszspacehorzVertical, QStringLiteral("Space vertically")},
      {__LINE__, TMVLangText::LanguageName, QStringLiteral("english")},  // no section "language"
      {__LINE__, TMVLangText::MVTfotableexists, QStringLiteral(": TABLE NAME ALREADY EXISTS")},
  };
  for (const auto& c : cases) EXPECT_EQ(file.Text(c.id), c.expected) << "line " << c.line;
  // Read takes any section and key with its own default, used here for a section the file lacks.
  EXPECT_EQ(file.Read(QStringLiteral("inspector"), QStringLiteral("MVIAngle"), QStringLiteral("Angle")),
            QStringLiteral("Angle"));

  // A failed Load leaves Loaded false and gives each id its English text from the key table.
  TMVLanguageFile missing;
  EXPECT_FALSE(missing.Load(dir.filePath(QStringLiteral("nothere.ini"))));
  EXPECT_FALSE(missing.Loaded());
  for (const TMVTextKey& key : LanguageTextKeys())
    EXPECT_EQ(missing.Text(key.Id), QString::fromUtf8(key.English)) << key.Key;
  // The filter join list must tell its two entries apart.
  EXPECT_EQ(missing.Text(TMVLangText::MVTLogicalAnd), QStringLiteral("AND"));
  EXPECT_EQ(missing.Text(TMVLangText::MVTLogicalOr), QStringLiteral("OR"));
}

// Only readable text files ending in .ini, in any case, directly in the folder are listed, in file
// name order. A file without a language section is listed as english. Subfolders, a folder named
// like a file, a dangling link, other extensions and non-text bytes are left out, and an empty or
// missing folder path gives an empty list.
TEST(LanguageFile, ListHoldsTheReadableFilesOfTheFolderOnly) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  WriteAll(d.filePath(QStringLiteral("marvik-es.ini")), "[language]\nname=espa\xC3\xB1ol\nhelpfile=MARVIK-es.chm\n");
  WriteAll(d.filePath(QStringLiteral("marvik-en.ini")), "[language]\nname=English\n");
  WriteAll(d.filePath(QStringLiteral("plain.INI")), "[translate]\nMVTobtext=T\n");      // no section "language"
  WriteAll(d.filePath(QStringLiteral("binary.ini")), QByteArray("\xFF\xFE[\0l\0", 6));  // not text
  WriteAll(d.filePath(QStringLiteral("notes.txt")), "[language]\nname=notes\n");
  ASSERT_TRUE(d.mkdir(QStringLiteral("sub")));
  WriteAll(d.filePath(QStringLiteral("sub/deep.ini")), "[language]\nname=deep\n");
  ASSERT_TRUE(d.mkdir(QStringLiteral("folder.ini")));
  ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("gone.ini")), d.filePath(QStringLiteral("dangling.ini"))));

  EXPECT_EQ(Names(ListLanguages(dir.path())),
            QStringLiteral("marvik-en.ini=English marvik-es.ini=espa\u00F1ol plain.INI=english"));

  QTemporaryDir empty;
  EXPECT_TRUE(ListLanguages(empty.path()).empty());
  EXPECT_TRUE(ListLanguages(QString()).empty());
}

TEST(LanguageFile, SelectingTheCurrentLanguageReadsNothing) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  WriteAll(d.filePath(QStringLiteral("a.ini")), "[language]\nname=A\n[translate]\nMVTobtext=first\n");
  WriteAll(d.filePath(QStringLiteral("b.ini")), "[language]\nname=B\n[translate]\nMVTobtext=other\n");

  TMVLanguages languages;
  languages.Open(dir.path(), QStringLiteral("a.ini"));
  // CurrentIndex is the position in the listed order, a.ini being 0.
  EXPECT_EQ(languages.CurrentIndex(), 0);
  EXPECT_EQ(languages.Text(TMVLangText::MVTobtext), QStringLiteral("first"));

  WriteAll(d.filePath(QStringLiteral("a.ini")), "[translate]\nMVTobtext=changed on disk\n");
  // Select compares names regardless of case, and choosing the current file returns false without
  // reading it again, so the changed a.ini is not seen.
  EXPECT_FALSE(languages.Select(QStringLiteral("A.INI")));
  EXPECT_EQ(languages.Text(TMVLangText::MVTobtext), QStringLiteral("first"));

  EXPECT_TRUE(languages.Select(QStringLiteral("b.ini")));
  EXPECT_EQ(languages.CurrentIndex(), 1);
  EXPECT_EQ(languages.Text(TMVLangText::MVTobtext), QStringLiteral("other"));
  EXPECT_EQ(languages.Current().Path(), d.filePath(QStringLiteral("b.ini")));

  // A language file that has gone leaves every text in English.
  EXPECT_TRUE(languages.Select(QStringLiteral("gone.ini")));
  EXPECT_EQ(languages.CurrentIndex(), -1);
  EXPECT_EQ(languages.Text(TMVLangText::MVTobtext), QStringLiteral("Text"));
}

// The shipped files hold every key of the table, and nothing else.
TEST(LanguageFile, ShippedFilesHoldEveryKey) {
  // The folder comes from the environment, so the test reads the files that ship.
  const QString folder = qEnvironmentVariable("MARVIK_LANGUAGES");
  ASSERT_FALSE(folder.isEmpty()) << "MARVIK_LANGUAGES is not set";
  const std::vector<TMVLanguageEntry> list = ListLanguages(folder);
  EXPECT_EQ(Names(list), QStringLiteral("marvik-en.ini=english marvik-es.ini=espa\u00F1ol"));
  for (const TMVLanguageEntry& entry : list) {
    const TIniFile ini(QDir(folder).filePath(entry.FileName));
    // Every key of the table must be present in each shipped file.
    for (const TMVTextKey& key : LanguageTextKeys()) {
      const QString section = QLatin1String(key.Section);
      EXPECT_TRUE(ini.ValueExists(section, QLatin1String(key.Key)))
          << entry.FileName.toStdString() << " lacks [" << key.Section << "] " << key.Key;
    }
    for (const QString& section : ini.Sections()) {
      // The property inspector reads its own section; its tests check it.
      if (section.compare(QLatin1String("inspector"), Qt::CaseInsensitive) == 0) continue;
      // Every key in the file outside the inspector section must match a table entry by section
      // and key, regardless of case, so stray or misspelled keys fail.
      for (const QString& name : ini.Keys(section)) {
        const auto keys = LanguageTextKeys();
        const bool known = std::any_of(keys.begin(), keys.end(), [&](const TMVTextKey& key) {
          return section.compare(QLatin1String(key.Section), Qt::CaseInsensitive) == 0 &&
                 name.compare(QLatin1String(key.Key), Qt::CaseInsensitive) == 0;
        });
        EXPECT_TRUE(known) << entry.FileName.toStdString() << ": [" << section.toStdString() << "] "
                           << name.toStdString() << " is no key of the program";
      }
    }
  }
}
