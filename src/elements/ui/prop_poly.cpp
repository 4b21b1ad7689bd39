/*
 * Edits a poly-text's parts. The order list names each part, and the font box shows the selected
 * one, with rows for text, field, database, AI and format inserted at its top. List positions
 * start at 0 while the poly-text numbers its parts from 1, so every call into FPoly adds 1. Each
 * control's edit goes through ChangePart, which applies it to the selected part as an undo step.
 * ShowParts and ShowPart refill the controls from the element, with FShowing keeping those fills
 * from being written back.
 */
#include "elements/ui/prop_poly.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "elements/polytext/poly_text.h"
#include "elements/ui/font_box.h"
#include "elements/ui/order_list.h"
#include "model/custom_lab.h"

namespace {
// The setters are given by position: name, height, font colour, back colour (SetColor), bold,
// italic and underline. Align stays null, matching the box built below without an alignment row.
const TFontSetters<TMVDataPoly> kPartSetters{
    &TMVDataPoly::SetFontName, &TMVDataPoly::SetFontHeight, &TMVDataPoly::SetFontColor, &TMVDataPoly::SetColor,
    &TMVDataPoly::SetBold,     &TMVDataPoly::SetItalic,     &TMVDataPoly::SetUnderline};

// What the list shows for a part: its field when it prints one, else its text.
QString PartCaption(const TMVDataPoly& part) {
  // For example, a database part with field Name shows as "[Name]". A part with the database flag
  // off shows its text even when it has a field.
  return part.Database() && !part.FieldName().isEmpty() ? QLatin1Char('[') + part.FieldName() + QLatin1Char(']')
                                                        : part.Text();
}
}  // namespace

TPropPoly::TPropPoly(TMVPolyText& poly, const TMVLanguageFile& texts, const TDialogChoices& choices, QWidget* parent)
    : TElementDialog(poly, texts, choices, parent), FPoly(poly) {
  setWindowTitle(FTexts.Text(TMVLangText::MvPolyProp));
  FList = new TOrderList(FTexts, this);
  // The rows are a back colour with its own caption and the text colour as the font colour's
  // caption; the third member leaves out the alignment row.
  FFont = new TFontBox({TMVLangText::MvEPBackColor, TMVLangText::MvEPTextColor, false}, FontNames(&Lab()), FTexts,
                       FChoices, this);
  QFormLayout* form = FFont->Form();
  FText = new QLineEdit(this);
  form->insertRow(0, FTexts.Text(TMVLangText::MvEPText), FText);
  FField = new QComboBox(this);
  FField->setObjectName(QStringLiteral("Field"));
  QStringList fields;
  Lab().GetDataFields(fields, true, true, false, false);
  // The empty first item lets a part have no field.
  FField->addItem(QString());
  FField->addItems(fields);
  form->insertRow(1, FTexts.Text(TMVLangText::MvEPField), FField);
  FDatabase = new QCheckBox(FTexts.Text(TMVLangText::MvEPDatabase), this);
  form->insertRow(2, QString(), FDatabase);
  FIA = new QLineEdit(this);
  form->insertRow(3, FTexts.Text(TMVLangText::MvEPAI), FIA);
  FFormat = new QLineEdit(this);
  form->insertRow(4, FTexts.Text(TMVLangText::MvEPFormat), FFormat);

  auto* body = new QHBoxLayout;
  body->addWidget(FList);
  body->addWidget(FFont, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  AddButtons(layout);
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  FList->OnSelect = [this](int) { ShowPart(); };
  FList->OnMove = [this](int index, int step) {
    // Swaps parts index+1 and index+step+1, then selects the moved part at its new row, but only
    // when Change succeeds.
    if (Change([&] { FPoly.ExchangeDataElement(index + 1, index + step + 1); })) ShowParts(index + step);
  };
  FList->OnAdd = [this] { AddPart(); };
  FList->OnDelete = [this](int index) { DeletePart(index); };
  connect(FText, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Passing FText as typedIn makes a run of keystrokes one undo step. Only the edited item's
    // caption is renewed, not the whole list.
    ChangePart([&](TMVDataPoly& p) { p.SetText(text); }, FText);
    if (const TMVDataPoly* part = Selected()) FList->SetItemText(FList->Current(), PartCaption(*part));
  });
  connect(FField, &QComboBox::activated, this, [this](int index) {
    const QString field = FField->itemText(index);
    ChangePart([&](TMVDataPoly& p) { p.SetFieldName(field); });
    // The field can change the part's caption, so the list is refilled at the same row.
    ShowParts(FList->Current());
  });
  connect(FDatabase, &QCheckBox::toggled, this, [this](bool on) {
    ChangePart([on](TMVDataPoly& p) { p.SetDatabase(on); });
    // ChangePart already ignores the toggle that ShowPart's own setChecked causes. The FShowing
    // test also keeps the refill from running in the middle of that fill.
    if (!FShowing) ShowParts(FList->Current());
  });
  connect(FIA, &QLineEdit::textEdited, this,
          [this](const QString& text) { ChangePart([&](TMVDataPoly& p) { p.SetIA(text); }, FIA); });
  connect(FFormat, &QLineEdit::textEdited, this,
          [this](const QString& text) { ChangePart([&](TMVDataPoly& p) { p.SetFormat(text); }, FFormat); });
  FFont->OnChange = [this](TFontPart part, const TFontChoice& choice) {
    ChangePart([&](TMVDataPoly& p) { ApplyFontChoice(p, kPartSetters, part, choice); });
  };
  ShowParts(0);
}

