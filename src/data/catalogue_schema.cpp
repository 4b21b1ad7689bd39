/*
 * Creates the catalogue schema and its default fonts in one transaction. CreateCatalogueDatabase
 * builds the catalogue in a sibling file ending in ".new" and renames it to the requested path
 * only after creation succeeds. QFile::rename does not replace an existing file, so an existing
 * target makes the call fail and leaves that file as it was.
 */
#include "data/catalogue_schema.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "data/sqlite_database.h"
#include "model/binding/data_error.h"

namespace {
// The catalogue tables: user tables, their fields, saved filters with their
// conditions, and the offered fonts. Keys are assigned by the database.
constexpr std::array CatalogueTables{
    "CREATE TABLE DEF_TABLES (ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT, ID_PARENT INTEGER NOT NULL DEFAULT 0, "
    "NAME VARCHAR(80) NOT NULL, USR_NAME VARCHAR(80))",
    "CREATE TABLE DEF_FIELDS (ID_FIELD INTEGER PRIMARY KEY AUTOINCREMENT, ID_TABLE INTEGER NOT NULL, "
    "NAME VARCHAR(80) NOT NULL, USR_NAME VARCHAR(80), TYPE INTEGER NOT NULL DEFAULT 0, DECIM INTEGER DEFAULT 0)",
    "CREATE TABLE DEF_FILTROS_CAB (ID_FILTRO INTEGER PRIMARY KEY AUTOINCREMENT, ID_TABLE INTEGER NOT NULL, "
    "NOMBRE VARCHAR(80), CREADA VARCHAR(30))",
    "CREATE TABLE DEF_FILTROS_LIN (ID_LINFILTRO INTEGER PRIMARY KEY AUTOINCREMENT, ID_FILTRO INTEGER NOT NULL, "
    "ID_FIELD INTEGER NOT NULL, ORDEN INTEGER DEFAULT 0, TIPO INTEGER DEFAULT 0, OPERADOR INTEGER DEFAULT 0, "
    "VALOR VARCHAR(100))",
    "CREATE TABLE DEF_FONTS (ID_FONT INTEGER PRIMARY KEY AUTOINCREMENT, NAME VARCHAR(80) NOT NULL)",
};

// Fonts offered on a new installation: the three classic faces (served by
// their metric-compatible Liberation fonts) and the DejaVu family.
constexpr std::array DefaultFonts{"Arial",       "Courier New",      "Times New Roman",
                                  "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
}  // namespace

void CreateCatalogue(TMVSqliteDatabase& database) {
  // All tables and fonts go in one transaction. On an EMvDataError it is rolled back and the error
  // is rethrown, so the caller never sees a half-built catalogue committed.
  database.Exec(QStringLiteral("BEGIN TRANSACTION"));
  try {
    for (const char* sql : CatalogueTables) database.Exec(QString::fromLatin1(sql));
    for (const char* font : DefaultFonts)
      database.Exec(QStringLiteral("INSERT INTO DEF_FONTS (NAME) VALUES (?)"), {QString::fromLatin1(font)});
    database.Exec(QStringLiteral("COMMIT"));
  } catch (const EMvDataError&) {
    database.Exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

QString CreateCatalogueDatabase(const QString& path) {
  const QString building = path + QStringLiteral(".new");
  // A leftover ".new" file from an earlier failed attempt is removed first.
  QFile::remove(building);
  try {
    TMVSqliteDatabase database;
    database.Open(building, true);
    CreateCatalogue(database);
  } catch (const EMvDataError& e) {
    // On failure the partial file is removed and the message is returned instead of thrown.
    QFile::remove(building);
    return e.Message();
  }
  // Only a complete database is renamed into place. If the rename fails, the built file is
  // discarded.
  if (!QFile::rename(building, path)) {
    QFile::remove(building);
    return QStringLiteral("Cannot create %1").arg(QFileInfo(path).absoluteFilePath());
  }
  return {};
}
