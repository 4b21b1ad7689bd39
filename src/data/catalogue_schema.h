#pragma once

// The catalogue a fresh database starts with: the five DEF_ tables and the
// fonts the main window offers.

#include <QString>

class TMVSqliteDatabase;

void CreateCatalogue(TMVSqliteDatabase& database);
// Makes a new database file holding the catalogue. The file appears under
// its name only once it is complete. Returns the reason it failed, empty
// on success.
QString CreateCatalogueDatabase(const QString& path);
