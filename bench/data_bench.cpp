// Walking a table the way a print run does: every record, five fields each.
// Memory is measured by data_walk under /usr/bin/time -v.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <memory>

#include "data/sqlite_database.h"
#include "data/sqlite_table.h"
#include "walk_table.h"

namespace {
// One database file per table size, built once for all iterations.
TMVSqliteDatabase& Database(int rows) {
  static QTemporaryDir dir;
  static std::map<int, std::unique_ptr<TMVSqliteDatabase>> databases;
  auto& db = databases[rows];
  if (!db) {
    db = std::make_unique<TMVSqliteDatabase>();
    db->Open(dir.filePath(QStringLiteral("walk%1.db").arg(rows)), true);
    CreateWalkTable(*db, rows);
  }
  return *db;
}

void BM_WalkFiveFields(benchmark::State& state) {
  TMVSqliteTable table(Database(static_cast<int>(state.range(0))), QStringLiteral("WALK"));
  table.Open();
  double checksum = 0;
  int64_t records = 0;
  for (auto _ : state) records += WalkFiveFields(table, checksum);
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(records);
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WalkFiveFields)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FilteredCount(benchmark::State& state) {
  TMVSqliteTable table(Database(static_cast<int>(state.range(0))), QStringLiteral("WALK"));
  table.Open();
  table.SetFilter(QStringLiteral("QTY < 100 AND PRICE >= 5"));
  for (auto _ : state) {
    table.SetFiltered(true);
    benchmark::DoNotOptimize(table.RecordCount());
    table.SetFiltered(false);
  }
}
BENCHMARK(BM_FilteredCount)->Arg(100000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
