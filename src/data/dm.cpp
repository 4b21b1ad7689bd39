/*
 * Implements the data module around one SQLite connection, FConnect, and the table cursors in
 * FTables that are built on it. Catalogue lookups run parameterised queries and turn any failure
 * into a shown message and 0, while filter building lets its errors reach the caller. Cursors can
 * only open once the connection is open, so ActivaParaDatos connects first, and the destructor
 * drops every cursor before the connection closes.
 */
#include "data/dm.h"

#include <QDir>
#include <QFileInfo>

#include "data/catalogue_schema.h"
#include "data/filter_text.h"
#include "model/binding/data_error.h"
#include "model/binding/field_value.h"
#include "model/front_end.h"

TDM::TDM(QString dataDir, TMVFrontEnd* frontEnd) : FDataDir(std::move(dataDir)), FFrontEnd(frontEnd) {}

// The cursors are built on FConnect, so they are all destroyed before the connection is closed.
TDM::~TDM() {
  FTables.clear();
  DataModuleDestroy();
}

QString TDM::DatabaseFile() const { return QDir(FDataDir).filePath(QStringLiteral("marvik_data.db")); }

void TDM::Show(const QString& text) {
  if (FFrontEnd) FFrontEnd->ShowError(text);
}

bool TDM::ConectaDatosSqlite() {
  const QString file = DatabaseFile();
  // CreateCatalogueDatabase answers empty text on success; any other text means the new file could
  // not be made, and no open is tried.
  if (!QFileInfo::exists(file) && !CreateCatalogueDatabase(file).isEmpty()) return false;
  try {
    FConnect.Open(file);
    return true;
  } catch (const EMvDataError&) {
    // Closing after a failed open leaves IsOpen false, so a later ActivaParaDatos or CargaDatos
    // tries to connect again.
    FConnect.Close();
    return false;
  }
}

void TDM::ParaConexion() { FConnect.Close(); }

bool TDM::CompactaDatos() {
  try {
    FConnect.Exec(QStringLiteral("VACUUM"));
    return true;
  } catch (const EMvDataError& e) {
    Show(e.Message());
    return false;
  }
}

int TDM::LookupKey(const QString& sql, const std::vector<TMVValue>& params) {
  try {
    const TMVValue key = FConnect.QueryValue(sql, params);
    // Any answer that is not a 64-bit integer, such as a NULL key, gives 0, the same as a failed
    // statement.
    const qint64* id = std::get_if<qint64>(&key);
    return id ? static_cast<int>(*id) : 0;
  } catch (const EMvDataError& e) {
    Show(e.Message());
    return 0;
  }
}

int TDM::GetTableID(const QString& TableName) {
  return LookupKey(QStringLiteral("SELECT ID_TABLE FROM DEF_TABLES WHERE NAME = ?"), {TableName});
}

void TDM::GetDetailId(int MasterId, int& DetailId, QString& DetailName) {
  DetailId = 0;
  DetailName.clear();
  try {
    TMVSqliteStatement query(FConnect.Handle(),
                             QStringLiteral("SELECT ID_TABLE,NAME FROM DEF_TABLES WHERE ID_PARENT = ?"));
    query.Bind(1, qint64{MasterId});
    // With no linked table the outputs stay 0 and empty; with several, only the first row the
    // statement returns is taken.
    if (!query.Step()) return;
    DetailId = static_cast<int>(query.Integer(0));
    DetailName = query.Text(1);
  } catch (const EMvDataError& e) {
    DetailId = 0;
    Show(e.Message());
  }
}

int TDM::GetFieldID(const QString& FieldName, int Id_table) {
  return LookupKey(QStringLiteral("SELECT ID_FIELD FROM DEF_FIELDS WHERE NAME = ? AND ID_TABLE = ?"),
                   {FieldName, qint64{Id_table}});
}

int TDM::GetFilterID(const QString& FilterName, int Id_table) {
  return LookupKey(QStringLiteral("SELECT ID_FILTRO FROM DEF_FILTROS_CAB WHERE NOMBRE = ? AND ID_TABLE = ?"),
                   {FilterName, qint64{Id_table}});
}

TMVSqliteTable* TDM::GetTableById(int Id) const {
  for (const TTable& table : FTables)
    if (table.Cursor->Tag() == Id) return table.Cursor.get();
  return nullptr;
}

