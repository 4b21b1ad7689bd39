// Importing a spreadsheet file of 100 000 rows and 8 columns into a new
// table, the way the import dialog and marvik-cli import-csv do. Peak
// memory is measured on marvik-cli import-csv under /usr/bin/time -v.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/catalogue_schema.h"
#include "data/csv_import.h"
#include "data/sqlite_database.h"
#include "model/binding/field_type.h"

namespace {
// Code, name, quantity, price, date, flag, a quoted note and a category.
QString MakeFile(const QTemporaryDir& dir, int rows) {
  const QString path = dir.filePath(QStringLiteral("rows%1.csv").arg(rows));
  if (QFile::exists(path)) return path;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write("Code;Name;Qty;Price;Packed on;Organic;Note;Category\n");
  for (int i = 1; i <= rows; ++i)
    file.write(
        QStringLiteral("84%1;Product number %2;%3;%4,%5;2024-%6-%7 10:30:00;%8;\"Keep dry; \"\"fragile\"\"\";C%9\n")
            .arg(i, 11, 10, QLatin1Char('0'))
            .arg(i)
            .arg(i % 500)
            .arg(i % 100)
            .arg(i % 100, 2, 10, QLatin1Char('0'))
            .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
            .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
            .arg(i % 2 ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(i % 40)
            .toUtf8());
  return path;
}

void BM_ImportCsv(benchmark::State& state) {
  static QTemporaryDir dir;
  const int rows = static_cast<int>(state.range(0));
  const QString csv = MakeFile(dir, rows);
  TCsvImport import;
  import.File = csv;
  import.Format = DetectCsvFileFormat(csv);
  const int types[] = {tcText, tcText, tcInteger, tcDecimal, tcDateTime, tcYesNo, tcText, tcText};
  for (const int type : types) {
    TCsvColumn column;
    column.Header = QStringLiteral("C%1").arg(import.Columns.size());
    column.Type = type;
    import.Columns.push_back(column);
  }
  import.Table = QStringLiteral("Items");
  int64_t imported = 0;
  // Every run imports into a database of its own, repetitions included.
  static int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TMVSqliteDatabase db;
    db.Open(dir.filePath(QStringLiteral("import%1.db").arg(run++)), true);
    CreateCatalogue(db);
    state.ResumeTiming();
    imported += ImportCsv(db, import).Rows;
  }
  state.SetItemsProcessed(imported);
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(imported), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ImportCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InspectCsv(benchmark::State& state) {
  static QTemporaryDir dir;
  const QString csv = MakeFile(dir, static_cast<int>(state.range(0)));
  int64_t rows = 0;
  for (auto _ : state) rows += InspectCsv(csv).Rows;
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InspectCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
