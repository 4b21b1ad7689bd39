/*
 * Builds the data tab around a grid over the label's bound data set, with a four-button navigator,
 * the table combo and the extract-data check box. Choices go to the label through Apply and then
 * to ShowInformation. ShowInformation opens the data set when the label opens and closes data
 * itself, and sets the label count to the record count while data is extracted. It then refreshes
 * the grid and the labels and emits DataChanged for the printing tab. Filter changes run through
 * ChangeFilter, which puts back the previous filter when the data set refuses one.
 */
#include "model/ui/prop_lab_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/ui/quick_filter.h"
#include "model/ui/record_grid_model.h"
#include "surface/mv_exception.h"

namespace {
// The comparison operators offered in the grid's context menu, in menu order.
constexpr std::array kOperators{"=", "<>", "<", ">"};
}  // namespace

TPropLabData::TPropLabData(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent)
    : TPropLabPage(lab, texts, parent) {
  using T = TMVLangText;
  setObjectName(QStringLiteral("DataPage"));
  FTable = new QComboBox(this);
  FTable->setObjectName(QStringLiteral("Table"));
  FDataBase = new QCheckBox(Text(T::MvPLDataBase), this);
  FDataBase->setObjectName(QStringLiteral("DataBase"));
  FRecords = new QLabel(this);
  FRecords->setObjectName(QStringLiteral("Records"));
  FFilter = new QLabel(this);
  FFilter->setObjectName(QStringLiteral("Filter"));
  FFilter->setWordWrap(true);
  FModel = new TMVRecordGridModel(this);
  FGrid = new QTableView(this);
  FGrid->setObjectName(QStringLiteral("Grid"));
  FGrid->setModel(FModel);
  FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);

  auto* navigator = new QHBoxLayout;
  // First, prior, next and last record.
  const std::array<std::pair<Qt::ArrowType, int>, 4> moves{
      {{Qt::UpArrow, -1}, {Qt::LeftArrow, -1}, {Qt::RightArrow, 1}, {Qt::DownArrow, 1}}};
  for (size_t i = 0; i < moves.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setArrowType(moves[i].first);
    navigator->addWidget(button);
    // The first and last buttons jump to an end, picked by the sign of the step; the middle two
    // move by one record.
    const bool jump = i == 0 || i == 3;
    const int step = moves[i].second;
    connect(button, &QToolButton::clicked, this, [this, jump, step] {
      TMVRecordCursor* cursor = FModel->Cursor();
      if (!cursor) return;
      if (jump)
        step < 0 ? cursor->First() : cursor->Last();
      else
        cursor->MoveBy(step);
      // RecNo counts from 1 and grid rows from 0. The column stays where it was, or becomes 0 when
      // there is no current cell (column -1).
      const int row = cursor->RecNo() - 1;
      FGrid->setCurrentIndex(FModel->index(row, std::max(0, FGrid->currentIndex().column())));
    });
  }
  navigator->addStretch();

  auto* form = new QFormLayout;
  form->addRow(Text(T::MvPLTable), FTable);
  form->addRow(FDataBase);
  form->addRow(Text(T::MvPLRecords), FRecords);
  form->addRow(Text(T::MvPLFilter), FFilter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(navigator);
  layout->addWidget(FGrid, 1);

  connect(FTable, &QComboBox::activated, this,
          [this](int index) { Apply([&] { ChooseTable(FTable->itemText(index)); }); });
  connect(FDataBase, &QCheckBox::toggled, this, [this](bool on) {
    Apply([&] {
      FLab.ExtractData = on;
      FLab.SetModified(true);
      ShowInformation();
    });
  });
  connect(FGrid, &QTableView::customContextMenuRequested, this, &TPropLabData::ShowMenu);
}

void TPropLabData::ChooseTable(const QString& caption) {
  int index = -1;
  const QString name = FLab.GetTableName(caption, index);
  // When a data set is found for the caption, it becomes the detail binding and moves to its first
  // record. Otherwise the label is unbound.
  if (FLab.FindDataset(name, false, false)) {
    FLab.AssignDetail(caption);
    TMVRecordCursor* cursor = FLab.DataSet();
    // Open errors are shown rather than thrown, so the label is still marked modified and the tab
    // refreshed.
    try {
      if (FLab.OpenCloseData && !cursor->Active()) cursor->Open();
      if (cursor->Active()) cursor->First();
    } catch (const EMvException& e) {
      if (TMVFrontEnd* frontEnd = FLab.FrontEnd()) frontEnd->ShowError(e.Message());
    }
  } else {
    FLab.SetDataSet(nullptr);
  }
  FLab.SetModified(true);
  ShowInformation();
}

