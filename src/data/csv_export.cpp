/*
 * Exports a user table to CSV. It looks up the table and its field definitions, opens a read-only
 * cursor with each field's type code set, and applies the filter if one is given. It then writes a
 * header of user names and one line per record into an atomic file. Any EMvDataError raised before
 * Commit leaves the old file untouched.
 */
#include "data/csv_export.h"

#include "data/csv_values.h"
#include "data/sqlite_table.h"
#include "model/binding/data_error.h"
#include "platform/atomic_file.h"

namespace {
// Records written between two progress calls.
constexpr qint64 kProgressRows = 2000;

// Quotes a field that would otherwise not read back as itself; an empty
// text is quoted so that it stays apart from a null value.
QByteArray Field(const QString& text, char delimiter) {
  // A null text gives an empty, unquoted field. Text with leading or trailing spaces is quoted so
  // they survive, and inner quotes are doubled; for example a"b becomes "a""b".
  if (text.isNull()) return {};
  const bool quote = text.isEmpty() || text.contains(QLatin1Char(delimiter)) || text.contains(QLatin1Char('"')) ||
                     text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.front().isSpace() ||
                     text.back().isSpace();
  if (!quote) return text.toUtf8();
  QString quoted = text;
  return '"' + quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")).toUtf8() + '"';
}

void Write(TMVAtomicFile& file, const QByteArray& line) {
  // A short write counts as a failure just like an error reported by the file.
  if (file.write(line) != line.size() || file.Failed()) throw EMvDataError(file.errorString());
}
}  // namespace

qint64 ExportCsv(TMVSqliteDatabase& database, const TCsvExport& exportTo) {
  TDataDefinition definition(database);
  const TTableDef table = definition.FindTable(exportTo.Table);
  const std::vector<TFieldDef> fields = definition.Fields(table.Id);
  TMVSqliteTable cursor(database, table.Name);
  cursor.SetReadOnly(true);
  for (const TFieldDef& field : fields) cursor.SetFieldTypeCode(field.Name, field.Type);
  cursor.Open();
  if (!exportTo.Filter.isEmpty()) {
    cursor.SetFilter(exportTo.Filter);
    cursor.SetFiltered(true);
  }
  std::vector<TMVField*> columns;
  // Field pointers are taken once, in the order of fields, so columns[i] pairs with fields[i].Type
  // in the loop below.
  for (const TFieldDef& field : fields) columns.push_back(&cursor.FieldByName(field.Name));

  TMVAtomicFile file(exportTo.File);
  if (!file.open(QIODevice::WriteOnly)) throw EMvDataError(file.errorString());
  const QByteArray delimiter(1, exportTo.Delimiter);
  QByteArray line;
  for (const TFieldDef& field : fields)
    line += (line.isEmpty() ? QByteArray() : delimiter) + Field(field.UserName, exportTo.Delimiter);
  Write(file, line + '\n');
  const qint64 total = cursor.RecordCount();
  qint64 records = 0;
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    line.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) line += delimiter;
      line += Field(CsvText(columns[i]->Value(), fields[i].Type), exportTo.Delimiter);
    }
    Write(file, line + '\n');
    // The count rises after each written line. A callback that answers false stops the export
    // before Commit.
    if (++records % kProgressRows == 0 && exportTo.Progress && !exportTo.Progress(records, total))
      throw EMvDataError(QStringLiteral("Export cancelled"));
  }
  // The file takes its final name only here, after every line is written.
  if (!file.Commit()) throw EMvDataError(file.errorString());
  return records;
}
