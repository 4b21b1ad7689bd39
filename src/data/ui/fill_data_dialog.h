#pragma once

// Record entry: a page per table (the master and its linked table) with
// the record's controls and the grid of records, a navigator, the table
// list and the filter list. The dialog reads and writes through cursors
// of its own; the linked cursor follows the master's current record.

#include <QDialog>
#include <memory>
#include <vector>

#include "data/dm.h"
#include "data/ui/fill_page.h"

class QComboBox;
class QTabWidget;
class QToolButton;
class TMVLanguages;
class TMVSqliteTable;

class TFFillData : public QDialog {
  Q_OBJECT

 public:
  TFFillData(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, const TFillFormats& formats,
             const QString& imagesDir, QWidget* parent = nullptr);
  ~TFFillData() override;

  QComboBox* Tables() const { return CBoxTables; }
  QComboBox* Filters() const { return CBoxFilters; }
  QTabWidget* Pages() const { return FPages; }
  TFillPage* MasterPage() const { return FMaster.get(); }
  TFillPage* DetailPage() const { return FDetail.get(); }
  // Navigator buttons in the order first, prior, next, last, insert,
  // delete, edit, post, cancel, refresh.
  const std::vector<QToolButton*>& Navigator() const { return FNavigator; }
  // The cursor of the page shown.
  TMVRecordCursor* Current() const;

  // Appends a record to the cursor of the page shown.
  void Insert();
  // Deletes its current record after asking; a master record takes its
  // linked records with it.
  void Delete();
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseTable(int index);
  void ChooseFilter(int index);
  void PostAll();
  void Navigate(int button);

  TDM& FDm;
  TMVFrontEnd& FFrontEnd;
  const TMVLanguages& FLanguages;
  TFillFormats FFormats;
  QString FImagesDir;
  std::vector<TTableNameItem> FTableList;
  QComboBox* CBoxTables;
  QComboBox* CBoxFilters;
  QTabWidget* FPages;
  std::vector<QToolButton*> FNavigator;
  // The pages go before the cursors they show.
  std::unique_ptr<TMVSqliteTable> ZTable;
  std::unique_ptr<TMVSqliteTable> ZTableD;
  std::unique_ptr<TFillPage> FMaster;
  std::unique_ptr<TFillPage> FDetail;
  QString FActiveTable;  // the catalogue's own cursor held closed meanwhile
};
