/*
 * Builds the table dialog's General page and its Columns page, and keeps both in step with the
 * TMVTable. Each control's signal calls Change with a lambda that edits the table, and passes the
 * control as typedIn for edits typed key by key. The Show methods copy the table into the controls
 * while FShowing is set, and the guarded handlers ignore the signals this raises. Column edits go
 * through ChangeColumn, which acts on the list's selected column. Moves, adds and deletes rebuild
 * the list through ShowColumns, which then fills the column pages through ShowColumn.
 */
#include "elements/ui/prop_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/float_edit.h"
#include "elements/table/table.h"
#include "elements/ui/font_box.h"
#include "elements/ui/order_list.h"
#include "model/custom_lab.h"

namespace {
// Lengths a dialog offers, in the document's unit.
constexpr double kMaxLength = 1000;

// The title's setters for ApplyFontChoice: name, height, font colour, back colour, bold, italic,
// underline and alignment.
const TFontSetters<TMVTable> kTitleSetters{&TMVTable::SetTitleFontName,  &TMVTable::SetTitleFontHeight,
                                           &TMVTable::SetTitleFontColor, &TMVTable::SetTitleBackColor,
                                           &TMVTable::SetTitleBold,      &TMVTable::SetTitleItalic,
                                           &TMVTable::SetTitleUnderline, &TMVTable::SetTitleAlignment};
}  // namespace

// Falls back in turn: title, field name, then "Col-" and the index. For example, a column with
// neither a title nor a field at index 2 shows "Col-2".
QString TPropTable::ColumnCaption(const TMVColumn& column, int index) {
  if (!column.Title().isEmpty()) return column.Title();
  if (!column.FieldName().isEmpty()) return column.FieldName();
  return QStringLiteral("Col-%1").arg(index);
}

TPropTable::TPropTable(TMVTable& table, const TMVLanguageFile& texts, const TDialogChoices& choices, QWidget* parent)
    : TElementDialog(table, texts, choices, parent), FTable(table) {
  setWindowTitle(FTexts.Text(TMVLangText::MvTableProp));
  FPages = new QTabWidget(this);
  FPages->addTab(BuildGeneral(), FTexts.Text(TMVLangText::MvEPGeneral));
  FPages->addTab(BuildColumns(), FTexts.Text(TMVLangText::MvEPColumns));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages);
  AddButtons(layout);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  // Called only after both pages exist, since ShowColumn reaches into the column pages' controls.
  // ShowColumns(0) selects the first column, and with no columns it leaves the pages disabled.
  ShowGeneral();
  ShowColumns(0);
}

TMvSpinEditFloat* TPropTable::LengthEdit(QWidget* parent) {
  auto* edit = new TMvSpinEditFloat(parent);
  // Every length spin box gets the same kMaxLength cap.
  edit->SetMaxValue(kMaxLength);
  return edit;
}

QWidget* TPropTable::BuildGeneral() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout;
  FRowHeight = LengthEdit(page);
  FRowHeight->setObjectName(QStringLiteral("RowHeight"));
  form->addRow(FTexts.Text(TMVLangText::MvEPRowHeight), FRowHeight);
  FDrawMode = new QComboBox(page);
  FDrawMode->addItems({FTexts.Text(TMVLangText::MvEPColumns), FTexts.Text(TMVLangText::MvEPRows)});
  form->addRow(FTexts.Text(TMVLangText::MvEPDrawMode), FDrawMode);

  auto* title = new QGroupBox(FTexts.Text(TMVLangText::MvEPTitle), page);
  FTitleFont = new TFontBox({TMVLangText::MvEPBackColor}, FontNames(&Lab()), FTexts, FChoices, title);
  QFormLayout* titleForm = FTitleFont->Form();
  FTitleText = new QLineEdit(title);
  // The title rows go into the font box's own form so that they line up with its font rows.
  titleForm->insertRow(0, FTexts.Text(TMVLangText::MvEPText), FTitleText);
  FTitleVisible = new QCheckBox(FTexts.Text(TMVLangText::MvEPVisible), title);
  titleForm->insertRow(1, QString(), FTitleVisible);
  FTitleHeight = LengthEdit(title);
  // Row 4 counts the two rows inserted above it, so the height lands after the font box's first
  // two rows.
  titleForm->insertRow(4, FTexts.Text(TMVLangText::MvEPHeight), FTitleHeight);
  (new QVBoxLayout(title))->addWidget(FTitleFont);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(title);
  layout->addStretch();

  // The FShowing guard keeps a value set by ShowGeneral from being written back as a change.
  connect(FRowHeight, &TMvSpinEditFloat::Changed, this, [this] {
    if (!FShowing) Change([this] { FTable.SetRowHeight(static_cast<float>(FRowHeight->ClampedValue())); });
  });
  // activated fires only on a user choice, so no guard is needed. The item index is the
  // TMVDrawTable value: 0 for columns, 1 for rows, in the order of addItems.
  connect(FDrawMode, &QComboBox::activated, this,
          [this](int mode) { Change([this, mode] { FTable.SetDrawTable(static_cast<TMVDrawTable>(mode)); }); });
  // textEdited fires only for typed text, not for setText in ShowGeneral, so this handler needs no
  // FShowing check.
  connect(FTitleText, &QLineEdit::textEdited, this,
          [this](const QString& text) { Change([this, text] { FTable.SetTitleText(text); }, FTitleText); });
  connect(FTitleVisible, &QCheckBox::toggled, this, [this](bool on) {
    // setChecked in ShowGeneral emits toggled, which the guard ignores.
    if (!FShowing) Change([this, on] { FTable.SetTitleVisible(on); });
  });
  connect(FTitleHeight, &TMvSpinEditFloat::Changed, this, [this] {
    if (!FShowing) Change([this] { FTable.SetTitleHeight(static_cast<float>(FTitleHeight->ClampedValue())); });
  });
  FTitleFont->OnChange = [this](TFontPart part, const TFontChoice& choice) {
    Change([&] { ApplyFontChoice(FTable, kTitleSetters, part, choice); });
  };
  return page;
}

