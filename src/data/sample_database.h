#pragma once

// The sample database that tests and demonstration labels use: a fresh
// catalogue, the tables, catalogue rows, records and saved filters of an
// SQL script, and a small generated picture in every image field.

#include <QString>

// Builds the database at dbPath, replacing any file there once the new one
// is complete. Returns the reason it failed, empty on success.
QString BuildSampleDatabase(const QString& scriptPath, const QString& dbPath);
