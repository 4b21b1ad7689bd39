#pragma once

// Writing the records of a user table, all or those a filter lets
// through, to a spreadsheet text file in UTF-8: a first row with the
// fields' user names, then one row per record. Records are read page by
// page and the file replaces its old copy only once complete.

#include <QString>

#include "data/csv_import.h"

struct TCsvExport {
  QString File;    // "-" for standard output
  QString Table;   // SQL or user name of a master or linked table
  QString Filter;  // a filter expression, empty for every record
  char Delimiter = ',';
  TCsvProgress Progress;  // records written and the record count
};

// Returns the number of records written; raises EMvDataError (the file
// then as it was).
qint64 ExportCsv(TMVSqliteDatabase& database, const TCsvExport& exportTo);
