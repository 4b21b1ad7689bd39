/*
 * Adds the data commands to the command bar and runs each one against the session's data module:
 * choose a filter, define data, fill data, import CSV and export CSV. Every command first calls
 * Data(), which shows an error and returns null when the session has no data module. After a
 * dialog that may change tables or records, Reload reconnects, reloads the label's datasets and
 * refreshes the editor. The object also keeps the active filter's id and name, reports them
 * through the callback given at construction, and resets them when the filter no longer exists.
 */
#include "app/data_commands.h"

#include <QInputDialog>

#include "app/command.h"
#include "app/command_bar.h"
#include "data/csv_export.h"
#include "data/data_definition.h"
#include "data/dm.h"
#include "data/ui/add_data_dialog.h"
#include "data/ui/csv_import_dialog.h"
#include "data/ui/fill_data_dialog.h"
#include "data/ui/filter_chooser.h"
#include "editor/custom_editor.h"
#include "model/binding/data_error.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "platform/environment.h"

namespace {
constexpr TMVCommandInfo kDataDef{"DataDef", TMVLangText::MVTmndefdata};
constexpr TMVCommandInfo kDataFill{"DataFill", TMVLangText::MVTmnfilldata};
constexpr TMVCommandInfo kSelFiltro{"SelFiltro", TMVLangText::MVTSelFilter};
constexpr TMVCommandInfo kImportCsv{"ImportCsv", TMVLangText::MvCsvImport};
constexpr TMVCommandInfo kExportCsv{"ExportCsv", TMVLangText::MvCsvExport};
}  // namespace

// Parented to the window, so it is destroyed with it. Each command gets an action connected to its
// member function and is placed in the Data bar under its group. The filter starts at id 0 with
// the no-filter text, which also reaches the callback.
TDataCommands::TDataCommands(const TMVCommandContext& context, std::function<void(const QString&)> showFilter)
    : QObject(context.Window), FContext(context), FShowFilter(std::move(showFilter)) {
  struct TPlaced {
    const TMVCommandInfo* Info;
    void (TDataCommands::*Run)();
    const char* Group;
  };
  const std::array<TPlaced, 5> commands{{
      {&kSelFiltro, &TDataCommands::SelectFilter, TBar::EditData},
      {&kDataDef, &TDataCommands::DefineData, TBar::Database},
      {&kDataFill, &TDataCommands::FillData, TBar::Database},
      {&kImportCsv, &TDataCommands::ImportCsv, TBar::Database},
      {&kExportCsv, &TDataCommands::ExportCsv, TBar::Database},
  }};
  for (const TPlaced& c : commands) {
    QAction* action = MakeCommand(*c.Info, context.Languages(), context.Window);
    connect(action, &QAction::triggered, this, c.Run);
    context.Bar.Add(TBar::Data, c.Group, action);
  }
  SetFilter(0, context.Languages().Text(TMVLangText::MVTNoFilter));
}

// Returns null, after showing an error, when the session has no data module; callers then simply
// return.
TDM* TDataCommands::Data() {
  TDM* data = FContext.Session.Data();
  if (!data) FContext.FrontEnd.ShowError(FContext.Languages().Text(TMVLangText::ndata));
  return data;
}

// Only changed data is reconnected, reloaded into the label's datasets, and has its master and
// detail datasets looked up again by name. In every case data access is switched back on and the
// editor refreshed, which commands that switch it off before a dialog rely on.
void TDataCommands::Reload(TDM& data, bool changed) {
  if (changed) {
    TMVCustomLab& lab = FContext.Lab;
    data.ParaConexion();
    data.CargaDatos(lab.Datasets());
    lab.FindDataset(lab.DatasetName, false, false);
    lab.FindDataset(lab.DetailName, false, true);
  }
  data.ActivaParaDatos(true);
  FContext.Editor.UpdateEditor(false);
}

void TDataCommands::SetFilter(int id, const QString& name) {
  FFilterId = id;
  FFilterName = name;
  // The callback is optional; an empty function leaves the display alone.
  if (FShowFilter) FShowFilter(name);
}

void TDataCommands::DefineData() {
  TDM* data = Data();
  if (!data) return;
  bool changed = false;
  {
    // The dialog has its own scope, so it is closed and destroyed before the data is reloaded.
    TFAddData dialog(*data, FContext.FrontEnd, FContext.Languages(), FContext.Window);
    dialog.exec();
    changed = dialog.DataChanged();
  }
  Reload(*data, changed);
  // The active filter may have gone, alone or with its table.
  if (!changed || FFilterId < 1) return;
  // Finding the id among the stored filters keeps it. A read error is shown and then, like a
  // missing id, falls through to clearing the filter to id 0.
  try {
    for (const TFilterDef& filter : TDataDefinition(data->ZConnect()).Filters())
      if (filter.Id == FFilterId) return;
  } catch (const EMvDataError& e) {
    FContext.FrontEnd.ShowError(e.Message());
  }
  SetFilter(0, FContext.Languages().Text(TMVLangText::MVTNoFilter));
}

