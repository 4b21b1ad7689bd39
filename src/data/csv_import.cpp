/*
 * Reads CSV files in four ways. DetectCsvFileFormat judges the format from the first 64 KiB.
 * InspectCsv reads the whole file once to collect headers, a preview, a row count and a type guess
 * per column. MapColumns matches headers to existing fields. ImportCsv either creates a new table
 * from the columns not skipped, or maps columns onto an existing master table, then binds every
 * row to one prepared INSERT inside a single transaction. Each row must be as wide as the header,
 * and the first row that is not raises EMvDataError with its line number.
 */
#include "data/csv_import.h"

#include <QFile>
#include <QHash>

#include "data/csv_values.h"
#include "data/sql_names.h"
#include "data/sqlite_database.h"
#include "model/binding/data_error.h"

namespace {
// Bytes read for format detection; a shorter file is read whole.
constexpr qint64 kHeadBytes = 64 * 1024;
// Rows between two progress reports.
constexpr qint64 kProgressRows = 2000;

// The message names the file along with the system's reason.
void OpenFile(QFile& file) {
  if (!file.open(QIODevice::ReadOnly))
    throw EMvDataError(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
}

// A file without even one row has no header, so it is rejected.
void ReadHeader(TCsvReader& reader, QStringList& header) {
  if (!reader.Next(header)) throw EMvDataError(QStringLiteral("The file holds no rows"));
}

void CheckWidth(const TCsvReader& reader, const QStringList& fields, qsizetype width) {
  if (fields.size() != width)
    throw EMvDataError(QStringLiteral("Line %1: %2 fields where the first row has %3")
                           .arg(reader.Line())
                           .arg(fields.size())
                           .arg(width));
}

// A field of the new table per column that is not left out.
struct TTarget {
  // Column is the index in a file row, Field is the SQL field name, and Type is the type code
  // CsvValue converts to.
  int Column;
  QString Field;
  int Type;
};

// The table is added first, then one field for each column not skipped. Field names come from
// SqlName of the header; a header that gives an empty name is rejected. Two headers that SqlName
// turns into the same name are rejected as well, with 1-based column numbers in the message.
std::vector<TTarget> CreateTable(TDataDefinition& definition, const TCsvImport& import, int& tableId) {
  tableId = definition.AddTable(import.Table);
  std::vector<TTarget> targets;
  QHash<QString, int> taken;
  for (int i = 0; i < static_cast<int>(import.Columns.size()); ++i) {
    const TCsvColumn& column = import.Columns[static_cast<size_t>(i)];
    if (column.Skip) continue;
    const QString name = SqlName(column.Header);
    if (name.isEmpty()) throw EMvDataError(QStringLiteral("Column %1 has no usable name").arg(i + 1));
    if (taken.contains(name))
      throw EMvDataError(
          QStringLiteral("Columns %1 and %2 both give the field %3").arg(taken.value(name) + 1).arg(i + 1).arg(name));
    taken.insert(name, i);
    definition.AddField(tableId, column.Header, column.Type, column.Size);
    targets.push_back({i, name, column.Type});
  }
  return targets;
}

// Only master tables, whose ParentId is 0, accept appends. A column with an empty Target is left
// out, and any other Target must equal a field's SQL name. Each field can take one column only.
// The field's own type replaces the column's Type.
std::vector<TTarget> ExistingTargets(TDataDefinition& definition, const TCsvImport& import, int& tableId) {
  const TTableDef table = definition.FindTable(import.Table);
  if (table.ParentId != 0) throw EMvDataError(QStringLiteral("%1 is a linked table").arg(table.UserName));
  tableId = table.Id;
  const std::vector<TFieldDef> fields = definition.Fields(table.Id);
  std::vector<TTarget> targets;
  for (int i = 0; i < static_cast<int>(import.Columns.size()); ++i) {
    const QString& target = import.Columns[static_cast<size_t>(i)].Target;
    if (target.isEmpty()) continue;
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const TFieldDef& f) { return f.Name == target; });
    if (field == fields.end()) throw EMvDataError(QStringLiteral("%1 has no field %2").arg(table.UserName, target));
    for (const TTarget& earlier : targets)
      if (earlier.Field == target) throw EMvDataError(QStringLiteral("Two columns go to the field %1").arg(target));
    targets.push_back({i, field->Name, field->Type});
  }
  return targets;
}

// There is one placeholder per target, in target order, so binding index i + 1 fills target i; two
// targets give VALUES (?,?).
QString InsertStatement(const QString& table, const std::vector<TTarget>& targets) {
  QStringList names;
  QStringList marks;
  for (const TTarget& target : targets) {
    names << QuoteName(target.Field);
    marks << QStringLiteral("?");
  }
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(QuoteName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}
}  // namespace

TCsvFormat DetectCsvFileFormat(const QString& path) {
  QFile file(path);
  OpenFile(file);
  return DetectCsvFormat(file.read(kHeadBytes));
}

