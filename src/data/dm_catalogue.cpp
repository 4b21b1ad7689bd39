// Loading the catalogue: the table cursors and the document's data sets.

#include "data/dm.h"
#include "model/binding/data_error.h"
#include "model/binding/field_type.h"

namespace {
// Fields of master tables (ID_PARENT = 0) or of linked tables (> 0), in
// catalogue order. A table without fields yields no row.
QString FieldsQuery(bool linked) {
  // The %1 becomes '>' for linked tables or '=' for masters; ordering by ID_TABLE keeps each
  // table's rows together, which the loading loops rely on.
  return QStringLiteral(
             "SELECT DEF_FIELDS.ID_TABLE,DEF_FIELDS.NAME,DEF_FIELDS.USR_NAME,DEF_FIELDS.TYPE,DEF_FIELDS.DECIM,"
             "DEF_TABLES.NAME,DEF_TABLES.USR_NAME,DEF_TABLES.ID_PARENT FROM DEF_FIELDS INNER JOIN DEF_TABLES ON "
             "DEF_TABLES.ID_TABLE = DEF_FIELDS.ID_TABLE WHERE DEF_TABLES.ID_PARENT %1 0 "
             "ORDER BY DEF_FIELDS.ID_TABLE,DEF_FIELDS.ID_FIELD")
      .arg(linked ? QLatin1Char('>') : QLatin1Char('='));
}

// Reads columns 1 to 3 of a FieldsQuery row: SQL name, user name and type code; only date-time
// fields are marked to show floats as dates.
void AddField(TMVFields& fields, const TMVSqliteStatement& row) {
  TMVFieldItem& field = fields.Add();
  field.SetName(row.Text(1));
  field.SetCaption(row.Text(2));
  field.SetFloatAsDateTime(row.Integer(3) == tcDateTime);
}
}  // namespace

TMVSqliteTable& TDM::NewTable(const QString& name, const QString& userName, int id) {
  // Each cursor lives in its own heap object, so the references NewTable returns stay valid while
  // FTables grows.
  auto cursor = std::make_unique<TMVSqliteTable>(FConnect, name);
  cursor->SetTag(id);
  cursor->SetReadOnly(true);
  FTables.push_back({std::move(cursor), userName});
  return *FTables.back().Cursor;
}

void TDM::CargaDatos(TMVDatasets& Datasets) {
  // Closing every cursor first, and reconnecting when the connection is closed, means no cursor is
  // destroyed while open.
  ActivaParaDatos(false);
  FTables.clear();
  Datasets.Clear();
  if (!FConnect.IsOpen()) return;
  try {
    TMVSqliteStatement masters(FConnect.Handle(), FieldsQuery(false));
    int lastId = 0;
    TMVDatasetItem* item = nullptr;
    TMVSqliteTable* table = nullptr;
    while (masters.Step()) {
      const int id = static_cast<int>(masters.Integer(0));
      // A new cursor and data set start whenever ID_TABLE changes: rows with IDs 3, 3, 5 give two
      // tables, the first with two fields.
      if (!table || id != lastId) {
        lastId = id;
        table = &NewTable(masters.Text(5), masters.Text(6), id);
        item = &Datasets.Add();
        item->SetName(masters.Text(5));
        item->SetCaption(masters.Text(6));
        item->Cursor().Reset(table);
      }
      table->SetFieldTypeCode(masters.Text(1), static_cast<int>(masters.Integer(3)));
      AddField(item->Fields(), masters);
    }

    TMVSqliteStatement details(FConnect.Handle(), FieldsQuery(true));
    // Resetting table forces a new cursor on the first linked row even when its ID equals the
    // lastId left by the master loop.
    table = nullptr;
    while (details.Step()) {
      const int id = static_cast<int>(details.Integer(0));
      if (!table || id != lastId) {
        lastId = id;
        table = &NewTable(details.Text(5), details.Text(6), id);
        item = nullptr;
        // A linked table whose master is missing keeps its cursor but is
        // offered nowhere.
        if (TMVSqliteTable* master = GetTableById(static_cast<int>(details.Integer(7)))) {
          // The data set is found by the master cursor's name; if several match, the fields go to
          // the last one.
          for (const auto& candidate : Datasets) {
            if (candidate->Name() != master->Name()) continue;
            candidate->SetDetailDataset(table->Name());
            candidate->DetailCursor().Reset(table);
            item = candidate.get();
          }
          table->SetMaster(master);
        }
      }
      table->SetFieldTypeCode(details.Text(1), static_cast<int>(details.Integer(3)));
      if (item) AddField(item->DetailFields(), details);
    }
  } catch (const EMvDataError& e) {
    // A failure keeps whatever tables and data sets were built so far, and they are still opened
    // below.
    Show(e.Message());
  }
  // Masters open before their linked tables, which read the master's key.
  for (const TTable& table : FTables) OpenTable(table);
}

void TDM::GetTableNames(std::vector<TTableNameItem>& Items) {
  Items.clear();
  try {
    TMVSqliteStatement masters(FConnect.Handle(),
                               QStringLiteral("SELECT ID_TABLE,NAME,USR_NAME FROM DEF_TABLES WHERE ID_PARENT = 0 "
                                              "ORDER BY USR_NAME"));
    while (masters.Step())
      Items.push_back({masters.Text(2), {static_cast<int>(masters.Integer(0)), 0, masters.Text(1), {}, {}}});
    TMVSqliteStatement details(FConnect.Handle(),
                               QStringLiteral("SELECT ID_TABLE,ID_PARENT,NAME,USR_NAME FROM DEF_TABLES WHERE "
                                              "ID_PARENT > 0 ORDER BY USR_NAME"));
    while (details.Step()) {
      for (TTableNameItem& entry : Items) {
        // A master with several linked tables keeps the last one in USR_NAME order, since each
        // match overwrites the previous one.
        if (entry.Table.ID != details.Integer(1)) continue;
        entry.Table.ID_Detail = static_cast<int>(details.Integer(0));
        entry.Table.NameDetail = details.Text(2);
        entry.Table.UserDetail = details.Text(3);
      }
    }
  } catch (const EMvDataError& e) {
    // An unreadable catalogue lists what was read so far.
    Show(e.Message());
  }
}
