/*
 * Lets the user browse and edit the records of one table at a time, with its linked table on a
 * second page. ChooseTable drops the previous pages and cursors and opens a cursor on the chosen
 * table. When that table has a linked table, it opens a second cursor with the first as master,
 * showing each in a TFillPage tab, and it refills the filter list. The navigator and the Insert
 * and Delete keys act on Current(), the cursor of the visible page, while filters apply to the
 * master cursor only. Pending edits are posted when the page, table or filter changes and when the
 * dialog closes.
 */
#include "data/ui/fill_data_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "data/data_definition.h"
#include "data/linked_delete.h"
#include "data/sqlite_table.h"
#include "data/ui/filter_chooser.h"
#include "model/binding/data_error.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
// Navigate switches on these values, and kNavigator has one entry per value in the same order.
enum TNav { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh, NavCount };
// The navigator's symbols and hints.
constexpr std::array<std::pair<const char*, const char*>, NavCount> kNavigator{{
    {"|◀", "PRIMER REGISTRO"},
    {"◀", "REGISTRO ANTERIOR"},
    {"▶", "SIGUIENTE REGISTRO"},
    {"▶|", "ULTIMO REGISTRO"},
    {"+", "INSERTAR REGISTRO"},
    {"−", "BORRAR REGISTRO"},
    {"✎", "EDITAR REGISTRO"},
    {"✔", "ACEPTAR EDICION"},
    {"✖", "CANCELAR EDICION"},
    {"↻", "REFRESCAR DATOS"},
}};

// Field type codes are set and a master is attached before Open. A null master gives a standalone
// cursor.
std::unique_ptr<TMVSqliteTable> OpenCursor(TMVSqliteDatabase& db, const QString& table,
                                           const std::vector<TFieldDef>& fields, TMVRecordCursor* master) {
  auto cursor = std::make_unique<TMVSqliteTable>(db, table);
  for (const TFieldDef& field : fields) cursor->SetFieldTypeCode(field.Name, field.Type);
  if (master) cursor->SetMaster(master);
  cursor->Open();
  return cursor;
}
}  // namespace

TFFillData::TFFillData(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, const TFillFormats& formats,
                       const QString& imagesDir, QWidget* parent)
    : QDialog(parent),
      FDm(dm),
      FFrontEnd(frontEnd),
      FLanguages(languages),
      FFormats(formats),
      FImagesDir(imagesDir),
      CBoxTables(new QComboBox(this)),
      CBoxFilters(new QComboBox(this)),
      FPages(new QTabWidget(this)) {
  SetHelpTopic(this, THelpTopic::DefiningData);
  setWindowTitle(languages.Text(TMVLangText::MVTfofilldat));
  auto* navigator = new QHBoxLayout;
  for (int i = 0; i < NavCount; ++i) {
    auto* button = new QToolButton(this);
    button->setText(QString::fromUtf8(kNavigator[static_cast<size_t>(i)].first));
    button->setToolTip(QString::fromUtf8(kNavigator[static_cast<size_t>(i)].second));
    button->setFixedSize(30, 26);
    // The filter turns Insert and Delete keys pressed on a navigator button into record commands.
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, i] { Navigate(i); });
    navigator->addWidget(button);
    FNavigator.push_back(button);
  }
  navigator->addStretch();
  auto* close = new QPushButton(languages.Text(TMVLangText::MVTfoclose), this);
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(languages.Text(TMVLangText::MVTfoactivetable), this), 0, 0);
  lists->addWidget(CBoxTables, 0, 1);
  lists->addWidget(new QLabel(languages.Text(TMVLangText::MVTfoactivefilter), this), 1, 0);
  lists->addWidget(CBoxFilters, 1, 1);
  lists->addWidget(close, 1, 3);
  lists->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages);
  layout->addLayout(navigator);
  layout->addLayout(lists);

  FDm.GetTableNames(FTableList);
  for (const TTableNameItem& item : FTableList) CBoxTables->addItem(item.UsrName);
  // Switching tabs posts pending edits on both cursors.
  connect(FPages, &QTabWidget::currentChanged, this, [this] { PostAll(); });
  connect(CBoxFilters, &QComboBox::currentIndexChanged, this, &TFFillData::ChooseFilter);
  // With no tables only the error is shown: no cursor opens, and the table list is never
  // connected.
  if (FTableList.empty()) {
    FFrontEnd.ShowError(languages.Text(TMVLangText::MVEnotables));
    return;
  }
  // The table list is connected only after the first table opens, so filling the list above
  // doesn't call ChooseTable.
  ChooseTable(0);
  connect(CBoxTables, &QComboBox::currentIndexChanged, this, &TFFillData::ChooseTable);
}

