#pragma once

// The application's data module: the one connection to "marvik_data.db",
// the catalogue lookups, one read-only cursor per user table, and the
// saved filters.

#include <QLocale>
#include <QString>
#include <memory>
#include <vector>

#include "data/sqlite_database.h"
#include "data/sqlite_table.h"
#include "model/binding/cursor_source.h"
#include "model/binding/dataset_items.h"

class TMVFrontEnd;

// One master table of the list GetTableNames fills.
struct TTableID {
  int ID = 0;         // DEF_TABLES.ID_TABLE of the master table
  int ID_Detail = 0;  // of its linked table, 0 if none
  QString Name;       // SQL names
  QString NameDetail;
  QString UserDetail;  // USR_NAME of the linked table
};

struct TTableNameItem {
  QString UsrName;  // the text the list shows
  TTableID Table;
};

// One listed filter.
struct TFiltroID {
  int ID = 0;  // DEF_FILTROS_CAB.ID_FILTRO
};

// Application-wide texts the data module shows; the main window fills them
// from the language file.
struct TDMTexts {
  QString ErrorOpenTable = QStringLiteral("ERROR OPENNING TABLE");
};

class TDM : public TMVCursorSource {
 public:
  // frontEnd shows the errors of database statements (may be nullptr).
  explicit TDM(QString dataDir = QString(), TMVFrontEnd* frontEnd = nullptr);
  ~TDM() override;
  TDM(const TDM&) = delete;
  TDM& operator=(const TDM&) = delete;

  void SetDataDir(const QString& dataDir) { FDataDir = dataDir; }
  // The data folder followed by "marvik_data.db".
  QString DatabaseFile() const;
  void SetFrontEnd(TMVFrontEnd* frontEnd) { FFrontEnd = frontEnd; }
  TDMTexts& Texts() { return FTexts; }
  // The locale date-time filter values are read with (the system's by default).
  void SetLocale(const QLocale& locale) { FLocale = locale; }
  const QLocale& Locale() const { return FLocale; }
  TMVSqliteDatabase& ZConnect() { return FConnect; }

  // Opens the database, first creating it with an empty catalogue when the
  // data folder has none. False (and closed) on any failure.
  bool ConectaDatosSqlite();
  void ParaConexion();
  void DataModuleDestroy() { ParaConexion(); }
  // "VACUUM"; a failure shows the database's own message.
  bool CompactaDatos();

  // Lookups answer 0 or empty text when nothing is found; none raises, a
  // failed statement is shown and answers the same.
  int GetTableID(const QString& TableName);
  void GetDetailId(int MasterId, int& DetailId, QString& DetailName);
  int GetFieldID(const QString& FieldName, int Id_table);
  int GetFilterID(const QString& FilterName, int Id_table);
  // The master tables ordered by user name, each with its linked table.
  void GetTableNames(std::vector<TTableNameItem>& Items);

  int TableCount() const { return static_cast<int>(FTables.size()); }
  TMVSqliteTable& Tables(int index) const { return *FTables.at(static_cast<size_t>(index)).Cursor; }
  TMVSqliteTable* GetTableById(int Id) const;
  // Case-sensitive, as the catalogue writes the names.
  TMVSqliteTable* FindTable(const QString& TableName) const;
  // For labels: any case, plain or qualified with the module name "DM".
  TMVRecordCursor* FindCursor(const QString& name) const override;
  void ActivaParaTablaSqlite(const QString& TableName, bool Active);
  // Connects first when the connection is closed, whatever Active is.
  void ActivaParaDatos(bool Active);
  void RemoveTableSqlite(const QString& TableName);
  // Rebuilds the table cursors and the document's data sets from the
  // catalogue, reconnecting when the connection was closed.
  void CargaDatos(TMVDatasets& Datasets);

  // The filter expression of a saved filter; raises EMvDataError for a
  // condition whose value is not valid for its field.
  QString GetTxtFilter(int Id_Filter);
  // Sets the saved filter (none below 1) on a master cursor before printing
  // or preview. On failure the cursor is left unfiltered and the error
  // propagates, so nothing prints as if filtered.
  void ApplyFilter(TMVRecordCursor& master, int Id_Filter);
  // Switches filtering off and clears the expression.
  static void RemoveFilter(TMVRecordCursor& master);

 private:
  struct TTable {
    std::unique_ptr<TMVSqliteTable> Cursor;
    QString UserName;  // for messages
  };

  int LookupKey(const QString& sql, const std::vector<TMVValue>& params);
  TMVSqliteTable& NewTable(const QString& name, const QString& userName, int id);
  const TTable* FindEntry(const QString& TableName) const;
  void OpenTable(const TTable& table);
  void Show(const QString& text);

  QString FDataDir;
  TMVFrontEnd* FFrontEnd;
  TDMTexts FTexts;
  QLocale FLocale = QLocale::system();
  TMVSqliteDatabase FConnect;  // declared first: the cursors go before it
  std::vector<TTable> FTables;
};