const TDM::TTable* TDM::FindEntry(const QString& TableName) const {
  for (const TTable& table : FTables)
    if (table.Cursor->Name() == TableName) return &table;
  return nullptr;
}

TMVSqliteTable* TDM::FindTable(const QString& TableName) const {
  const TTable* table = FindEntry(TableName);
  return table ? table->Cursor.get() : nullptr;
}

TMVRecordCursor* TDM::FindCursor(const QString& name) const {
  // DatasetBaseName removes the module qualifier, so "DM.Clients" and "clients" both find a cursor
  // named "CLIENTS".
  const QString base = DatasetBaseName(name);
  for (const TTable& table : FTables)
    if (table.Cursor->Name().compare(base, Qt::CaseInsensitive) == 0) return table.Cursor.get();
  return nullptr;
}

void TDM::OpenTable(const TTable& table) {
  try {
    table.Cursor->Open();
  } catch (const EMvDataError&) {
    // A cursor that fails to open is closed and named to the user by its user name; nothing is
    // raised, so the remaining tables still open.
    table.Cursor->Close();
    Show(FTexts.ErrorOpenTable + QLatin1Char(' ') + table.UserName);
  }
}

void TDM::ActivaParaTablaSqlite(const QString& TableName, bool Active) {
  const TTable* table = FindEntry(TableName);
  if (!table) return;
  if (Active)
    OpenTable(*table);
  else
    table->Cursor->Close();
}

void TDM::ActivaParaDatos(bool Active) {
  // Also when deactivating: reloading the catalogue starts here after the
  // connection was closed for data definition.
  if (!FConnect.IsOpen() && !ConectaDatosSqlite()) return;
  for (const TTable& table : FTables) {
    if (Active)
      OpenTable(table);
    else
      table.Cursor->Close();
  }
}

void TDM::RemoveTableSqlite(const QString& TableName) {
  std::erase_if(FTables, [&](const TTable& table) { return table.Cursor->Name() == TableName; });
}

QString TDM::GetTxtFilter(int Id_Filter) {
  // Every condition, also one whose field was deleted since: dropping it
  // would select more records than the filter means.
  TMVSqliteStatement query(
      FConnect.Handle(),
      QStringLiteral("SELECT DEF_FILTROS_LIN.TIPO,DEF_FILTROS_LIN.OPERADOR,DEF_FILTROS_LIN.VALOR,DEF_FIELDS.NAME,"
                     "DEF_FIELDS.TYPE FROM DEF_FILTROS_LIN LEFT JOIN DEF_FIELDS ON DEF_FILTROS_LIN.ID_FIELD = "
                     "DEF_FIELDS.ID_FIELD WHERE DEF_FILTROS_LIN.ID_FILTRO = ? ORDER BY ID_LINFILTRO"));
  query.Bind(1, qint64{Id_Filter});
  std::vector<TFilterLine> lines;
  while (query.Step()) {
    // Column 3 is the field name from the LEFT JOIN, NULL when the condition's field is gone; the
    // filter's own name is then fetched for the message.
    if (query.IsNull(3)) {
      const TMVValue name = FConnect.QueryValue(
          QStringLiteral("SELECT NOMBRE FROM DEF_FILTROS_CAB WHERE ID_FILTRO = ?"), {qint64{Id_Filter}});
      throw EMvDataError(QStringLiteral("Filter %1 compares a field that no longer exists").arg(ValueAsString(name)));
    }
    lines.push_back({static_cast<int>(query.Integer(0)), static_cast<int>(query.Integer(1)), query.Text(2),
                     query.Text(3), static_cast<int>(query.Integer(4))});
  }
  // Lines stay in ID_LINFILTRO order, which matters because each line's Tipo decides how it joins
  // the next one.
  return BuildFilterText(lines, FLocale);
}

void TDM::ApplyFilter(TMVRecordCursor& master, int Id_Filter) {
  // Clearing first means a filter set by an earlier call never stays on when this one is absent or
  // fails.
  RemoveFilter(master);
  if (Id_Filter < 1) return;
  master.SetFilter(GetTxtFilter(Id_Filter));
  try {
    master.SetFiltered(true);
  } catch (const EMvDataError&) {
    // If switching filtering on fails, the expression set just before is cleared, as it already is
    // when GetTxtFilter raises.
    master.SetFilter(QString());
    throw;
  }
}

void TDM::RemoveFilter(TMVRecordCursor& master) {
  master.SetFiltered(false);
  master.SetFilter(QString());
}