// Pages are released before the cursors they were built on, and the detail cursor before its
// master.
TFFillData::~TFFillData() {
  FDetail.reset();
  FMaster.reset();
  ZTableD.reset();
  ZTable.reset();
}

// Returns the linked cursor when its page is showing and otherwise the master cursor, which is
// null when no table is open.
TMVRecordCursor* TFFillData::Current() const {
  if (FDetail && FPages->currentWidget() == FDetail.get()) return ZTableD.get();
  return ZTable.get();
}

// A failure on the master stops before the detail is posted. The error is shown and not rethrown.
void TFFillData::PostAll() {
  try {
    if (ZTable) ZTable->Post();
    if (ZTableD) ZTableD->Post();
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
}

// Posts edits and releases pages and cursors in the destructor's order. It then calls
// ActivaParaTablaSqlite with true for the table being left and with false for the new one, and
// done() makes the same true call on close.
void TFFillData::ChooseTable(int index) {
  PostAll();
  FPages->clear();
  FDetail.reset();
  FMaster.reset();
  ZTableD.reset();
  ZTable.reset();
  if (!FActiveTable.isEmpty()) FDm.ActivaParaTablaSqlite(FActiveTable, true);
  // An index out of range leaves no table open.
  if (index < 0 || index >= static_cast<int>(FTableList.size())) return;
  const TTableID& table = FTableList[static_cast<size_t>(index)].Table;
  FActiveTable = table.Name;
  FDm.ActivaParaTablaSqlite(table.Name, false);
  try {
    TDataDefinition definition(FDm.ZConnect());
    const std::vector<TFieldDef> fields = definition.Fields(table.ID);
    ZTable = OpenCursor(FDm.ZConnect(), table.Name, fields, nullptr);
    FMaster = std::make_unique<TFillPage>(FDm.ZConnect(), *ZTable, table.Name, fields, FFormats, FFrontEnd, FImagesDir);
    FPages->addTab(FMaster.get(), CBoxTables->itemText(index));
    FMaster->Grid()->installEventFilter(this);
    // An ID_Detail above 0 means the table has a linked table, opened with ZTable as its master.
    if (table.ID_Detail > 0) {
      const std::vector<TFieldDef> linked = definition.Fields(table.ID_Detail);
      ZTableD = OpenCursor(FDm.ZConnect(), table.NameDetail, linked, ZTable.get());
      FDetail = std::make_unique<TFillPage>(FDm.ZConnect(), *ZTableD, table.NameDetail, linked, FFormats, FFrontEnd,
                                            FImagesDir);
      FPages->addTab(FDetail.get(), table.UserDetail);
      FDetail->Grid()->installEventFilter(this);
    }
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }

  // Blocked so that refilling the list sets it back to no filter without calling ChooseFilter.
  const QSignalBlocker block(CBoxFilters);
  CBoxFilters->clear();
  // Item data 0 means no filter; each real filter carries its id.
  CBoxFilters->addItem(FLanguages.Text(TMVLangText::MVTNoFilter), 0);
  try {
    for (const TFilterDef& filter : TDataDefinition(FDm.ZConnect()).Filters(table.ID))
      CBoxFilters->addItem(filter.Name, filter.Id);
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
  CBoxFilters->setCurrentIndex(0);
  ShowFilterChoice(CBoxFilters, false);
}

// Turns filtering off, sets the filter text and turns filtering back on only for a real filter id.
// On an error the list returns to no filter without re-entering, and ShowFilterChoice shows
// whether the cursor actually ended up filtered.
void TFFillData::ChooseFilter(int index) {
  if (!ZTable) return;
  const int id = CBoxFilters->itemData(index).toInt();
  try {
    PostAll();
    ZTable->SetFiltered(false);
    ZTable->SetFilter(id > 0 ? FDm.GetTxtFilter(id) : QString());
    ZTable->SetFiltered(id > 0);
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
    const QSignalBlocker block(CBoxFilters);
    CBoxFilters->setCurrentIndex(0);
  }
  ShowFilterChoice(CBoxFilters, ZTable->Filtered());
}

// Posts the current record before appending a new one. Only master records get their date-time
// fields set to the current time, then the page redraws and focus moves to its first control.
void TFFillData::Insert() {
  TMVRecordCursor* cursor = Current();
  if (!cursor) return;
  try {
    cursor->Post();
    cursor->Append();
    TFillPage* page = cursor == ZTable.get() ? FMaster.get() : FDetail.get();
    // A new master record starts its date-times at now.
    if (cursor == ZTable.get())
      for (int i = 0; i < cursor->FieldCount(); ++i)
        if (cursor->Fields(i).TypeCode() == tcDateTime)
          cursor->Fields(i).SetAsDateTime(DateTimeToDayCount(QDateTime::currentDateTime()));
    page->ShowRecord();
    if (QWidget* first = page->FirstControl()) first->setFocus();
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
}

// An empty cursor or a no answer does nothing. A master record goes through DeleteWithLinked with
// the linked table's name, or an empty name when there is none, while a detail record is deleted
// directly.
void TFFillData::Delete() {
  TMVRecordCursor* cursor = Current();
  if (!cursor || cursor->IsEmpty()) return;
  if (FFrontEnd.Ask(FLanguages.Text(TMVLangText::MVMaskdeleterecord), TMVQuestion::qsYesNo) != TMVAnswer::anYes) return;
  try {
    if (cursor == ZTable.get())
      DeleteWithLinked(FDm.ZConnect(), *ZTable, ZTableD ? ZTableD->TableName() : QString());
    else
      cursor->Delete();
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
}

void TFFillData::Navigate(int button) {
  TMVRecordCursor* cursor = Current();
  if (!cursor) return;
  try {
    switch (button) {
      case nbFirst:
        cursor->First();
        break;
      case nbPrior:
        cursor->Prior();
        break;
      case nbNext:
        cursor->Next();
        break;
      case nbLast:
        cursor->Last();
        break;
      case nbInsert:
        Insert();
        break;
      case nbDelete:
        Delete();
        break;
      case nbEdit:
        cursor->Edit();
        break;
      case nbPost:
        cursor->Post();
        break;
      case nbCancel:
        cursor->Cancel();
        break;
      // Only nbRefresh reaches here, and it posts before refreshing.
      default:
        cursor->Post();
        cursor->Refresh();
    }
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
}

bool TFFillData::eventFilter(QObject* watched, QEvent* event) {
  // Insert and Delete act on records only from the grids and the
  // navigator: in a field they stay the keys of the text being typed.
  if (event->type() == QEvent::KeyPress) {
    // Returning true consumes the key so the grid or button doesn't handle it as well.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert || key == Qt::Key_Delete) {
      key == Qt::Key_Insert ? Insert() : Delete();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// accept, reject and Close all end here, so edits are posted and the active table gets its true
// call on every exit.
void TFFillData::done(int result) {
  PostAll();
  if (!FActiveTable.isEmpty()) FDm.ActivaParaTablaSqlite(FActiveTable, true);
  FActiveTable.clear();
  QDialog::done(result);
}
