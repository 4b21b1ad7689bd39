/*
 * Imports a delimited text file either as a new table or into an existing one. Load inspects the
 * file, fills the preview and builds one row per file column in FColumns. Each row holds a header
 * cell, a type combo used for a new table and a target combo used when appending, and SetAppend
 * shows only the column that applies. TableChosen refills the target combos from the chosen
 * table's fields whenever the table changes. accept collects the widgets' state through Plan and
 * runs ImportCsv, and the dialog closes only when that succeeds.
 */
#include "data/ui/csv_import_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/dm.h"
#include "data/ui/add_field_dialog.h"
#include "model/binding/data_error.h"
#include "model/binding/field_type.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
// Column positions in FColumns.
enum TColumn { colHeader, colType, colTarget };
// Only this many rows are read for the preview.
constexpr int kPreviewRows = 20;
// Steps of the progress bar.
constexpr int kProgressSteps = 1000;
// The type list's entry for a column a new table leaves out.
constexpr int kLeftOut = -1;
}  // namespace

TFImportCsv::TFImportCsv(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent)
    : QDialog(parent),
      FDm(dm),
      FFrontEnd(frontEnd),
      FLanguages(languages),
      FMode(new QButtonGroup(this)),
      FTableName(new QLineEdit(this)),
      FTables(new QComboBox(this)),
      FColumns(new QTableWidget(this)),
      FPreview(new QTableWidget(this)),
      FProgress(new QProgressBar(this)) {
  SetHelpTopic(this, THelpTopic::DefiningData);
  setWindowTitle(languages.Text(TMVLangText::MvCsvImport));
  auto* newTable = new QRadioButton(languages.Text(TMVLangText::MvCsvNewTable), this);
  auto* append = new QRadioButton(languages.Text(TMVLangText::MvCsvAppend), this);
  // Button ids are the mode, and every checkedId() == 1 test means appending.
  FMode->addButton(newTable, 0);
  FMode->addButton(append, 1);
  newTable->setChecked(true);
  std::vector<TTableNameItem> tables;
  FDm.GetTableNames(tables);
  // Each entry keeps the table id as item data, which TableChosen passes to Fields.
  for (const TTableNameItem& table : tables) FTables->addItem(table.UsrName, table.Table.ID);
  // With no tables, append can't be chosen.
  append->setEnabled(!tables.empty());

  FColumns->setColumnCount(3);
  FColumns->setHorizontalHeaderLabels(
      {QString(), languages.Text(TMVLangText::MvCsvFieldType), languages.Text(TMVLangText::MvCsvTarget)});
  FColumns->verticalHeader()->hide();
  FColumns->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FProgress->setRange(0, kProgressSteps);
  FProgress->setValue(0);

  auto* target = new QGridLayout;
  target->addWidget(newTable, 0, 0);
  target->addWidget(FTableName, 0, 1);
  target->addWidget(append, 1, 0);
  target->addWidget(FTables, 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(languages.Text(TMVLangText::MvOK));
  buttons->button(QDialogButtonBox::Cancel)->setText(languages.Text(TMVLangText::MvCancel));
  // Ok goes to this class's accept, which runs the import before closing.
  connect(buttons, &QDialogButtonBox::accepted, this, &TFImportCsv::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(target);
  layout->addWidget(FColumns, 1);
  layout->addWidget(new QLabel(languages.Text(TMVLangText::MvCsvPreview), this));
  layout->addWidget(FPreview, 1);
  layout->addWidget(FProgress);
  layout->addWidget(buttons);
  resize(640, 560);

  connect(FMode, &QButtonGroup::idClicked, this, [this](int id) { SetAppend(id == 1); });
  connect(FTables, &QComboBox::currentIndexChanged, this, &TFImportCsv::TableChosen);
  SetAppend(false);
}

// On failure nothing changes and FFile stays as it was, so a never-loaded dialog ignores Ok. The
// new-table name defaults to the file's complete base name; for example, "stock.old.csv" gives
// "stock.old".
bool TFImportCsv::Load(const QString& file) {
  try {
    FInspection = InspectCsv(file, kPreviewRows);
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
    return false;
  }
  FFile = file;
  FTableName->setText(QFileInfo(file).completeBaseName());
  const int columns = static_cast<int>(FInspection.Columns.size());
  FPreview->setColumnCount(columns);
  FPreview->setRowCount(static_cast<int>(FInspection.Preview.size()));
  QStringList headers;
  for (const TCsvColumn& column : FInspection.Columns) headers << column.Header;
  FPreview->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < FPreview->rowCount(); ++r)
    for (int c = 0; c < columns; ++c)
      FPreview->setItem(r, c, new QTableWidgetItem(FInspection.Preview[static_cast<size_t>(r)][c]));
  FillColumns();
  return true;
}

// Each type combo lists codes 0..FieldTypeCodeCount-1 in order, followed by the left-out entry. A
// list index therefore equals the code, which is what lets setCurrentIndex(column.Type) pick the
// inspected type. TableChosen fills the targets, and SetAppend then hides whichever column doesn't
// apply.
void TFImportCsv::FillColumns() {
  FColumns->setRowCount(static_cast<int>(FInspection.Columns.size()));
  for (int r = 0; r < FColumns->rowCount(); ++r) {
    const TCsvColumn& column = FInspection.Columns[static_cast<size_t>(r)];
    // A new table's field is named after the header, which the user may change.
    FColumns->setItem(r, colHeader, new QTableWidgetItem(column.Header));
    auto* type = new QComboBox(FColumns);
    for (int code = 0; code < FieldTypeCodeCount; ++code) type->addItem(FieldTypeText(FLanguages, code), code);
    type->addItem(FLanguages.Text(TMVLangText::MvCsvLeftOut), kLeftOut);
    type->setCurrentIndex(column.Type);
    FColumns->setCellWidget(r, colType, type);
    FColumns->setCellWidget(r, colTarget, new QComboBox(FColumns));
  }
  TableChosen();
  SetAppend(FMode->checkedId() == 1);
}

// Also checks the matching radio button, so a call from code keeps the buttons in step. In append
// mode the header cells can't be edited.
void TFImportCsv::SetAppend(bool append) {
  FMode->button(append ? 1 : 0)->setChecked(true);
  FTableName->setEnabled(!append);
  FTables->setEnabled(append);
  FColumns->setColumnHidden(colType, append);
  FColumns->setColumnHidden(colTarget, !append);
  FColumns->setEditTriggers(append ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
}

// With no table chosen, or after a data error, the field list stays empty and every target falls
// back to the left-out entry. MapColumns fills Target in a copy of the inspected columns. Each row
// then looks that name up among the combo's data; findData's -1 for no match becomes 0, the
// left-out entry.
void TFImportCsv::TableChosen() {
  std::vector<TFieldDef> fields;
  try {
    if (FTables->currentIndex() >= 0) fields = TDataDefinition(FDm.ZConnect()).Fields(FTables->currentData().toInt());
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
  std::vector<TCsvColumn> mapped = FInspection.Columns;
  MapColumns(mapped, fields);
  for (int r = 0; r < FColumns->rowCount(); ++r) {
    auto* target = qobject_cast<QComboBox*>(FColumns->cellWidget(r, colTarget));
    target->clear();
    // The left-out entry carries an empty string as data, which Plan copies into Target.
    target->addItem(FLanguages.Text(TMVLangText::MvCsvLeftOut), QString());
    for (const TFieldDef& field : fields) target->addItem(field.UserName, field.Name);
    target->setCurrentIndex(std::max(target->findData(mapped[static_cast<size_t>(r)].Target), 0));
  }
}

// Reads the grid back by row, so row r must still describe file column r. Type and target are read
// in either mode, and the header is taken from the grid only for a new table.
TCsvImport TFImportCsv::Plan() const {
  TCsvImport import;
  import.File = FFile;
  import.Format = FInspection.Format;
  import.Columns = FInspection.Columns;
  import.Append = FMode->checkedId() == 1;
  import.Table = import.Append ? FTables->currentText() : FTableName->text();
  import.Locale = FDm.Locale();
  for (int r = 0; r < FColumns->rowCount(); ++r) {
    TCsvColumn& column = import.Columns[static_cast<size_t>(r)];
    if (!import.Append) column.Header = FColumns->item(r, colHeader)->text();
    column.Type = qobject_cast<QComboBox*>(FColumns->cellWidget(r, colType))->currentData().toInt();
    // Choosing the left-out type marks the column to be skipped.
    column.Skip = column.Type == kLeftOut;
    column.Target = qobject_cast<QComboBox*>(FColumns->cellWidget(r, colTarget))->currentData().toString();
  }
  return import;
}

// Does nothing until a file has loaded. The progress callback scales done/total onto
// kProgressSteps; for example, 50 of 200 rows gives 250, and a total of 0 shows a full bar.
// processEvents repaints the bar while ignoring user input.
void TFImportCsv::accept() {
  if (FFile.isEmpty()) return;
  TCsvImport import = Plan();
  import.Progress = [this](qint64 done, qint64 total) {
    FProgress->setValue(total > 0 ? static_cast<int>(done * kProgressSteps / total) : kProgressSteps);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return true;
};
QApplication::setOverrideCursor(Qt::WaitCursor);
try {
  FResult = ImportCsv(FDm.ZConnect(), import);
} catch (const EMvDataError& e) {
  // The cursor is restored on both paths. On an error the bar is reset and the dialog stays open.
  QApplication::restoreOverrideCursor();
  FProgress->setValue(0);
  FFrontEnd.ShowError(e.Message());
  return;
}
QApplication::restoreOverrideCursor();
QDialog::accept();
}
