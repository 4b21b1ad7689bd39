#pragma once

// Importing a spreadsheet text file into a user table: a new table whose
// fields come from the first row, or an existing one with each column of
// the file going to a chosen field. The file is read as a stream and every
// row goes in through one prepared statement inside one transaction: a
// row that does not fit stops the import with its line number and leaves
// nothing of it behind.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "data/csv_reader.h"
#include "data/data_definition.h"

class TMVSqliteDatabase;

// One column of the file and where it goes.
struct TCsvColumn {
  QString Header;  // the text of the first row
  // New table: the field's type (guessed, then as the user chose) and text
  // length. Existing table: ignored, the field's own type applies.
  int Type = 0;
  int Size = kDefaultTextSize;
  // Existing table: the SQL name of the field the column goes to, empty
  // for a column left out. New table: a column with Skip set is left out.
  QString Target;
  bool Skip = false;
};

// What a file holds, read once from start to end.
struct TCsvInspection {
  TCsvFormat Format;
  std::vector<TCsvColumn> Columns;
  std::vector<QStringList> Preview;  // the first rows after the header
  qint64 Rows = 0;                   // rows after the header
};

// Raises EMvDataError for a file that cannot be read, is empty, or is not
// well formed (naming the line).
TCsvInspection InspectCsv(const QString& file, int previewRows = 20);
// Raises EMvDataError for a file that cannot be opened.
TCsvFormat DetectCsvFileFormat(const QString& file);
// Each column's Target: the field whose SQL name or user name its header
// gives, if any.
void MapColumns(std::vector<TCsvColumn>& columns, const std::vector<TFieldDef>& fields);

// Bytes read and the file's size; answering false cancels the import.
using TCsvProgress = std::function<bool(qint64 done, qint64 total)>;

struct TCsvImport {
  QString File;
  TCsvFormat Format;
  std::vector<TCsvColumn> Columns;
  // Append: the SQL or user name of an existing master table. Otherwise the
  // name typed for the new table.
  QString Table;
  bool Append = false;
  QLocale Locale = QLocale::system();  // date-times that are not in ISO form
  TCsvProgress Progress;
};

struct TCsvImportResult {
  int TableId = 0;
  qint64 Rows = 0;
};

// Raises EMvDataError, the database then as it was.
TCsvImportResult ImportCsv(TMVSqliteDatabase& database, const TCsvImport& import);
