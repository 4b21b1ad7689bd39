/*
 * Tests CSV reading, format detection, type guessing, import into SQLite tables and export.
 * Imports follow one path: InspectCsv supplies the format and guessed columns, and MapColumns
 * optionally ties headers to an existing table's fields. ImportCsv then writes the rows. A broken
 * row or a cancelled import throws EMvDataError and leaves the database as it was.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>

#include "data/csv_export.h"
#include "data/csv_import.h"
#include "data/csv_values.h"
#include "data/sqlite_table.h"
#include "data_fixture.h"
#include "support/test_support.h"

namespace {
// The reader hands out one record per Next until it returns false. When asked, each record's
// Line() (the line it starts on) is collected.
std::vector<QStringList> ReadAll(const QByteArray& bytes, TCsvFormat format, std::vector<qint64>* lines = nullptr) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  TCsvReader reader(buffer, format);
  std::vector<QStringList> records;
  QStringList fields;
  while (reader.Next(fields)) {
    records.push_back(fields);
    if (lines) lines->push_back(reader.Line());
  }
  return records;
}

TEST(CsvReader, ReadsQuotesLineBreaksAndEmptyFields) {
  // The file mixes a BOM, CRLF and LF endings, a quoted delimiter, doubled quotes, a line break
  // inside quotes and an empty line. It also has quotes inside an unquoted field and a last line
  // without a line ending.
  const QByteArray file =
      "\xEF\xBB\xBF"
      "name;note;qty\r\n"
      "\"Smith; John\";\"said \"\"hi\"\"\nthen left\";3\r\n"
      "\r\n"
      "plain;\"\";\n"
      "caf\xC3\xA9;a \"quoted\" word;7";
  std::vector<qint64> lines;
  const auto records = ReadAll(file, DetectCsvFormat(file), &lines);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (QStringList{"name", "note", "qty"}));
  EXPECT_EQ(records[1], (QStringList{"Smith; John", "said \"hi\"\nthen left", "3"}));
  EXPECT_EQ(records[3], (QStringList{QStringLiteral("café"), "a \"quoted\" word", "7"}));
  // An unquoted empty field is no value, a quoted one an empty text.
  EXPECT_FALSE(records[2][1].isNull());
  EXPECT_TRUE(records[2][1].isEmpty());
  EXPECT_TRUE(records[2][2].isNull());
  EXPECT_EQ(lines, (std::vector<qint64>{1, 2, 5, 6}));
}

TEST(CsvReader, DetectsEncodingAndDelimiter) {
  struct TCase {
    int Line;
    QByteArray Head;
    TCsvEncoding Encoding;
    char Delimiter;
  };
  // Semicolons win where commas only mark decimals. Delimiters inside quotes don't count. A byte
  // that is not valid UTF-8 falls back to cp1252, and a single column falls back to a comma.
  const std::vector<TCase> cases{
      {__LINE__, "a,b,c\n1,2,3\n", TCsvEncoding::ceUtf8, ','},
      {__LINE__, "a;b;c\n1,5;2,5;3\n", TCsvEncoding::ceUtf8, ';'},
      {__LINE__, "a\tb\n\"x,y\"\t2\n", TCsvEncoding::ceUtf8, '\t'},
      {__LINE__, "a|b\n1|2\n", TCsvEncoding::ceUtf8, '|'},
      {__LINE__, "name,price\n\"ja;mon\",3\n", TCsvEncoding::ceUtf8, ','},
      {__LINE__, "nombre;precio\nca\xF1\x61;3\n", TCsvEncoding::ceCp1252, ';'},
      {__LINE__, "\xEF\xBB\xBFname;qty\n\xE2\x82\xAC;1\n", TCsvEncoding::ceUtf8, ';'},
      {__LINE__, "single\nvalue\n", TCsvEncoding::ceUtf8, ','},
  };
  for (const TCase& c : cases) {
    const TCsvFormat format = DetectCsvFormat(c.Head);
    EXPECT_EQ(format.Encoding, c.Encoding) << "row at line " << c.Line;
    EXPECT_EQ(format.Delimiter, c.Delimiter) << "row at line " << c.Line;
  }
  // The code page's own letters come through.
  EXPECT_EQ(ReadAll("caf\xE9;\x80\n", {TCsvEncoding::ceCp1252, ';'}).front(), (QStringList{"café", "€"}));
}

TEST(CsvValues, GuessesTheTypeThatHoldsEveryText) {
  struct TCase {
    int Line;
    QStringList Texts;
    int Type;
  };
  // An empty text doesn't change the guess, and both decimal marks count. An impossible date or
  // hour forces text, and so does a leading zero as in "007". 1 and 0 stay integers, and a line
  // break or 300 characters makes a note.
  const std::vector<TCase> cases{
      {__LINE__, {"1", "-20", "", "300"}, tcInteger},
      {__LINE__, {"1", "2.5", "3,25"}, tcDecimal},
      {__LINE__, {"2024-02-29", "2024-03-01 10:15:00", "2024-03-01T10:15", "1899-12-29 06:00:00.250"}, tcDateTime},
      {__LINE__, {"2024-02-29", "2023-02-29"}, tcText},
      {__LINE__, {"2024-02-29", "2024-02-28 25:00"}, tcText},
      {__LINE__, {"yes", "No", "TRUE"}, tcYesNo},
      {__LINE__, {"1", "0"}, tcInteger},
      {__LINE__, {"12", "twelve"}, tcText},
      {__LINE__, {"12", "007"}, tcText},
      {__LINE__, {"0.5", "-0,25", "0"}, tcDecimal},
      {__LINE__, {"two\nlines"}, tcNote},
      {__LINE__, {QString(300, QLatin1Char('x'))}, tcNote},
      {__LINE__, {QString(), ""}, tcText},
  };
  for (const TCase& c : cases) {
    TCsvTypeGuess guess;
    for (const QString& text : c.Texts) guess.Add(text);
    EXPECT_EQ(guess.TypeCode(), c.Type) << "row at line " << c.Line;
  }
}

// A file in a scratch folder.
QString WriteCsv(TFreshData& data, const QByteArray& bytes, const QString& name = QStringLiteral("in.csv")) {
  WriteFileBytes(data.Path(name), bytes);
  return data.Path(name);
}

// The import takes the inspection's format and guessed columns and leaves Append unset, so it
// makes a new table.
TCsvImport NewTableImport(const QString& file, const QString& table) {
  const TCsvInspection inspection = InspectCsv(file);
  TCsvImport import;
  import.File = file;
  import.Format = inspection.Format;
  import.Columns = inspection.Columns;
  import.Table = table;
  return import;
}

TEST(CsvImport, MakesANewTableWithTheGuessedFields) {
  TFreshData data;
  const QString file = WriteCsv(data,
                                "\xEF\xBB\xBF"
                                "Code;Name;Price (\xE2\x82\xAC);Packed on;Organic\n"
                                "84001;\"Oil; extra\";3,5;2024-05-01 08:30:00;yes\n"
                                "84002;\"Salt\nfine\";;2024-05-02;no\n");
  // Rows counts data records without the header, and the quoted two-line name counts as one.
  const TCsvInspection inspection = InspectCsv(file);
  EXPECT_EQ(inspection.Rows, 2);
  ASSERT_EQ(inspection.Preview.size(), 2u);
  std::vector<int> types;
  for (const TCsvColumn& column : inspection.Columns) types.push_back(column.Type);
  EXPECT_EQ(types, (std::vector<int>{tcInteger, tcNote, tcDecimal, tcDateTime, tcYesNo}));

  const TCsvImportResult result = ImportCsv(data.Db(), NewTableImport(file, QStringLiteral("Shop items")));
  EXPECT_EQ(result.Rows, 2);
  TDataDefinition def(data.Db());
  // "Shop items" becomes the table SHOPITEMS. Field names drop spaces and symbols, so "Price (€)"
  // becomes PRICE, while user names keep the header in capitals. The import stores "3,5" as 3.5,
  // the empty price as null and yes/no as 1/0.
  EXPECT_EQ(def.Table(result.TableId).Name, QStringLiteral("SHOPITEMS"));
  QStringList names;
  for (const TFieldDef& field : def.Fields(result.TableId)) names << field.Name + QLatin1Char('=') + field.UserName;
  EXPECT_EQ(names, (QStringList{"CODE=CODE", "NAME=NAME", "PRICE=PRICE (€)", "PACKEDON=PACKED ON", "ORGANIC=ORGANIC"}));
  EXPECT_EQ(QueryColumn(data.Db(), QStringLiteral("SELECT CODE || '|' || NAME || '|' || ifnull(PRICE, 'null') || '|' "
                                                  "|| ORGANIC FROM SHOPITEMS ORDER BY ID_TABLE")),
            (QStringList{"84001|Oil; extra|3.5|1", "84002|Salt\nfine|null|0"}));
}

TEST(CsvImport, ABrokenRowNamesItsLineAndLeavesNothingBehind) {
  struct TCase {
    int Line;
    QByteArray Rows;  // after "code,qty\n1,2\n"
    QString Message;
  };
  const std::vector<TCase> cases{
      {__LINE__, "3,4\n5,6,7\n", "Line 4: 3 fields where the first row has 2"},
      {__LINE__, "3,\"4\n5,6\n", "Line 3: a quoted field is not closed"},
      {__LINE__, "\"3\"x,4\n", "Line 3: text follows a closing quote"},
      {__LINE__, "3,4\n\"multi\nline\",8\n9,ten\n", "Line 6, column 2: \"ten\" is no value for the field QTY"},
  };
  for (const TCase& c : cases) {
    TFreshData data;
    TDataDefinition def(data.Db());
    const int table = def.AddTable(QStringLiteral("T"));
    def.AddField(table, QStringLiteral("Code"), tcText);
    def.AddField(table, QStringLiteral("Qty"), tcInteger);
    // The earlier row must survive every failure, and the good rows of the file must not be added.
    data.Db().Exec(QStringLiteral("INSERT INTO T (CODE,QTY) VALUES ('old',1)"));
    const QString file = WriteCsv(data, "code,qty\n1,2\n" + c.Rows);
    TCsvImport import;
    import.File = file;
    import.Format = {TCsvEncoding::ceUtf8, ','};
    import.Columns.resize(2);
    import.Columns[0].Header = QStringLiteral("code");
    import.Columns[1].Header = QStringLiteral("qty");
    import.Columns[1].Type = tcInteger;
    // Headers are matched to the table's fields. The lowercase table name "t" still finds T.
    MapColumns(import.Columns, def.Fields(table));
    import.Table = QStringLiteral("t");
    import.Append = true;
    try {
      ImportCsv(data.Db(), import);
      ADD_FAILURE() << "row at line " << c.Line << " imported";
    } catch (const EMvDataError& e) {
      EXPECT_EQ(e.Message(), c.Message) << "row at line " << c.Line;
    }
    EXPECT_EQ(QueryColumn(data.Db(), QStringLiteral("SELECT CODE FROM T")), QStringList{"old"}) << c.Line;

    // Into a new table: not even the table stays.
    import.Append = false;
    import.Table = QStringLiteral("Fresh");
    EXPECT_THROW(ImportCsv(data.Db(), import), EMvDataError) << c.Line;
    // After the failed import into a new table, only T is left.
    EXPECT_EQ(def.Tables().size(), 1u) << c.Line;
  }
}

TEST(CsvImport, AppendsThroughTheColumnMappingAndCanBeCancelled) {
  TFreshData data;
  TDataDefinition def(data.Db());
  const int table = def.AddTable(QStringLiteral("Stock"));
  def.AddField(table, QStringLiteral("Code"), tcText);
  def.AddField(table, QStringLiteral("Weight (kg)"), tcDecimal, 3);
  // The header "ignored" maps to no field, "WEIGHT (KG)" maps through the user name, and "code"
  // matches CODE apart from case.
  QByteArray bytes = "ignored\tWEIGHT (KG)\tcode\n";
  for (int i = 0; i < 5000; ++i) bytes += "x\t" + QByteArray::number(i) + ".5\tC" + QByteArray::number(i) + "\n";
  TCsvImport import = NewTableImport(WriteCsv(data, bytes), QStringLiteral("stock"));
  import.Append = true;
  MapColumns(import.Columns, def.Fields(table));
  EXPECT_EQ(import.Columns[0].Target, QString());
  EXPECT_EQ(import.Columns[1].Target, QStringLiteral("WEIGHTKG"));
  EXPECT_EQ(import.Columns[2].Target, QStringLiteral("CODE"));

  import.Progress = [](qint64, qint64) { return false;
};
// A progress callback returning false cancels the import, which throws and keeps no rows.
EXPECT_THROW(ImportCsv(data.Db(), import), EMvDataError);
EXPECT_EQ(QueryColumn(data.Db(), QStringLiteral("SELECT count(*) FROM STOCK")), QStringList{"0"});

std::vector<qint64> reports;
import.Progress = [&](qint64 done, qint64 total) { reports.push_back(done);
return done <= total;
};  // namespace
EXPECT_EQ(ImportCsv(data.Db(), import).Rows, 5000);
// Progress is reported in bytes read: it never goes back and ends at the file size. The 5000th row
// is i = 4999, hence C4999=4999.5.
EXPECT_EQ(reports.back(), bytes.size());
EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
EXPECT_EQ(QueryColumn(data.Db(), QStringLiteral("SELECT CODE || '=' || WEIGHTKG FROM STOCK WHERE ID_TABLE = 5000")),
          QStringList{"C4999=4999.5"});
}

TEST(CsvExport, ExportThenImportKeepsEveryFieldType) {
  TFreshData data;
  TDataDefinition def(data.Db());
  const int table = def.AddTable(QStringLiteral("All"));
  const std::vector<std::pair<QString, int>> fields{{"Text", tcText},      {"Whole", tcInteger}, {"When", tcDateTime},
                                                    {"Note", tcNote},      {"Real", tcDecimal},  {"Photo", tcImage},
                                                    {"Money", tcCurrency}, {"Flag", tcYesNo}};
  for (const auto& [name, type] : fields) def.AddField(table, name, type);
  // The length is given explicitly so the embedded NULs stay. The bytes also hold a comma, quotes
  // and line breaks that the export must carry.
  const QByteArray png("\x89PNG\r\n\x1A\n\0\0binary,\"data\"\n", 24);
  // ALL and WHEN are SQL words: the names work only quoted.
  const QString insert =
      QStringLiteral("INSERT INTO \"ALL\" (TEXT,WHOLE,\"WHEN\",NOTE,REAL,PHOTO,MONEY,FLAG) VALUES (?,?,?,?,?,?,?,?)");
  // 45411.5 plus 1/86400 is noon plus one second, which tests seconds. The second row holds an
  // empty text, nulls and a tiny negative decimal.
  data.Db().Exec(insert, {QStringLiteral(" a, \"b\" "), qint64{-42}, 45411.5 + 1.0 / 86400, QStringLiteral("l1\r\nl2"),
                          0.1, png, 1234.567, qint64{1}});
  data.Db().Exec(insert, {QStringLiteral(""), TMVValue{}, 2.0, TMVValue{}, -1e-7, TMVValue{}, TMVValue{}, qint64{0}});

  const QString file = data.Path(QStringLiteral("out.csv"));
  TCsvExport out;
  out.File = file;
  out.Table = QStringLiteral("all");
  EXPECT_EQ(ExportCsv(data.Db(), out), 2);
  TCsvImport import = NewTableImport(file, QStringLiteral("Again"));
  // Column types are forced to the original fields' types rather than guessed.
  for (size_t i = 0; i < fields.size(); ++i) import.Columns[i].Type = fields[i].second;
  ImportCsv(data.Db(), import);

  const QString columns = QStringLiteral(
      "quote(TEXT),quote(WHOLE),quote(\"WHEN\"),quote(NOTE),quote(REAL),quote(PHOTO),"
      "quote(MONEY),quote(FLAG)");
  // quote() shows each value's storage class, so a blob against text, or null against an empty
  // text, also counts as a difference.
  for (const char* row : {"1", "2"}) {
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE ID_TABLE = %3").arg(columns);
    TMVSqliteStatement original(data.Db().Handle(), select.arg(QStringLiteral("\"ALL\""), row));
    TMVSqliteStatement copy(data.Db().Handle(), select.arg(QStringLiteral("AGAIN"), row));
    ASSERT_TRUE(original.Step() && copy.Step());
    for (int c = 0; c < original.ColumnCount(); ++c)
      EXPECT_EQ(copy.Text(c), original.Text(c))
          << "row " << row << " field " << fields[static_cast<size_t>(c)].first.toStdString();
  }

  // Only the records the filter lets through.
  out.Filter = QStringLiteral("WHOLE < 0");
  // Only the record with WHOLE = -42 passes the filter.
  EXPECT_EQ(ExportCsv(data.Db(), out), 1);
  // The photo's own line feeds must not appear raw, or the count would exceed the header, the
  // note's break and the record end.
  EXPECT_EQ(ReadFileBytes(file).count('\n'), 3);  // header, a record with a line break in its note
}
}  // namespace