void TDataCommands::FillData() {
  TDM* data = Data();
  if (!data) return;
  const TMVEnvironment& environment = FContext.Session.Environment();
  const TMVProgramOptions& options = environment.Options();
  // Data access stays off while the fill dialog edits records.
  data->ActivaParaDatos(false);
  {
    TFFillData dialog(*data, FContext.FrontEnd, FContext.Languages(),
                      {options.DecimFloat, options.DecimCurrency, options.SimCurrency}, environment.Folders().ImagesDir,
                      FContext.Window);
    dialog.exec();
  }
  // Printing sees the records entered.
  Reload(*data, false);
}

void TDataCommands::SelectFilter() {
  TDM* data = Data();
  if (!data) return;
  const TMVRecordCursor* master = FContext.Lab.DataSet();
  // Filters belong to the label's table: without one the user learns what is missing.
  if (!master) {
    FContext.FrontEnd.ShowMessage(FContext.Languages().Text(TMVLangText::MVMselectable));
    return;
  }
  TFSelFiltro chooser(*data, FContext.FrontEnd, FContext.Languages(), FContext.Window);
  // Opens on the master table's filters with the current one preselected. Cancelling keeps the
  // active filter.
  chooser.Iniciar(master->Tag(), FFilterId);
  if (chooser.exec() == QDialog::Accepted) SetFilter(chooser.GetId_Filtro(), chooser.GetNom_Filtro());
}

void TDataCommands::ImportCsv() {
  TDM* data = Data();
  if (!data) return;
  const QString file =
      FContext.FrontEnd.ChooseFile(TMVFileChoice::fcOpen, FContext.Session.Environment().Folders().DataDir,
                                   FContext.Languages().Text(TMVLangText::MvCsvFiles));
  // An empty name means the file chooser was cancelled.
  if (file.isEmpty()) return;
  data->ActivaParaDatos(false);
  TFImportCsv dialog(*data, FContext.FrontEnd, FContext.Languages(), FContext.Window);
  // A file that fails to load skips the dialog. imported is true only for a loaded and accepted
  // file, and only then does Reload reload the datasets and the row count get shown.
  const bool imported = dialog.Load(file) && dialog.exec() == QDialog::Accepted;
  Reload(*data, imported);
  if (imported)
    FContext.FrontEnd.ShowMessage(
        QStringLiteral("%1 %2 %3")
            .arg(dialog.Result().Rows)
            .arg(FContext.Languages().Text(TMVLangText::MvCsvImported), dialog.TableName()->text()));
}

void TDataCommands::ExportCsv() {
  TDM* data = Data();
  if (!data) return;
  std::vector<TTableNameItem> tables;
  data->GetTableNames(tables);
  if (tables.empty()) {
    FContext.FrontEnd.ShowError(FContext.Languages().Text(TMVLangText::MVEnotables));
    return;
  }
  QStringList names;
  int current = 0;
  const TMVRecordCursor* master = FContext.Lab.DataSet();
  for (const TTableNameItem& table : tables) {
    // Preselects the label's master table when it is in the list; otherwise the first table stays
    // selected.
    if (master && table.Table.ID == master->Tag()) current = static_cast<int>(names.size());
    names << table.UsrName;
  }
  bool ok = false;
  const QString chosen =
      QInputDialog::getItem(FContext.Window, FContext.Languages().Text(TMVLangText::MvCsvExport),
                            FContext.Languages().Text(TMVLangText::MvTable), names, current, false, &ok);
  if (!ok) return;
  // The list is not editable, so the chosen name is one of names, and its index leads back into
  // tables.
  const TTableID& table = tables[static_cast<size_t>(names.indexOf(chosen))].Table;
  TCsvExport exportTo;
  exportTo.Table = table.Name;
  exportTo.File = FContext.FrontEnd.ChooseFile(TMVFileChoice::fcSave, FContext.Session.Environment().Folders().DataDir,
                                               FContext.Languages().Text(TMVLangText::MvCsvFiles));
  // Stops on a cancelled chooser or a declined overwrite.
  if (exportTo.File.isEmpty() || !MayWriteOver(FContext.FrontEnd, FContext.Languages(), exportTo.File)) return;
  try {
    // The active filter belongs to the label's master table.
    if (FFilterId > 0 && master && master->Tag() == table.ID) exportTo.Filter = data->GetTxtFilter(FFilterId);
    // Returns the number of records written, which the message shows along with the file name.
    const qint64 records = ::ExportCsv(data->ZConnect(), exportTo);
    FContext.FrontEnd.ShowMessage(QStringLiteral("%1 %2 %3")
                                      .arg(records)
                                      .arg(FContext.Languages().Text(TMVLangText::MvCsvExported), exportTo.File));
  } catch (const EMvDataError& e) {
    FContext.FrontEnd.ShowError(e.Message());
  }
}
