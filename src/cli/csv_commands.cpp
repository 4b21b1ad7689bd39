// import-csv and export-csv: spreadsheet files into and out of the
// catalogue's tables.

#include <unistd.h>

#include <QLocale>
#include <cstdio>

#include "cli_commands.h"
#include "cli_session.h"
#include "data/csv_export.h"
#include "data/csv_import.h"
#include "data/dm.h"
#include "output_guard.h"
#include "platform/atomic_file.h"

namespace {
// Percent done on stderr, when a person is watching it.
TCsvProgress TerminalPercent(const char* what) {
  // Without a terminal on stderr there is no progress output, so logs and pipes never get the
  // carriage returns.
  if (!isatty(fileno(stderr))) return nullptr;
  return [what](qint64 done, qint64 total) {
    // "\r" rewrites the same line each time; 250 of 1000 shows " 25%", and a total of 0 shows
    // 100%.
    std::fprintf(stderr, "\r%s %3d%%", what, total > 0 ? static_cast<int>(done * 100 / total) : 100);
    // The line is ended only once done reaches total.
    if (done >= total) std::fprintf(stderr, "\n");
    return true;
  };
}
}  // namespace

int RunImportCsv(const TCliArguments& args) {
  TCliSession session(args.Job);
  TDM& data = session.Data();
  const TCsvInspection inspection = InspectCsv(args.CsvFile, 0);
  TCsvImport import;
  import.File = args.CsvFile;
  import.Format = inspection.Format;
  import.Columns = inspection.Columns;
  import.Table = args.Table;
  import.Append = args.Append;
  import.Locale = QLocale::system();
  import.Progress = TerminalPercent("importing");
  // When appending, the file's columns are matched to the fields the existing table already has.
  if (args.Append) {
    TDataDefinition definition(data.ZConnect());
    MapColumns(import.Columns, definition.Fields(definition.FindTable(args.Table).Id));
  }
  const TCsvImportResult result = ImportCsv(data.ZConnect(), import);
  std::printf("%lld rows imported into %s\n", static_cast<long long>(result.Rows),
              qPrintable(TDataDefinition(data.ZConnect()).Table(result.TableId).Name));
  return 0;
}

int RunExportCsv(const TCliArguments& args) {
  TCliSession session(args.Job);
  TDM& data = session.Data();
  // The files the session reads are passed along, so the output path can be checked against them
  // before anything is written.
  CheckOutputFile(args.Output, session.Inputs());
  TCsvExport exportTo;
  exportTo.File = args.Output;
  exportTo.Table = args.Table;
  exportTo.Progress = TerminalPercent("exporting");
  if (!args.Job.Filter.isEmpty()) {
    const TTableDef table = TDataDefinition(data.ZConnect()).FindTable(args.Table);
    // The filter is looked up by name for the table being exported; an id below 1 means there is
    // none.
    const int id = data.GetFilterID(args.Job.Filter, table.Id);
    if (id < 1)
      throw std::runtime_error(
          QStringLiteral("No filter %1 for table %2").arg(args.Job.Filter, table.Name).toStdString());
    exportTo.Filter = data.GetTxtFilter(id);
  }
  const qint64 records = ExportCsv(data.ZConnect(), exportTo);
  // With -o -, the CSV itself goes to standard output, so the summary line is left out to keep it
  // out of the data.
  if (!TMVAtomicFile::IsStandardOutput(args.Output))
    std::printf("%lld records exported to %s\n", static_cast<long long>(records), qPrintable(args.Output));
  return 0;
}
