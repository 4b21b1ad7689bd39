/*
 * Wraps a list widget and four buttons into a control that reports the user's requests through
 * callbacks and changes nothing itself. Fill replaces the items with FFilling set, so the row
 * change it causes is not reported as a selection. UpdateButtons enables each button from the
 * current row after every row change and every fill.
 */
#include "elements/ui/order_list.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

TOrderList::TOrderList(const TMVLanguageFile& texts, QWidget* parent) : QWidget(parent) {
  FList = new QListWidget(this);
  FList->setMinimumWidth(160);
  FUp = new QPushButton(texts.Text(TMVLangText::MvEPUp), this);
  FDown = new QPushButton(texts.Text(TMVLangText::MvEPDown), this);
  FAdd = new QPushButton(texts.Text(TMVLangText::MvEPAdd), this);
  FDelete = new QPushButton(texts.Text(TMVLangText::MvEPDelete), this);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(FList, 0, 0, 5, 1);
  grid->addWidget(FUp, 0, 1);
  grid->addWidget(FDown, 1, 1);
  grid->addWidget(FAdd, 3, 1);
  grid->addWidget(FDelete, 4, 1);
  grid->setRowStretch(2, 1);

  connect(FList, &QListWidget::currentRowChanged, this, [this](int row) {
    UpdateButtons();
    // Row -1, meaning an empty list or no selection, is not reported.
    if (!FFilling && row >= 0 && OnSelect) OnSelect(row);
  });
  auto move = [this](int step) {
    const int row = Current();
    const int other = row + step;
    // Moves past either end are dropped. Up from row 0 gives other = -1, and down from the last of
    // 3 rows gives other = 3 = count.
    if (row >= 0 && other >= 0 && other < FList->count() && OnMove) OnMove(row, step);
  };
  connect(FUp, &QPushButton::clicked, this, [move] { move(-1); });
  connect(FDown, &QPushButton::clicked, this, [move] { move(1); });
  connect(FAdd, &QPushButton::clicked, this, [this] {
    if (OnAdd) OnAdd();
  });
  connect(FDelete, &QPushButton::clicked, this, [this] {
    if (Current() >= 0 && OnDelete) OnDelete(Current());
  });
}

void TOrderList::Fill(const QStringList& items, int current) {
  FFilling = true;
  FList->clear();
  FList->addItems(items);
  // An index past the end selects the last item. With no items, min gives -1 and no row is
  // selected.
  FList->setCurrentRow(std::min(current, static_cast<int>(items.size()) - 1));
  FFilling = false;
  UpdateButtons();
}

int TOrderList::Current() const { return FList->currentRow(); }

void TOrderList::SetItemText(int index, const QString& text) {
  if (QListWidgetItem* item = FList->item(index)) item->setText(text);
}

void TOrderList::UpdateButtons() {
  const int row = Current();
  FUp->setEnabled(row > 0);
  FDown->setEnabled(row >= 0 && row + 1 < FList->count());
  FDelete->setEnabled(row >= 0);
}