TMVDataPoly* TPropPoly::Selected() const { return FPoly.GetElement(FList->Current() + 1); }

void TPropPoly::ShowParts(int current) {
  QStringList captions;
  for (int n = 1; n <= FPoly.GetElementCount(); ++n) captions << PartCaption(*FPoly.GetElement(n));
  FList->Fill(captions, std::max(0, current));
  ShowPart();
}

void TPropPoly::ShowPart() {
  const TMVDataPoly* part = Selected();
  FFont->setEnabled(part != nullptr);
  if (!part) return;
  FShowing = true;
  FText->setText(part->Text());
  // A field missing from the lab's list is added so the combo can still show it.
  if (FField->findText(part->FieldName()) < 0) FField->addItem(part->FieldName());
  FField->setCurrentText(part->FieldName());
  FDatabase->setChecked(part->Database());
  FIA->setText(part->IA());
  FFormat->setText(part->Format());
  // Alignment is given as tfLeft only to complete the struct, since this box has no alignment row.
  FFont->Show({part->FontName(), part->FontHeight(), part->FontColor(), part->Color(), part->Bold(), part->Italic(),
               part->Underline(), TTextFormat::tfLeft});
  FShowing = false;
}

void TPropPoly::ChangePart(const std::function<void(TMVDataPoly&)>& change, const QObject* typedIn) {
  TMVDataPoly* part = Selected();
  // Nothing is changed while the controls are being filled or when no part is selected.
  if (FShowing || !part) return;
  Change([&] { change(*part); }, typedIn);
}

void TPropPoly::AddPart() {
  // The proposed text is the stem followed by the next number, e.g. the stem and 3 when two parts
  // exist.
  const QString proposed = FTexts.Text(TMVLangText::MvEPAddStem) + QString::number(FPoly.GetElementCount() + 1);
  const std::optional<QString> text =
      AskText(FChoices, this, FTexts.Text(TMVLangText::MvEPAddText), FTexts.Text(TMVLangText::MvEPAddPrompt), proposed);
  if (!text) return;
  const QString field = FField->currentText();
  // The new part takes the field currently shown in the combo.
  Change([&] { TMVDataPoly::Create(&FPoly, true, field, QString(), *text); });
  // Selects the last list row, which is the count minus 1 in the list's 0-based positions.
  ShowParts(FPoly.GetElementCount() - 1);
}

void TPropPoly::DeletePart(int index) {
  // A poly-text keeps at least one part.
  if (FPoly.GetElementCount() <= 1) {
    // Deleting the only part is refused with a message instead of a change.
    Notify(Lab(), this, FTexts.Text(TMVLangText::MvEPCantDelete));
    return;
  }
  // ShowParts(index) then selects the part now at that position. If the last part was deleted,
  // Fill moves the selection to the new last row.
  if (Change([&] { FPoly.RemoveDataElement(index + 1); })) ShowParts(index);
}
