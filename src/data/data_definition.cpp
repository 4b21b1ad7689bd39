/*
 * Reads and changes the catalogue of user tables, their fields and saved filters in one SQLite
 * database. Reads prepare a TMVSqliteStatement, bind keys and map each row by column position; a
 * lookup by key throws EMvDataError when no row comes back. A change touching both a user table
 * and its catalogue rows checks its inputs first, then runs its statements in one
 * TMVSqliteTransaction committed only after the last of them. Typed names pass through SqlName and
 * QuoteName into SQL text; every value goes as a bound parameter.
 */
#include "data/data_definition.h"

#include <array>

#include "data/sql_names.h"
#include "data/sqlite_database.h"
#include "model/binding/data_error.h"
#include "model/binding/field_type.h"

namespace {
// The column type of each catalogue type code.
constexpr std::array<const char*, FieldTypeCodeCount> kSqlTypes{"VARCHAR", "INTEGER", "REAL", "TEXT",
                                                                "REAL",    "BLOB",    "REAL", "INTEGER"};

// Keys and codes come back from SQLite as 64-bit integers and are kept as int in the definition
// structs.
int ToInt(qint64 value) { return static_cast<int>(value); }

// The SQL name of what the user typed; an empty one would make a table or
// column nobody can address.
QString CheckedSqlName(const QString& typed) {
  // Checked before any statement runs, so AddTable and AddField write nothing when it throws.
  const QString name = SqlName(typed);
  if (name.isEmpty()) throw EMvDataError(QStringLiteral("\"%1\" gives no usable name").arg(typed));
  return name;
}

// Read by position in the order kTableColumns selects: key, parent key, SQL name, user name;
// FieldRow likewise follows kFieldColumns.
TTableDef TableRow(const TMVSqliteStatement& row) {
  return {ToInt(row.Integer(0)), ToInt(row.Integer(1)), row.Text(2), row.Text(3)};
}

TFieldDef FieldRow(const TMVSqliteStatement& row) {
  return {ToInt(row.Integer(0)), ToInt(row.Integer(1)), row.Text(2),
          row.Text(3),           ToInt(row.Integer(4)), ToInt(row.Integer(5))};
}

// Both stop before any WHERE or ORDER BY, which each caller appends.
const QString kTableColumns = QStringLiteral("SELECT ID_TABLE,ID_PARENT,NAME,USR_NAME FROM DEF_TABLES");
const QString kFieldColumns = QStringLiteral("SELECT ID_FIELD,ID_TABLE,NAME,USR_NAME,TYPE,DECIM FROM DEF_FIELDS");
}  // namespace

QString SqlTypeOf(int typeCode, int size) {
  // The range check comes before indexing kSqlTypes; TEXT alone carries its length, so size 50
  // gives VARCHAR(50), and size is ignored for every other type.
  if (typeCode < 0 || typeCode >= FieldTypeCodeCount)
    throw EMvDataError(QStringLiteral("Unknown field type %1").arg(typeCode));
  if (typeCode == tcText) return QStringLiteral("VARCHAR(%1)").arg(size);
  return QString::fromLatin1(kSqlTypes[static_cast<size_t>(typeCode)]);
}

bool TypeAllowedInLinkedTable(int typeCode) {
  return typeCode == tcText || typeCode == tcInteger || typeCode == tcDateTime || typeCode == tcDecimal ||
         typeCode == tcCurrency;
}

std::vector<TTableDef> TDataDefinition::Tables() {
  std::vector<TTableDef> tables;
  TMVSqliteStatement rows(FDb.Handle(), kTableColumns + QStringLiteral(" ORDER BY ID_TABLE"));
  while (rows.Step()) tables.push_back(TableRow(rows));
  return tables;
}

std::vector<TFieldDef> TDataDefinition::Fields(int tableId) {
  std::vector<TFieldDef> fields;
  TMVSqliteStatement rows(FDb.Handle(), kFieldColumns + QStringLiteral(" WHERE ID_TABLE = ? ORDER BY ID_FIELD"));
  rows.Bind(1, qint64{tableId});
  while (rows.Step()) fields.push_back(FieldRow(rows));
  return fields;
}

TTableDef TDataDefinition::Table(int tableId) {
  TMVSqliteStatement row(FDb.Handle(), kTableColumns + QStringLiteral(" WHERE ID_TABLE = ?"));
  row.Bind(1, qint64{tableId});
  if (!row.Step()) throw EMvDataError(QStringLiteral("No table %1 in the catalogue").arg(tableId));
  return TableRow(row);
}

