#pragma once

// The data tab: the table the label is bound to, whether it takes its
// values from data, the records with a navigator, and quick filters built
// from the grid's current cell.

#include "model/ui/prop_lab_page.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class TMVRecordGridModel;

class TPropLabData : public TPropLabPage {
  Q_OBJECT

 public:
  TPropLabData(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent);

  // Binds the table of a caption, as choosing it in the combo does.
  void ChooseTable(const QString& caption);
  // Adds "column op value of the row" to the filter and switches it on.
  void AddQuickFilter(int row, int column, const QString& op);
  void ExecuteFilter();
  void DeleteFilter();

 signals:
  // The record count, and with it the printing limits, may have changed.
  void DataChanged();

 protected:
  void DoFill() override;

 private:
  // Counts the records of a bound data set and shows the filter.
  void ShowInformation();
  // Runs a change of the filter; a filter the data set refuses is reported.
  template <class F>
  void ChangeFilter(F change);
  void ShowMenu(const QPoint& at);

  QComboBox* FTable = nullptr;
  QCheckBox* FDataBase = nullptr;
  QLabel* FRecords = nullptr;
  QLabel* FFilter = nullptr;
  QTableView* FGrid = nullptr;
  TMVRecordGridModel* FModel = nullptr;
};
