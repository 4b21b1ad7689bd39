#pragma once

// Changes to the definitions of user tables: tables, linked tables, fields
// and saved filters, each applied to the user table and to the catalogue
// together or not at all. Names are made with the catalogue rules, quoted
// as identifiers; values are bound.

#include <QString>
#include <vector>

class TMVSqliteDatabase;

// One catalogued column of a user table.
struct TFieldDef {
  int Id = 0;  // DEF_FIELDS.ID_FIELD
  int TableId = 0;
  QString Name;      // SQL name
  QString UserName;  // USR_NAME
  int Type = 0;      // catalogue type code
  int Decim = 0;
};

// One user table of the catalogue.
struct TTableDef {
  int Id = 0;
  int ParentId = 0;  // 0 for a master table
  QString Name;
  QString UserName;
};

// One saved filter.
struct TFilterDef {
  int Id = 0;  // DEF_FILTROS_CAB.ID_FILTRO
  int TableId = 0;
  QString Name;
};

// One condition of a saved filter as the filter editor holds it.
struct TFilterCondition {
  int Id = 0;  // DEF_FILTROS_LIN.ID_LINFILTRO; 0 for a condition not stored yet
  int FieldId = 0;
  int Orden = 0;
  int Tipo = 0;      // joins the next condition: 0 AND, 1 OR
  int Operador = 0;  // 0 "=", 1 ">", 2 "<", 3 ">=", 4 "<=", 5 "<>"
  QString Valor;
  bool Modified = false;
  bool Deleted = false;
};

// Longest text a TEXT field holds, and the length a new one is offered.
constexpr int kMaxTextSize = 255;
constexpr int kDefaultTextSize = 50;

// The column type a field of the type code is created with.
QString SqlTypeOf(int typeCode, int size);
// Whether a linked table may have a field of this type.
bool TypeAllowedInLinkedTable(int typeCode);

class TDataDefinition {
 public:
  explicit TDataDefinition(TMVSqliteDatabase& database) : FDb(database) {}

  std::vector<TTableDef> Tables();
  std::vector<TFieldDef> Fields(int tableId);
  TTableDef Table(int tableId);
  // By SQL name or user name, ignoring case.
  TTableDef FindTable(const QString& name);
  TFieldDef Field(int fieldId);

  // Every operation below raises EMvDataError and then leaves the database
  // as it was.

  // A master table (parentId 0) or the one linked table of master
  // parentId. Returns the new catalogue key.
  int AddTable(const QString& typed, int parentId = 0);
  // size is the text length for TEXT and the DECIM of DECIMAL NUMBER.
  int AddField(int tableId, const QString& typed, int typeCode, int size = kDefaultTextSize);
  // The column goes; every record, its key (and ID_PARENT) and the other
  // values stay, and the key sequence goes on where it was.
  void DeleteField(int fieldId);
  // A master table takes its linked table with it.
  void DeleteTable(int tableId);

  // Of one table (every filter for tableId 0), in key order.
  std::vector<TFilterDef> Filters(int tableId = 0);
  int AddFilter(int tableId, const QString& name);
  // The filter with its conditions.
  void DeleteFilter(int filterId);
  // In key order.
  std::vector<TFilterCondition> FilterConditions(int filterId);
  // Writes the editor's working copy back: deleted stored conditions go,
  // modified ones are updated, new ones (Id 0) are added.
  void SaveFilterConditions(int filterId, const std::vector<TFilterCondition>& conditions);

 private:
  TMVSqliteDatabase& FDb;
};
