#pragma once

// Deleting a master record together with the linked records that belong
// to it, so no linked record is left pointing at a key that is gone.

#include <QString>

class TMVSqliteDatabase;
class TMVRecordCursor;

// Deletes the current record of master and every record of linkedTable
// whose ID_PARENT is its ID_TABLE, in one transaction. Without a linked
// table (empty name) only the master record goes. Raises EMvDataError
// with nothing deleted.
void DeleteWithLinked(TMVSqliteDatabase& database, TMVRecordCursor& master, const QString& linkedTable);
