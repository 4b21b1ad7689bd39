// The three pages of the table dialog's selected column: its value cells,
// its header caption and its footer summary.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/float_edit.h"
#include "elements/table/table.h"
#include "elements/ui/font_box.h"
#include "elements/ui/order_list.h"
#include "elements/ui/prop_table.h"
#include "model/custom_lab.h"

namespace {
// The value cells' setters: font colour goes to SetFontColor and the cell's back colour to
// SetColor.
const TFontSetters<TMVColumn> kValueSetters{
    &TMVColumn::SetFontName, &TMVColumn::SetFontHeight, &TMVColumn::SetFontColor, &TMVColumn::SetColor,
    &TMVColumn::SetBold,     &TMVColumn::SetItalic,     &TMVColumn::SetUnderline, &TMVColumn::SetAlign};
const TFontSetters<TMVColumn> kHeaderSetters{&TMVColumn::SetTitleFontName,  &TMVColumn::SetTitleFontHeight,
                                             &TMVColumn::SetTitleFontColor, &TMVColumn::SetTitleColor,
                                             &TMVColumn::SetTitleBold,      &TMVColumn::SetTitleItalic,
                                             &TMVColumn::SetTitleUnderline, &TMVColumn::SetTitleAlign};
const TFontSetters<TMVColumn> kFooterSetters{&TMVColumn::SetFooterFontName,  &TMVColumn::SetFooterFontHeight,
                                             &TMVColumn::SetFooterFontColor, &TMVColumn::SetFooterColor,
                                             &TMVColumn::SetFooterBold,      &TMVColumn::SetFooterItalic,
                                             &TMVColumn::SetFooterUnderline, &TMVColumn::SetFooterAlign};

// The widest a column can be made, in percent of the table.
constexpr double kMaxWidth = 100;

// The style carries no height or back colour, so the caller passes those in, one pair for each of
// the value, header and footer parts.
TFontChoice ChoiceOf(const TCellStyle& style, float fontHeight, TColor back) {
  return {style.FontName, fontHeight, style.FontColor, back, style.Bold, style.Italic, style.Underline, style.Align};
}

// A page of the column's font box under the rows the page puts above it.
QWidget* FontPage(QWidget* parent, TFontBox* box) {
  auto* page = new QWidget(parent);
  // Reparenting the box also moves the rows already inserted into its form.
  box->setParent(page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(box);
  layout->addStretch();
  return page;
}
}  // namespace

QWidget* TPropTable::BuildValuePage() {
  // Parented to the dialog for now; FontPage moves it into its own page.
  FValueFont = new TFontBox({TMVLangText::MvEPColor}, FontNames(&Lab()), FTexts, FChoices, this);
  QFormLayout* form = FValueFont->Form();
  FField = new QComboBox(this);
  FField->setObjectName(QStringLiteral("Field"));
  QStringList fields;
  // The choices are the label's detail fields.
  Lab().GetDetailFields(fields);
  FField->addItems(fields);
  form->insertRow(0, FTexts.Text(TMVLangText::MvEPField), FField);
  FFormat = new QLineEdit(this);
  form->insertRow(1, FTexts.Text(TMVLangText::MvEPFormat), FFormat);
  FWidth = new TMvSpinEditFloat(this);
  // Width is a whole percent, from 0 to kMaxWidth.
  FWidth->SetDigits(0);
  FWidth->SetMaxValue(kMaxWidth);
  form->insertRow(2, FTexts.Text(TMVLangText::MvEPWidth), FWidth);

  // Another field also becomes the caption, in the same step.
  connect(FField, &QComboBox::activated, this, [this](int index) {
    const QString field = FField->itemText(index);
    // JoinStep keeps the title setting in the same step as the field.
    ChangeColumn([&](TMVColumn& c) {
      c.SetFieldName(field);
      JoinStep();
      c.SetTitle(field);
    });
    // The list is rebuilt because the caption follows the title, and the same row stays selected.
    ShowColumns(FList->Current());
  });
  connect(FFormat, &QLineEdit::textEdited, this,
          [this](const QString& text) { ChangeColumn([&](TMVColumn& c) { c.SetFormat(text); }, FFormat); });
  connect(FWidth, &TMvSpinEditFloat::Changed, this,
          [this] { ChangeColumn([this](TMVColumn& c) { c.SetWidth(FWidth->AsInteger()); }, FWidth); });
  // The other columns gave or took the width: shown when the field is left.
  connect(FWidth, &TMvSpinEditFloat::editingFinished, this, [this] { ShowColumn(); });
  FValueFont->OnChange = [this](TFontPart part, const TFontChoice& choice) {
    ChangeColumn([&](TMVColumn& c) { ApplyFontChoice(c, kValueSetters, part, choice); });
  };
  return FontPage(this, FValueFont);
}

QWidget* TPropTable::BuildHeaderPage() {
  FHeaderFont = new TFontBox({TMVLangText::MvEPColor}, FontNames(&Lab()), FTexts, FChoices, this);
  QFormLayout* form = FHeaderFont->Form();
  FHeaderVisible = new QCheckBox(FTexts.Text(TMVLangText::MvEPVisible), this);
  form->insertRow(0, QString(), FHeaderVisible);
  FHeaderText = new QLineEdit(this);
  FHeaderText->setObjectName(QStringLiteral("HeaderText"));
  form->insertRow(1, FTexts.Text(TMVLangText::MvEPText), FHeaderText);
  FHeaderHeight = LengthEdit(this);
  // Row 4 counts the two rows inserted above it, so the height goes after the font box's first two
  // rows.
  form->insertRow(4, FTexts.Text(TMVLangText::MvEPHeight), FHeaderHeight);

  connect(FHeaderVisible, &QCheckBox::toggled, this,
          [this](bool on) { ChangeColumn([on](TMVColumn& c) { c.SetShowTitle(on); }); });
  connect(FHeaderText, &QLineEdit::textEdited, this, [this](const QString& text) {
    ChangeColumn([&](TMVColumn& c) { c.SetTitle(text); }, FHeaderText);
    // Only the edited row's caption is replaced. An emptied title falls back to the field or
    // place, as in ColumnCaption.
    if (const int index = FList->Current(); index >= 0) FList->SetItemText(index, ColumnCaption(*Selected(), index));
  });
  connect(FHeaderHeight, &TMvSpinEditFloat::Changed, this, [this] {
    ChangeColumn([this](TMVColumn& c) { c.SetTitleHeight(static_cast<float>(FHeaderHeight->ClampedValue())); },
                 FHeaderHeight);
  });
  FHeaderFont->OnChange = [this](TFontPart part, const TFontChoice& choice) {
    ChangeColumn([&](TMVColumn& c) { ApplyFontChoice(c, kHeaderSetters, part, choice); });
  };
  return FontPage(this, FHeaderFont);
}

QWidget* TPropTable::BuildFooterPage() {
  FFooterFont = new TFontBox({TMVLangText::MvEPColor}, FontNames(&Lab()), FTexts, FChoices, this);
  QFormLayout* form = FFooterFont->Form();
  FFooterVisible = new QCheckBox(FTexts.Text(TMVLangText::MvEPVisible), this);
  form->insertRow(0, QString(), FFooterVisible);
  FFooterHeight = LengthEdit(this);
  // Only one row is inserted above here, so row 3 puts the height in the same place as on the
  // header page.
  form->insertRow(3, FTexts.Text(TMVLangText::MvEPHeight), FFooterHeight);
  FSummary = new QComboBox(this);
  // The item order is the TMVFooterType value that the summary handler casts from: 0 for sum,
  // through 4 for count.
  for (TMVLangText text :
       {TMVLangText::MvEPSum, TMVLangText::MvEPAvg, TMVLangText::MvEPMin, TMVLangText::MvEPMax, TMVLangText::MvEPCount})
    FSummary->addItem(FTexts.Text(text));
  form->addRow(FTexts.Text(TMVLangText::MvEPSummary), FSummary);

  connect(FFooterVisible, &QCheckBox::toggled, this,
          [this](bool on) { ChangeColumn([on](TMVColumn& c) { c.SetShowFooter(on); }); });
  connect(FFooterHeight, &TMvSpinEditFloat::Changed, this, [this] {
    ChangeColumn([this](TMVColumn& c) { c.SetFooterHeight(static_cast<float>(FFooterHeight->ClampedValue())); },
                 FFooterHeight);
  });
  connect(FSummary, &QComboBox::activated, this, [this](int type) {
    ChangeColumn([type](TMVColumn& c) { c.SetFooterType(static_cast<TMVFooterType>(type)); });
  });
  FFooterFont->OnChange = [this](TFontPart part, const TFontChoice& choice) {
    ChangeColumn([&](TMVColumn& c) { ApplyFontChoice(c, kFooterSetters, part, choice); });
  };
  return FontPage(this, FFooterFont);
}

void TPropTable::ShowColumn() {
  const TMVColumn* column = Selected();
  // With no column, every column page is disabled.
  for (int i = 0; i < FColumnPages->count(); ++i) FColumnPages->widget(i)->setEnabled(column != nullptr);
  // The field list stays open: it names the field of the next column added.
  FField->setEnabled(true);
  if (!column) return;
  // Set only after the early return; every control below is filled under the guard.
  FShowing = true;
  // A field name that is missing from the list is added so setCurrentText can show it. An empty
  // name is not added.
  if (FField->findText(column->FieldName()) < 0 && !column->FieldName().isEmpty()) FField->addItem(column->FieldName());
  FField->setCurrentText(column->FieldName());
  FFormat->setText(column->Format());
  FWidth->SetAsInteger(column->Width());
  FValueFont->Show(ChoiceOf(column->ValueStyle(), column->FontHeight(), column->Color()));
  FHeaderVisible->setChecked(column->ShowTitle());
  FHeaderText->setText(column->Title());
  FHeaderHeight->SetValue(column->TitleHeight());
  FHeaderFont->Show(ChoiceOf(column->TitleStyle(), column->TitleFontHeight(), column->TitleColor()));
  FFooterVisible->setChecked(column->ShowFooter());
  FFooterHeight->SetValue(column->FooterHeight());
  FSummary->setCurrentIndex(static_cast<int>(column->FooterType()));
  FFooterFont->Show(ChoiceOf(column->FooterStyle(), column->FooterFontHeight(), column->FooterColor()));
  FShowing = false;
}