TTableDef TDataDefinition::FindTable(const QString& name) {
  // There is no query by name: every table is read and both names compared, the first match in key
  // order winning.
  for (const TTableDef& table : Tables())
    if (table.Name.compare(name, Qt::CaseInsensitive) == 0 || table.UserName.compare(name, Qt::CaseInsensitive) == 0)
      return table;
  throw EMvDataError(QStringLiteral("No table %1").arg(name));
}

TFieldDef TDataDefinition::Field(int fieldId) {
  TMVSqliteStatement row(FDb.Handle(), kFieldColumns + QStringLiteral(" WHERE ID_FIELD = ?"));
  row.Bind(1, qint64{fieldId});
  if (!row.Step()) throw EMvDataError(QStringLiteral("No field %1 in the catalogue").arg(fieldId));
  return FieldRow(row);
}

int TDataDefinition::AddTable(const QString& typed, int parentId) {
  const QString name = CheckedSqlName(typed);
  // Checked before the transaction: Table throws for a missing parent, and a parent that is itself
  // linked or already has a linked table is refused, so linking stays one level deep with one
  // linked table per master.
  if (parentId > 0) {
    if (Table(parentId).ParentId != 0)
      throw EMvDataError(QStringLiteral("A linked table has no linked table of its own"));
    for (const TTableDef& table : Tables())
      if (table.ParentId == parentId) throw EMvDataError(QStringLiteral("The table has a linked table already"));
  }
  TMVSqliteTransaction transaction(FDb);
  FDb.Exec(QStringLiteral("CREATE TABLE %1(ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT%2)")
               .arg(QuoteName(name), parentId > 0 ? QStringLiteral(",ID_PARENT INTEGER") : QString()));
  FDb.Exec(QStringLiteral("INSERT INTO DEF_TABLES (ID_PARENT,NAME,USR_NAME) VALUES (?,?,?)"),
           {qint64{parentId}, name, UserName(typed)});
  // Read right after the catalogue INSERT, so it is the new DEF_TABLES key.
  const int id = ToInt(FDb.LastInsertRowId());
  transaction.Commit();
  return id;
}

int TDataDefinition::AddField(int tableId, const QString& typed, int typeCode, int size) {
  const QString name = CheckedSqlName(typed);
  const TTableDef table = Table(tableId);
  if (table.ParentId > 0 && !TypeAllowedInLinkedTable(typeCode))
    throw EMvDataError(QStringLiteral("A linked table has no field of type %1").arg(typeCode));
  if (typeCode == tcText && (size < 1 || size > kMaxTextSize))
    throw EMvDataError(QStringLiteral("A text field holds 1 to %1 characters, not %2").arg(kMaxTextSize).arg(size));
  // A TEXT field of 50 stores DECIM 50, a DECIMAL NUMBER its size, an INTEGER field 0.
  const int decim = typeCode == tcText || typeCode == tcDecimal ? size : 0;
  TMVSqliteTransaction transaction(FDb);
  // SqlTypeOf runs as an argument, so an unknown type code throws before the ALTER TABLE executes.
  FDb.Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
               .arg(QuoteName(table.Name), QuoteName(name), SqlTypeOf(typeCode, size)));
  FDb.Exec(QStringLiteral("INSERT INTO DEF_FIELDS (ID_TABLE,NAME,USR_NAME,TYPE,DECIM) VALUES (?,?,?,?,?)"),
           {qint64{tableId}, name, UserName(typed), qint64{typeCode}, qint64{decim}});
  const int id = ToInt(FDb.LastInsertRowId());
  transaction.Commit();
  return id;
}

void TDataDefinition::DeleteField(int fieldId) {
  // Both lookups throw for an unknown field before the transaction begins.
  const TFieldDef field = Field(fieldId);
  const TTableDef table = Table(field.TableId);
  TMVSqliteTransaction transaction(FDb);
  // SQLite rebuilds the table itself here, in place: rows, their keys and
  // the AUTOINCREMENT sequence stay, which copying through a backup table
  // and recreating it would reset.
  FDb.Exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QuoteName(table.Name), QuoteName(field.Name)));
  FDb.Exec(QStringLiteral("DELETE FROM DEF_FIELDS WHERE ID_FIELD = ?"), {qint64{fieldId}});
  transaction.Commit();
}

void TDataDefinition::DeleteTable(int tableId) {
  // The table itself first, then every table naming it as parent; a linked table has none, so it
  // goes alone.
  std::vector<TTableDef> doomed{Table(tableId)};
  for (const TTableDef& table : Tables())
    if (table.ParentId == tableId) doomed.push_back(table);
  TMVSqliteTransaction transaction(FDb);
  for (const TTableDef& table : doomed) {
    // A catalogue entry whose table is already gone is still removed.
    FDb.Exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QuoteName(table.Name)));
    FDb.Exec(QStringLiteral("DELETE FROM DEF_FIELDS WHERE ID_TABLE = ?"), {qint64{table.Id}});
    FDb.Exec(QStringLiteral("DELETE FROM DEF_TABLES WHERE ID_TABLE = ?"), {qint64{table.Id}});
  }
  transaction.Commit();
}

