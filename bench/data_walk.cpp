// Walks a table of products reading five fields per record, for measuring
// peak memory with /usr/bin/time -v:
//   data_walk create FILE ROWS    makes the table
//   data_walk walk FILE           walks it and prints records per second

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/sqlite_database.h"
#include "data/sqlite_table.h"
#include "model/binding/data_error.h"
#include "walk_table.h"

int main(int argc, char** argv) {
  const bool create = argc == 4 && std::strcmp(argv[1], "create") == 0;
  const bool walk = argc == 3 && std::strcmp(argv[1], "walk") == 0;
  if (!create && !walk) {
    std::fprintf(stderr, "usage: data_walk create FILE ROWS | data_walk walk FILE\n");
    return 2;
  }
  try {
    TMVSqliteDatabase db;
    db.Open(QString::fromLocal8Bit(argv[2]), create);
    if (create) {
      CreateWalkTable(db, std::atoi(argv[3]));
      return 0;
    }
    TMVSqliteTable table(db, QStringLiteral("WALK"));
    table.Open();
    QElapsedTimer timer;
    timer.start();
    double checksum = 0;
    const int records = WalkFiveFields(table, checksum);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf("%d records in %.3f s: %.0f records/s (checksum %.1f)\n", records, seconds, records / seconds,
                checksum);
  } catch (const EMvDataError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