void TPropLabData::ShowInformation() {
  TMVRecordCursor* cursor = FLab.DataSet();
  if (cursor && FLab.ExtractData) {
    try {
      if (FLab.OpenCloseData && !cursor->Active()) cursor->Open();
    } catch (const EMvException& e) {
      if (TMVFrontEnd* frontEnd = FLab.FrontEnd()) frontEnd->ShowError(e.Message());
    }
    // Only an active data set sets the label count; a failed open leaves the count as it was.
    if (cursor->Active()) FLab.PrintInfo().SetNumLabs(cursor->RecordCount());
  }
  FModel->Show(FLab);
  FRecords->setText(cursor && cursor->Active() ? QString::number(cursor->RecordCount()) : QString());
  FFilter->setText(cursor ? cursor->Filter() : QString());
  emit DataChanged();
}

template <class F>
void TPropLabData::ChangeFilter(F change) {
  TMVRecordCursor* cursor = FModel->Cursor();
  if (!cursor) return;
  // Saved before the change, so a refused filter can be put back.
  const QString filter = cursor->Filter();
  const bool filtered = cursor->Filtered();
  try {
    change(*cursor);
  } catch (const EMvException& e) {
    // The data set keeps the filter it had before the refused one.
    try {
      // Filtering is switched off before the old text is set back, and on again only if it was on
      // before. If even that fails, the data set is left unfiltered.
      cursor->SetFiltered(false);
      cursor->SetFilter(filter);
      cursor->SetFiltered(filtered);
    } catch (const EMvException&) {
      cursor->SetFiltered(false);
    }
    if (TMVFrontEnd* frontEnd = FLab.FrontEnd()) frontEnd->ShowError(e.Message());
  }
  ShowInformation();
}

void TPropLabData::AddQuickFilter(int row, int column, const QString& op) {
  const TMVField* field = FModel->Field(column);
  // Nothing happens for a column without a field, or for a row the model cannot move to. The value
  // is read from the field after moving to that row.
  if (!field || !FModel->MoveTo(row)) return;
  const QString condition = QuickFilterCondition(field->FieldName(), field->Kind(), op, QuickFilterValue(*field));
  ChangeFilter([&](TMVRecordCursor& cursor) {
    // The new condition is combined with the existing filter text, and filtering is switched on.
    cursor.SetFilter(::AddQuickFilter(cursor.Filter(), condition));
    cursor.SetFiltered(true);
  });
}

void TPropLabData::ExecuteFilter() {
  ChangeFilter([](TMVRecordCursor& cursor) { cursor.SetFiltered(true); });
}

void TPropLabData::DeleteFilter() {
  ChangeFilter([](TMVRecordCursor& cursor) {
    cursor.SetFiltered(false);
    cursor.SetFilter(QString());
  });
}

void TPropLabData::ShowMenu(const QPoint& at) {
  const QModelIndex cell = FGrid->indexAt(at);
  TMVRecordCursor* cursor = FModel->Cursor();
  if (!cursor) return;
  QMenu menu(this);
  for (const char* op : kOperators) {
    QAction* action = menu.addAction(QLatin1String(op));
    // The operators need a cell under the pointer; without one they are shown but disabled.
    action->setEnabled(cell.isValid());
    connect(action, &QAction::triggered, this,
            [this, cell, op] { AddQuickFilter(cell.row(), cell.column(), QLatin1String(op)); });
  }
  menu.addSeparator();
  // A filter made only of blanks counts as none for both execute and delete.
  const bool hasFilter = !cursor->Filter().trimmed().isEmpty();
  QAction* execute = menu.addAction(Text(TMVLangText::MvPLFilterExecute), this, &TPropLabData::ExecuteFilter);
  execute->setCheckable(true);
  execute->setChecked(cursor->Filtered());
  execute->setEnabled(hasFilter);
  menu.addAction(Text(TMVLangText::MvLDDelete), this, &TPropLabData::DeleteFilter)->setEnabled(hasFilter);
  menu.exec(FGrid->viewport()->mapToGlobal(at));
}

void TPropLabData::DoFill() {
  QStringList captions;
  // GetDatasets fills the captions and returns the index the combo should select.
  const int current = FLab.GetDatasets(captions);
  FTable->clear();
  FTable->addItems(captions);
  FTable->setCurrentIndex(current);
  FDataBase->setChecked(FLab.ExtractData);
  ShowInformation();
}
