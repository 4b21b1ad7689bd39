#pragma once

// Importing a spreadsheet file: a new table named by the user or an
// existing one, each column with its type (new table) or the field it
// goes to (existing table), a preview of the first rows, and a progress
// bar while the rows go in.

#include <QDialog>

#include "data/csv_import.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class TDM;
class TMVFrontEnd;
class TMVLanguages;

class TFImportCsv : public QDialog {
  Q_OBJECT

 public:
  TFImportCsv(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent = nullptr);

  // Reads the file; false (the reason shown) when it cannot be imported.
  bool Load(const QString& file);
  // Whether the rows go into an existing table.
  void SetAppend(bool append);
  const TCsvImportResult& Result() const { return FResult; }

  QLineEdit* TableName() const { return FTableName; }
  QComboBox* Tables() const { return FTables; }
  // One row per column of the file: header, type, field it goes to.
  QTableWidget* Columns() const { return FColumns; }
  QTableWidget* Preview() const { return FPreview; }
  QProgressBar* Progress() const { return FProgress; }

  void accept() override;

 private:
  void FillColumns();
  void TableChosen();
  TCsvImport Plan() const;

  TDM& FDm;
  TMVFrontEnd& FFrontEnd;
  const TMVLanguages& FLanguages;
  TCsvInspection FInspection;
  QString FFile;
  QButtonGroup* FMode;
  QLineEdit* FTableName;
  QComboBox* FTables;
  QTableWidget* FColumns;
  QTableWidget* FPreview;
  QProgressBar* FProgress;
  TCsvImportResult FResult;
};
