#pragma once

// Commands of the data tab: defining tables, fields and filters, filling
// records, choosing the filter printing applies, and spreadsheet import
// and export.

#include <QObject>
#include <functional>

#include "app/command_context.h"

class TDM;

class TDataCommands : public QObject {
  Q_OBJECT

 public:
  // showFilter shows the active filter's name (in the status bar, whose
  // filter panel runs SelFiltro).
  TDataCommands(const TMVCommandContext& context, std::function<void(const QString&)> showFilter);

  // The filter printing and preview apply: key 0 for none.
  int ActiveFilter() const { return FFilterId; }
  const QString& ActiveFilterName() const { return FFilterName; }

  void DefineData();
  void FillData();
  void SelectFilter();
  void ImportCsv();
  void ExportCsv();

 private:
  // The catalogue, or nullptr (the reason shown) without a database.
  TDM* Data();
  // After a dialog held the tables: the catalogue read again when it
  // changed, the label's data sets found again and the tables reopened.
  void Reload(TDM& data, bool changed);
  void SetFilter(int id, const QString& name);

  const TMVCommandContext FContext;
  std::function<void(const QString&)> FShowFilter;
  int FFilterId = 0;
  QString FFilterName;
};
