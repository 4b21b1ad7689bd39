/*
 * Lets the user choose a saved filter of a table, or none, from a list. Iniciar fills the list,
 * with an entry of key 0 for "no filter" followed by the table's filters, and selects the current
 * one. The chosen key and name are read back afterwards, and the list turns green while a real
 * filter is chosen.
 */
#include "data/ui/filter_chooser.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/data_definition.h"
#include "data/dm.h"
#include "model/binding/data_error.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

void ShowFilterChoice(QWidget* list, bool filtered) {
  // Starts from the parent's palette, so an unfiltered list matches its window.
  QPalette palette = list->parentWidget() ? list->parentWidget()->palette() : QPalette();
  if (filtered) palette.setColor(QPalette::Base, QColor(0, 255, 0));
  list->setPalette(palette);
}

TFSelFiltro::TFSelFiltro(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent)
    : QDialog(parent), FDm(dm), FFrontEnd(frontEnd), FLanguages(languages), FList(new QListWidget(this)) {
  SetHelpTopic(this, THelpTopic::Filters);
  setWindowTitle(languages.Text(TMVLangText::MVTSelFilter));
  FList->setObjectName(QStringLiteral("ListFilters"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(languages.Text(TMVLangText::MvOK));
  buttons->button(QDialogButtonBox::Cancel)->setText(languages.Text(TMVLangText::MvCancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FList, &QListWidget::currentRowChanged, this, &TFSelFiltro::ShowChoice);
  connect(FList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FList);
  layout->addWidget(buttons);
}

void TFSelFiltro::Iniciar(int Id_Table, int Id_Filtro) {
  FList->clear();
  // The first entry always exists, keyed 0, and is chosen when Id_Filtro matches none of the
  // filters.
  auto* none = new QListWidgetItem(FLanguages.Text(TMVLangText::MVTNoFilter), FList);
  none->setData(Qt::UserRole, 0);
  QListWidgetItem* chosen = none;
  try {
    for (const TFilterDef& filter : TDataDefinition(FDm.ZConnect()).Filters(Id_Table)) {
      auto* item = new QListWidgetItem(filter.Name, FList);
      item->setData(Qt::UserRole, filter.Id);
      if (filter.Id == Id_Filtro) chosen = item;
    }
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
  FList->setCurrentItem(chosen);
  // Called directly so the colour is right even when setting the item does not change the current
  // row.
  ShowChoice();
}

int TFSelFiltro::GetId_Filtro() const {
  // No current item counts as unfiltered, key 0.
  return FList->currentItem() ? FList->currentItem()->data(Qt::UserRole).toInt() : 0;
}

QString TFSelFiltro::GetNom_Filtro() const {
  return FList->currentItem() ? FList->currentItem()->text() : FLanguages.Text(TMVLangText::MVTNoFilter);
}

// Only keys above 0 are real filters.
void TFSelFiltro::ShowChoice() { ShowFilterChoice(FList, GetId_Filtro() > 0); }
