#include "data/linked_delete.h"

#include "data/sqlite_database.h"
#include "model/binding/record_cursor.h"

void DeleteWithLinked(TMVSqliteDatabase& database, TMVRecordCursor& master, const QString& linkedTable) {
  // A record being appended has no stored key nor linked records yet.
  if (linkedTable.isEmpty() || master.State() == TMVCursorState::csInsert || master.IsEmpty()) {
    master.Delete();
    return;
  }
  const TMVValue key = master.FieldByName(QStringLiteral("ID_TABLE")).Value();
  TMVSqliteTransaction transaction(database);
  database.Exec(QStringLiteral("DELETE FROM %1 WHERE ID_PARENT = ?").arg(QuoteName(linkedTable)), {key});
  master.Delete();
  try {
    transaction.Commit();
  } catch (const EMvDataError&) {
    // The cursor already stepped past the record the rollback brings back.
    master.Refresh();
    throw;
  }
}