void TPropTable::ShowGeneral() {
  // FShowing stays set across every control, so none of their signals turns into an edit.
  FShowing = true;
  const TTableTitle& title = FTable.Title();
  FRowHeight->SetValue(FTable.RowHeight());
  // The enum value is the combo index, matching the item order set in BuildGeneral.
  FDrawMode->setCurrentIndex(static_cast<int>(FTable.DrawTable()));
  FTitleText->setText(title.Text);
  FTitleVisible->setChecked(title.Visible);
  FTitleHeight->SetValue(FTable.TitleHeight());
  FTitleFont->Show({title.FontName, FTable.TitleFontHeight(), title.FontColor, title.BackColor, title.Bold,
                    title.Italic, title.Underline, title.Alignment});
  FShowing = false;
}

QWidget* TPropTable::BuildColumns() {
  auto* page = new QWidget(this);
  FList = new TOrderList(FTexts, page);
  FColumnPages = new QTabWidget(page);
  FColumnPages->addTab(BuildValuePage(), FTexts.Text(TMVLangText::MvEPColumn));
  FColumnPages->addTab(BuildHeaderPage(), FTexts.Text(TMVLangText::MvEPHeader));
  FColumnPages->addTab(BuildFooterPage(), FTexts.Text(TMVLangText::MvEPFooter));
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(FList);
  layout->addWidget(FColumnPages, 1);

  FList->OnSelect = [this](int) { ShowColumn(); };
  FList->OnMove = [this](int index, int step) {
    // Swaps the column with its neighbour at index + step and selects the column at its new place.
    // For example, moving column 2 by -1 swaps it with column 1 and selects 1. The list is rebuilt
    // only when Change returns true.
    if (Change([&] { FTable.ExchangeColumns(index, index + step); })) ShowColumns(index + step);
  };
  FList->OnAdd = [this] { AddColumn(); };
  FList->OnDelete = [this](int index) {
    // Reselects the same index, which now holds the column that followed the deleted one.
    if (Change([&] { FTable.RemoveColumn(index); })) ShowColumns(index);
  };
  return page;
}

void TPropTable::ShowColumns(int current) {
  QStringList captions;
  for (int i = 0; i < FTable.ColumnCount(); ++i) captions << ColumnCaption(*FTable.Column(i), i);
  // std::max turns a list index of -1 into 0 before Fill.
  FList->Fill(captions, std::max(0, current));
  ShowColumn();
}

TMVColumn* TPropTable::Selected() const {
  const int index = FList->Current();
  // An index outside the table, including -1 from an empty list, gives nullptr.
  return index >= 0 && index < FTable.ColumnCount() ? FTable.Column(index) : nullptr;
}

void TPropTable::AddColumn() {
  // Adding stops at kMaxColumns; beyond that the Add button does nothing.
  if (FTable.ColumnCount() >= kMaxColumns) return;
  // The field combo stays enabled without a selection, so its text names the new column's field.
  const QString field = FField->currentText();
  const bool added = Change([&] {
    TMVColumn* column = FTable.AddColumn(std::make_unique<TMVColumn>(&FTable));
    // As in the field combo's handler, JoinStep keeps the field and title set below in the same
    // step as the add.
    JoinStep();
    column->SetFieldName(field);
    column->SetTitle(field);
  });
  // Selects the new column, which is the last one.
  if (added) ShowColumns(FTable.ColumnCount() - 1);
}

void TPropTable::ChangeColumn(const std::function<void(TMVColumn&)>& change, const QObject* typedIn) {
  TMVColumn* column = Selected();
  // Edits are dropped while Show* fills the controls, and when no column is selected.
  if (FShowing || !column) return;
  Change([&] { change(*column); }, typedIn);
}