std::vector<TFilterDef> TDataDefinition::Filters(int tableId) {
  std::vector<TFilterDef> filters;
  TMVSqliteStatement rows(FDb.Handle(), QStringLiteral("SELECT ID_FILTRO,ID_TABLE,NOMBRE FROM DEF_FILTROS_CAB WHERE "
                                                       "? = 0 OR ID_TABLE = ? ORDER BY ID_FILTRO"));
  // tableId is bound twice: 0 makes the first test true on every row, any other key lets only that
  // table's filters through.
  rows.BindAll({qint64{tableId}, qint64{tableId}});
  while (rows.Step()) filters.push_back({ToInt(rows.Integer(0)), ToInt(rows.Integer(1)), rows.Text(2)});
  return filters;
}

int TDataDefinition::AddFilter(int tableId, const QString& name) {
  // Called only for its exception, so no filter is stored for a table the catalogue lacks.
  Table(tableId);
  FDb.Exec(QStringLiteral("INSERT INTO DEF_FILTROS_CAB (ID_TABLE,NOMBRE,CREADA) VALUES (?,?,'now')"),
           {qint64{tableId}, name});
  return ToInt(FDb.LastInsertRowId());
}

void TDataDefinition::DeleteFilter(int filterId) {
  TMVSqliteTransaction transaction(FDb);
  FDb.Exec(QStringLiteral("DELETE FROM DEF_FILTROS_CAB WHERE ID_FILTRO = ?"), {qint64{filterId}});
  FDb.Exec(QStringLiteral("DELETE FROM DEF_FILTROS_LIN WHERE ID_FILTRO = ?"), {qint64{filterId}});
  transaction.Commit();
}

std::vector<TFilterCondition> TDataDefinition::FilterConditions(int filterId) {
  std::vector<TFilterCondition> conditions;
  TMVSqliteStatement rows(FDb.Handle(), QStringLiteral("SELECT ID_LINFILTRO,ID_FIELD,ORDEN,TIPO,OPERADOR,VALOR FROM "
                                                       "DEF_FILTROS_LIN WHERE ID_FILTRO = ? ORDER BY ID_LINFILTRO"));
  rows.Bind(1, qint64{filterId});
  // Modified and Deleted stay false here, so an unedited list saved back writes nothing.
  while (rows.Step())
    conditions.push_back({ToInt(rows.Integer(0)), ToInt(rows.Integer(1)), ToInt(rows.Integer(2)),
                          ToInt(rows.Integer(3)), ToInt(rows.Integer(4)), rows.Text(5)});
  return conditions;
}

void TDataDefinition::SaveFilterConditions(int filterId, const std::vector<TFilterCondition>& conditions) {
  TMVSqliteTransaction transaction(FDb);
  // Each condition takes at most one branch, deletion first: a stored one both modified and
  // deleted is deleted, while a new one deleted before saving and an untouched stored one write
  // nothing. Keys of added conditions are not put back into the list; FilterConditions returns
  // them.
  for (const TFilterCondition& c : conditions) {
    if (c.Id > 0 && c.Deleted) {
      FDb.Exec(QStringLiteral("DELETE FROM DEF_FILTROS_LIN WHERE ID_LINFILTRO = ?"), {qint64{c.Id}});
    } else if (c.Id > 0 && c.Modified) {
      FDb.Exec(QStringLiteral("UPDATE DEF_FILTROS_LIN SET ID_FIELD = ?, ORDEN = ?, TIPO = ?, OPERADOR = ?, VALOR = ? "
                              "WHERE ID_LINFILTRO = ?"),
               {qint64{c.FieldId}, qint64{c.Orden}, qint64{c.Tipo}, qint64{c.Operador}, c.Valor, qint64{c.Id}});
    } else if (c.Id == 0 && !c.Deleted) {
      FDb.Exec(QStringLiteral("INSERT INTO DEF_FILTROS_LIN (ID_FILTRO,ID_FIELD,ORDEN,TIPO,OPERADOR,VALOR) VALUES "
                              "(?,?,?,?,?,?)"),
               {qint64{filterId}, qint64{c.FieldId}, qint64{c.Orden}, qint64{c.Tipo}, qint64{c.Operador}, c.Valor});
    }
  }
  transaction.Commit();
}
