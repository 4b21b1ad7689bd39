/*
 * Tests TMVLabelDefinitions, which reads and writes a list of label sheet definitions, one per
 * line of fourteen fields separated by |. It also tests the free functions it uses to split lines,
 * join them and handle number text. Parse or Load turn bytes into lines, Definition gives a
 * TMVLabelDef with typed values, SetField, Append and Remove change the list, and Bytes or Save
 * give it back. Unchanged lines are written back byte for byte, while changed or appended lines
 * are rebuilt. Unreadable lines are skipped with a warning but kept in the output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/label_definitions_file.h"

namespace {
// Returns an empty array when the file cannot be opened, so a missing list fails on its count
// instead of crashing.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// ASSERT_TRUE on failure only returns from this void helper; the calling test goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// Lines in the forms the program and users write: quoted and unquoted
// texts, Windows-1252 letters, "Add" numbers with thousands, units, shapes.
const QByteArray kFile =
    "^New label^|0|^A4^|0|210,00|297,00|60,00|35,00|4,00|4,00|5,00|10,00|3|7\r\n"
    "Avery_L7160|0|A4|0|210|297|63,5|38,1|2,5|0|7,25|15,15|3|7\r\n"
    "^Caf\xE9 ^^ 2|3^|1|LETTER|1|8,5|11|2,5|2,5|0,5|0,5|0,75|0,5|3|4\r\n"
    "\r\n"
    "^Big sheet^|2|User|0|1.189,00|84,1|40|20|0|0|0,5|1|29|4\r\n";
}  // namespace

TEST(LabelDefinitions, LinesAsReadAreWrittenBackByteForByte) {
  TMVLabelDefinitions defs;
  defs.Parse(kFile);
  EXPECT_TRUE(defs.Warnings().isEmpty()) << defs.Warnings().join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(defs.Count(), 4);
  EXPECT_EQ(defs.Bytes(), kFile);

  // Units 1 makes MM multiply by 25.4: a left margin of 0,75 is 19.05 mm, and the LETTER width of
  // 8,5 is 215.9 mm.
  const TMVLabelDef cafe = defs.Definition(2);
  EXPECT_EQ(cafe.Name, QStringLiteral("Caf\u00E9 ^ 2|3"));
  EXPECT_EQ(cafe.Units, 1);
  EXPECT_EQ(cafe.LabelType, 1);
  EXPECT_DOUBLE_EQ(cafe.Width, 2.5);
  EXPECT_DOUBLE_EQ(cafe.MM(cafe.MarLeft), 19.05);
  EXPECT_EQ(cafe.Paper().Code, 1);
  EXPECT_FALSE(cafe.UserPaper());
  EXPECT_DOUBLE_EQ(cafe.PaperWidthMM(), 215.9);
  // The blank line is kept in Bytes but not counted, so the fifth line is definition 3. Here
  // 1.189,00 reads as 1189 with a point for thousands, units 2 make MM multiply by 10, and the
  // paper named User takes its size from the line.
  const TMVLabelDef big = defs.Definition(3);
  EXPECT_DOUBLE_EQ(big.PaperWidth, 1189);
  EXPECT_TRUE(big.UserPaper());
  EXPECT_DOUBLE_EQ(big.PaperWidthMM(), 11890);
  EXPECT_EQ(big.NuVer, 29);
  EXPECT_EQ(big.NuHor, 4);

  // Saved, read and saved again: the same bytes; a changed line is rebuilt,
  // every other stays as it was.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("labels.dls"));
  // Save returns an empty string on success.
  ASSERT_EQ(defs.Save(path), QString());
  TMVLabelDefinitions again;
  ASSERT_TRUE(again.Load(path));
  EXPECT_EQ(again.Bytes(), kFile);
  again.SetField(1, ldWidth, QStringLiteral("60,5"));
  again.SetField(1, ldName, QStringLiteral("Avery L7160"));
  QByteArray expected = kFile;
  expected.replace("Avery_L7160|0|A4|0|210|297|63,5", "^Avery L7160^|0|A4|0|210|297|60,5");
  EXPECT_EQ(again.Bytes(), expected);
}

// Append returns the new index and writes numbers with two decimals. The name and the paper A4 are
// both quoted, and a default TMVLabelDef gives the sizes shown.
TEST(LabelDefinitions, AddWritesTheLabelAsTheProgramAlwaysHas) {
  TMVLabelDefinitions defs;
  TMVLabelDef label;  // the default label of a new document
  label.Name = QStringLiteral("New label");
  EXPECT_EQ(defs.Append(label), 0);
  EXPECT_EQ(defs.Bytes(), QByteArray("^New label^|0|^A4^|0|210,00|297,00|60,00|35,00|4,00|4,00|5,00|10,00|3|7\r\n"));

  label.Name = QStringLiteral("A3 sheet");
  // FindPaperSize matches the name regardless of case, and SetPaper copies the name and the 420 mm
  // height. The margin 1234.5 is written as 1.234,50.
  label.SetPaper(*FindPaperSize(QStringLiteral("a3")));
  label.MarLeft = 1234.5;
  EXPECT_EQ(defs.Append(label), 1);
  TMVLabelDefinitions read;
  read.Parse(defs.Bytes());
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Definition(1).PaperName, QStringLiteral("A3"));
  EXPECT_DOUBLE_EQ(read.Definition(1).PaperHeight, 420);
  EXPECT_DOUBLE_EQ(read.Definition(1).MarLeft, 1234.5);
  EXPECT_EQ(read.Fields(1)[ldMarLeft], QStringLiteral("1.234,50"));

  // Remove shifts later definitions down by one index.
  read.Remove(0);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Definition(0).Name, QStringLiteral("A3 sheet"));
}

// With Units 1 the chosen paper's size is stored in inches and written in shortest form, 8,5 and
// 11.
TEST(LabelDefinitions, ChoosingAPaperSetsItsSizeInTheDefinitionsUnit) {
  TMVLabelDef def;
  def.Units = 1;
  def.SetPaper(*FindPaperSize(QStringLiteral("LETTER")));
  const TMVLabelDefFields fields = def.ToFields();
  EXPECT_EQ(fields[ldPaperName], QStringLiteral("LETTER"));
  EXPECT_EQ(fields[ldPaperWidth], QStringLiteral("8,5"));
  EXPECT_EQ(fields[ldPaperHeight], QStringLiteral("11"));

  def.PaperWidth = 3;  // "User" keeps the size the definition gives
  def.SetPaper(UserPaperSize());
  // 3 inches give 76.2 mm. The table holds 27 sizes, and User has code 256, the code that an
  // unlisted paper name also gets.
  EXPECT_DOUBLE_EQ(def.PaperWidthMM(), 76.2);
  EXPECT_EQ(UserPaperSize().Code, 256);
  EXPECT_EQ(PaperSizes().size(), 27u);
  def.PaperName = QStringLiteral("Hand made");  // not listed: treated as "User"
  EXPECT_EQ(def.Paper().Code, 256);
  EXPECT_DOUBLE_EQ(def.PaperWidthMM(), 76.2);
}

// Warnings holds one entry per rejected line, in order, each with its line number and reason.
// Count holds only the line whose fields merely fail to parse: an unreadable length becomes 0 and
// an unreadable count becomes 1.
TEST(LabelDefinitions, BadLinesAreSkippedWithAWarningAndKept) {
  const QByteArray file =
      "good one|0|A4|0|210|297|60|35|4|4|5|10|3|7\r\n"  // unquoted blank: 15 fields
      "good|0|A4|0|210|297|60|35|4|4|5|10|3\r\n"        // 13 fields
      "^never closed|0|A4|0|210|297|60|35|4|4|5|10|3|7\r\n"
      "units|7|A4|0|210|297|60|35|4|4|5|10|3|7\r\n"
      "shape|0|A4|2|210|297|60|35|4|4|5|10|3|7\n"  // a line end without CR is read as well
      "kept|0|A4|0|abc|297|60|35|4|4|5|10|x|7\r\n";
  TMVLabelDefinitions defs;
  defs.Parse(file);
  ASSERT_EQ(defs.Count(), 1);
  const TMVLabelDef kept = defs.Definition(0);
  EXPECT_EQ(kept.Name, QStringLiteral("kept"));
  EXPECT_EQ(kept.PaperWidth, 0);  // unreadable length
  EXPECT_EQ(kept.NuVer, 1);       // unreadable count
  ASSERT_EQ(defs.Warnings().size(), 5);
  const char* reasons[] = {"15 fields", "13 fields", "not closed", "unit 7", "shape 2"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(defs.Warnings()[i].contains(QStringLiteral("line %1 ").arg(i + 1))) << i;
    EXPECT_TRUE(defs.Warnings()[i].contains(QLatin1String(reasons[i]))) << defs.Warnings()[i].toStdString();
  }
  QByteArray written = file;
  // Bytes writes every line with CRLF, so the one LF-only line comes back with a CR added.
  written.replace("7\n", "7\r\n");
  EXPECT_EQ(defs.Bytes(), written);  // nothing the user wrote is lost
}

// Each name is joined into a line and must split back unchanged. A space, tab, ^ or | gets the
// field quoted, and ^ inside quotes is doubled, so a lone ^ becomes four. An empty field stays
// empty.
TEST(LabelDefinitions, FieldsAreQuotedWhenTheyMustBe) {
  const struct {
    int line;
    QString field;
    QString written;
  } cases[] = {
      {__LINE__, QStringLiteral("plain"), QStringLiteral("plain")},
      {__LINE__, QStringLiteral("two words"), QStringLiteral("^two words^")},
      {__LINE__, QStringLiteral("a^b"), QStringLiteral("^a^^b^")},
      {__LINE__, QStringLiteral("a|b"), QStringLiteral("^a|b^")},
      {__LINE__, QStringLiteral("^"), QStringLiteral("^^^^")},
      {__LINE__, QStringLiteral("tab\there"), QStringLiteral("^tab\there^")},
      {__LINE__, QStringLiteral(" edge "), QStringLiteral("^ edge ^")},
      {__LINE__, QString(), QString()},
      {__LINE__, QStringLiteral("\u00D1and\u00FA \u20AC"), QStringLiteral("^\u00D1and\u00FA \u20AC^")},
  };
  for (const auto& c : cases) {
    TMVLabelDefFields fields = TMVLabelDef().ToFields();
    fields[ldName] = c.field;
    const QString line = JoinLabelDefLine(fields);
    // The written field must be followed by the separator, so the prefix match checks it exactly.
    EXPECT_TRUE(line.startsWith(c.written + QLatin1Char('|'))) << "line " << c.line;
    const std::optional<QStringList> back = SplitLabelDefLine(line);
    ASSERT_TRUE(back.has_value()) << "line " << c.line;
    ASSERT_EQ(back->size(), ldFieldCount) << "line " << c.line;
    EXPECT_EQ(back->front(), c.field) << "line " << c.line;
  }
}

// ParseLabelDefNumber takes a comma as the decimal mark and points as thousands separators,
// whatever the system locale. 1.189,00 is 1189, while 1.5, 1,5,5, a lone comma and other
// unreadable text give 0.
TEST(LabelDefinitions, NumbersUseCommaAndPointWhateverTheLocale) {
  const struct {
    int line;
    const char* text;
    double value;
  } numbers[] = {
      {__LINE__, "60,5", 60.5},
      {__LINE__, "210,00", 210},
      {__LINE__, "1.189,00", 1189},
      {__LINE__, "12.345.678", 12345678},
      {__LINE__, ",5", 0.5},
      {__LINE__, "-2,5", -2.5},
      {__LINE__, " 7 ", 7},
      {__LINE__, "abc", 0},
      {__LINE__, "", 0},
      {__LINE__, "1.5", 0},
      {__LINE__, "1,5,5", 0},
      {__LINE__, ",", 0},
  };
  for (const auto& n : numbers) EXPECT_DOUBLE_EQ(ParseLabelDefNumber(QLatin1String(n.text)), n.value) << n.line;
  EXPECT_EQ(ParseLabelDefInteger(QStringLiteral("12")), 12);
  // An integer field written with decimals, 1,5, reads as 1 instead of failing.
  EXPECT_EQ(ParseLabelDefInteger(QStringLiteral("1,5")), 1);

  // FormatLabelDefNumber writes the shortest form without grouping, and FormatLabelDefNumberFixed
  // writes two decimals with point grouping. So 0.0001 becomes 0,0001 in the first and 0,00 in the
  // second.
  const struct {
    int line;
    double value;
    const char* shortest;
    const char* fixed;
  } formats[] = {
      {__LINE__, 60.5, "60,5", "60,50"},    {__LINE__, 210, "210", "210,00"},
      {__LINE__, 1189, "1189", "1.189,00"}, {__LINE__, 1234567.25, "1234567,25", "1.234.567,25"},
      {__LINE__, 0, "0", "0,00"},           {__LINE__, -0.25, "-0,25", "-0,25"},
      {__LINE__, 0.0001, "0,0001", "0,00"},
  };
  for (const auto& f : formats) {
    EXPECT_EQ(FormatLabelDefNumber(f.value), QLatin1String(f.shortest)) << f.line;
    EXPECT_EQ(FormatLabelDefNumberFixed(f.value), QLatin1String(f.fixed)) << f.line;
  }
}

// LabelDefinitionsSource prefers labels.dls in the data folder, then the one in the program
// folder, and gives an empty string when neither exists. An empty file counts as present.
TEST(LabelDefinitions, DataFolderListComesFirst) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  ASSERT_TRUE(d.mkpath(QStringLiteral("Data")) && d.mkpath(QStringLiteral("bin")));
  const QString data = d.filePath(QStringLiteral("Data/labels.dls"));
  const QString program = d.filePath(QStringLiteral("bin"));
  EXPECT_EQ(LabelDefinitionsSource(data, program), QString());
  WriteAll(d.filePath(QStringLiteral("bin/labels.dls")), "");
  EXPECT_EQ(LabelDefinitionsSource(data, program), d.filePath(QStringLiteral("bin/labels.dls")));
  WriteAll(data, "");
  EXPECT_EQ(LabelDefinitionsSource(data, program), data);

  TMVLabelDefinitions defs;
  EXPECT_FALSE(defs.Load(d.filePath(QStringLiteral("missing.dls"))));
  EXPECT_EQ(defs.Count(), 0);
}

// Every shipped definition must parse without warning, round-trip byte for byte and fit its paper.
// Each label must be at least 5 mm wide. Margin plus columns plus gaps may exceed the paper width
// by at most 1 mm, and the same holds for rows and height.
TEST(LabelDefinitions, ShippedListReadsWithoutWarnings) {
  const QByteArray shipped = ReadAll(QStringLiteral(MARVIK_SHEETS));
  TMVLabelDefinitions defs;
  defs.Parse(shipped);
  EXPECT_TRUE(defs.Warnings().isEmpty()) << defs.Warnings().join(QLatin1Char('\n')).toStdString();
  EXPECT_GT(defs.Count(), 1000);
  EXPECT_EQ(defs.Bytes(), shipped);
  for (int i = 0; i < defs.Count(); ++i) {
    const TMVLabelDef def = defs.Definition(i);
    EXPECT_GE(def.MM(def.Width), 5) << def.Name.toStdString();
    EXPECT_LE(def.MM(def.MarLeft + def.NuVer * def.Width + (def.NuVer - 1) * def.DiHor), def.PaperWidthMM() + 1)
        << def.Name.toStdString();
    EXPECT_LE(def.MM(def.MarTop + def.NuHor * def.Height + (def.NuHor - 1) * def.DiVer), def.PaperHeightMM() + 1)
        << def.Name.toStdString();
  }
}