TCsvInspection InspectCsv(const QString& path, int previewRows) {
  TCsvInspection inspection;
  // The format is detected through its own open, so the file is opened again here to read it from
  // the start.
  inspection.Format = DetectCsvFileFormat(path);
  QFile file(path);
  OpenFile(file);
  TCsvReader reader(file, inspection.Format);
  QStringList fields;
  ReadHeader(reader, fields);
  for (const QString& header : fields) {
    TCsvColumn column;
    column.Header = header;
    inspection.Columns.push_back(column);
  }
  std::vector<TCsvTypeGuess> guesses(inspection.Columns.size());
  while (reader.Next(fields)) {
    CheckWidth(reader, fields, static_cast<qsizetype>(guesses.size()));
    // Rows counts every data row. Because the comparison uses the count before incrementing,
    // previewRows 20 keeps rows 0 through 19.
    if (inspection.Rows++ < previewRows) inspection.Preview.push_back(fields);
    for (size_t i = 0; i < guesses.size(); ++i) guesses[i].Add(fields[static_cast<qsizetype>(i)]);
  }
  for (size_t i = 0; i < guesses.size(); ++i) {
    // Types and sizes are set only after the last row has been seen by every guess.
    inspection.Columns[i].Type = guesses[i].TypeCode();
    inspection.Columns[i].Size = guesses[i].Size();
  }
  return inspection;
}

void MapColumns(std::vector<TCsvColumn>& columns, const std::vector<TFieldDef>& fields) {
  for (TCsvColumn& column : columns) {
    column.Target.clear();
    const QString sqlName = SqlName(column.Header);
    const QString userName = UserName(column.Header.trimmed());
    // Target is cleared first so an old mapping never survives. When several fields match, the
    // last one in the list wins.
    for (const TFieldDef& field : fields)
      if (field.Name == sqlName || field.UserName == userName) column.Target = field.Name;
  }
}

TCsvImportResult ImportCsv(TMVSqliteDatabase& database, const TCsvImport& import) {
  QFile file(import.File);
  OpenFile(file);
  // Progress is measured in bytes read against this file size.
  const qint64 total = file.size();
  TCsvReader reader(file, import.Format);
  QStringList fields;
  ReadHeader(reader, fields);
  // The columns, possibly from an earlier inspection, must match the header's width, because
  // targets index rows by column position.
  if (fields.size() != static_cast<qsizetype>(import.Columns.size()))
    throw EMvDataError(
        QStringLiteral("The first row has %1 columns, not %2").arg(fields.size()).arg(import.Columns.size()));

  // Table creation, field creation and every insert happen inside this transaction, and it is
  // committed only after the last row.
  TMVSqliteTransaction transaction(database);
  TDataDefinition definition(database);
  TCsvImportResult result;
  const std::vector<TTarget> targets = import.Append ? ExistingTargets(definition, import, result.TableId)
                                                     : CreateTable(definition, import, result.TableId);
  // If every column is skipped or unmapped, no INSERT could be built.
  if (targets.empty()) throw EMvDataError(QStringLiteral("No column goes into the table"));
  TMVValue value;
  // The name is read back by id, so a new table uses the name AddTable stored.
  TMVSqliteStatement insert(database.Handle(), InsertStatement(definition.Table(result.TableId).Name, targets));
  while (reader.Next(fields)) {
    CheckWidth(reader, fields, static_cast<qsizetype>(import.Columns.size()));
    for (size_t i = 0; i < targets.size(); ++i) {
      const TTarget& target = targets[i];
      // target.Column is within the row because CheckWidth has just confirmed its width.
      const QString& text = fields[target.Column];
      // The value is converted to the target's type, with Locale used for date-times. A failure
      // names the line, the 1-based column, the text and the field.
      if (!CsvValue(text, target.Type, import.Locale, value))
        throw EMvDataError(QStringLiteral("Line %1, column %2: \"%3\" is no value for the field %4")
                               .arg(reader.Line())
                               .arg(target.Column + 1)
                               .arg(text, target.Field));
      insert.Bind(static_cast<int>(i) + 1, value);
    }
    try {
      insert.Step();
    } catch (const EMvDataError& e) {
      // Database errors from the insert are rethrown with the line that caused them.
      throw EMvDataError(QStringLiteral("Line %1: %2").arg(reader.Line()).arg(e.Message()));
    }
    // Reset lets the same prepared statement take the next row.
    insert.Reset();
    // Every 2000 rows the byte position is reported, and an answer of false cancels before Commit.
    if (++result.Rows % kProgressRows == 0 && import.Progress && !import.Progress(reader.Position(), total))
      throw EMvDataError(QStringLiteral("Import cancelled"));
  }
  transaction.Commit();
  // A final total-of-total report follows the commit, and its answer is ignored.
  if (import.Progress) import.Progress(total, total);
  return result;
}
