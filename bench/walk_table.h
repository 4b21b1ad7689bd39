#pragma once

// A table of products for measuring record walks: CODE, NAME, QTY, PRICE
// and PACKED (a date-time), one row per product.

#include <QString>

class TMVRecordCursor;
class TMVSqliteDatabase;

void CreateWalkTable(TMVSqliteDatabase& db, int rows);
// Walks every record reading the five fields; returns the record count.
int WalkFiveFields(TMVRecordCursor& cursor, double& checksum);
