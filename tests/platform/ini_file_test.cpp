/*
 * Checks TIniFile, an INI reader and writer. Parse or the path constructor fill it from text or a
 * file, ReadString and the typed reads look values up by section and key regardless of case, the
 * Write calls change or append entries, and Text or Save give the content back. The tests pin that
 * a round trip keeps comments, lines the reader cannot use, and the order of sections and keys.
 * They also pin that typed reads fall back to their default, and that files with a byte order
 * mark, CRLF ends or bytes that are not UTF-8 are read and then written with LF and UTF-8.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/test_support.h"

// The expected text shows what a rewrite keeps: the spaces around = in "mykey = my value" are
// dropped, and the line without = stays in place. A new key of an existing section goes after its
// last content line but before the blank line, and a section that did not exist is appended at the
// end.
TEST(IniFile, ReadWriteKeepsUnknownLinesAndOrder) {
  const QString text = QStringLiteral(
      "; user's own comment\n"
      "[options]\n"
      "language=marvik-es.ini\n"
      "mykey = my value\n"
      "this line is not a key\n"
      "\n"
      "[Custom]\n"
      "a=1\n"
      "b=\u00F1and\u00FA\n");
  TIniFile ini;
  ini.Parse(text);
  EXPECT_EQ(ini.ReadString(QStringLiteral("OPTIONS"), QStringLiteral("Language"), QString()),
            QStringLiteral("marvik-es.ini"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("options"), QStringLiteral("mykey"), QString()), QStringLiteral("my value"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Custom"), QStringLiteral("b"), QString()),
            QStringLiteral("\u00F1and\u00FA"));
  // Keys lists only lines holding =, in file order and with the case they were written in, so the
  // line without = is not a key.
  EXPECT_EQ(ini.Keys(QStringLiteral("options")), (QStringList{QStringLiteral("language"), QStringLiteral("mykey")}));

  ini.WriteString(QStringLiteral("options"), QStringLiteral("language"), QStringLiteral("marvik-en.ini"));
  ini.WriteInteger(QStringLiteral("options"), QStringLiteral("new"), 5);
  ini.WriteString(QStringLiteral("MRU"), QStringLiteral("0"), QStringLiteral("/tmp/a.eti"));
  EXPECT_EQ(ini.Text(), QStringLiteral("; user's own comment\n"
                                       "[options]\n"
                                       "language=marvik-en.ini\n"
                                       "mykey=my value\n"
                                       "this line is not a key\n"
                                       "new=5\n"
                                       "\n"
                                       "[Custom]\n"
                                       "a=1\n"
                                       "b=\u00F1and\u00FA\n"
                                       "[MRU]\n"
                                       "0=/tmp/a.eti\n"));
}

// A value that is not a whole number, like 12abc, gives the default. A 0x prefix is read as
// hexadecimal (0xFF gives 255), 0 reads as false, and 2,5 with a comma reads as 2.5.
TEST(IniFile, TypedReadsFallBackToTheDefaultOnBadValues) {
  TIniFile ini;
  ini.Parse(QStringLiteral("[s]\nnum=12\nbad=12abc\nflag=0\nreal=2,5\nhex=0xFF\n\x01\x02garbage\n"));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), QStringLiteral("num"), 7), 12);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), QStringLiteral("bad"), 7), 7);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), QStringLiteral("hex"), 7), 255);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), QStringLiteral("missing"), 7), 7);
  EXPECT_FALSE(ini.ReadBool(QStringLiteral("s"), QStringLiteral("flag"), true));
  // The bool read of 12abc returns the default true, so an unreadable value does not count as
  // false.
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("s"), QStringLiteral("bad"), true));
  EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("s"), QStringLiteral("real"), 0), 2.5);
  // The line of control characters is no entry, yet it stays in the text.
  EXPECT_TRUE(ini.Text().contains(QStringLiteral("\x01\x02garbage")));
}

TEST(IniFile, SaveLoadRoundTripAndMissingOrUnreadableFiles) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.ini"));
  TIniFile missing;
  EXPECT_FALSE(missing.Load(path));
  EXPECT_EQ(missing.ReadString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("def")), QStringLiteral("def"));

  WriteFileBytes(path, "\xEF\xBB\xBF[a]\r\nb=c\r\n");  // BOM and CRLF
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("b"), QString()), QStringLiteral("c"));
  ini.WriteBool(QStringLiteral("a"), QStringLiteral("d"), true);
  // Save reports success with an empty string, which is why the folder case below checks for a
  // non-empty one.
  EXPECT_TRUE(ini.Save(path).isEmpty());
  // The written file has no byte order mark and LF line ends, and WriteBool stored true as 1.
  EXPECT_EQ(QString::fromUtf8(ReadFileBytes(path)), QStringLiteral("[a]\nb=c\nd=1\n"));

  // A folder where the file should be cannot be read, nor replaced.
  QDir(dir.path()).mkdir(QStringLiteral("folder.ini"));
  TIniFile unreadable;
  EXPECT_FALSE(unreadable.Load(dir.filePath(QStringLiteral("folder.ini"))));
  EXPECT_FALSE(ini.Save(dir.filePath(QStringLiteral("folder.ini"))).isEmpty());
}

TEST(IniFile, AFileInTheOldCodePageKeepsItsLettersAndIsWrittenBackInUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("program.ini"));
  // Written by an older version: the euro sign is 0x80 and "ñ" 0xF1, which
  // are not UTF-8.
  WriteFileBytes(path,
                 "[options]\r\nsimcurrency=\x80\r\n[MRU]\r\n0=/home/pe\xF1"
                 "a/etiqueta.eti\r\n");
  // The path constructor loads the file; the two letters come back intact, so bytes that are not
  // UTF-8 are decoded in the old code page rather than dropped.
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString(QStringLiteral("options"), QStringLiteral("simcurrency"), QString()),
            QStringLiteral("\u20AC"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("MRU"), QStringLiteral("0"), QString()),
            QStringLiteral("/home/pe\u00F1a/etiqueta.eti"));
  // Saving converts the text to UTF-8 and drops the CR of each line end.
  ASSERT_TRUE(ini.Save(path).isEmpty());
  EXPECT_EQ(ReadFileBytes(path), QByteArray("[options]\nsimcurrency=\xE2\x82\xAC\n[MRU]\n0=/home/pe\xC3\xB1"
                                            "a/etiqueta.eti\n"));
  // Read again, the UTF-8 file is taken as it is.
  TIniFile again(path);
  EXPECT_EQ(again.ReadString(QStringLiteral("options"), QStringLiteral("simcurrency"), QString()),
            QStringLiteral("\u20AC"));
}
