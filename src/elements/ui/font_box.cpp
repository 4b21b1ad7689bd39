/*
 * Builds a form of font controls and keeps a TFontChoice in step with them. Each control's signal
 * writes its field into FChoice and calls Report with the part that changed, and Report passes
 * that part and the whole choice to OnChange. Show fills the controls from a choice with FShowing
 * set, so the signals the fill itself sets off are not reported. The back colour and alignment
 * rows exist only when TFontRows asks for them, and their pointers stay null otherwise.
 */
#include "elements/ui/font_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>

#include "editor/float_edit.h"

namespace {
// Font heights a dialog offers, in the document's unit.
constexpr double kMaxFontHeight = 500;
}  // namespace

TFontBox::TFontBox(const TFontRows& rows, const QStringList& fonts, const TMVLanguageFile& texts,
                   const TDialogChoices& choices, QWidget* parent)
    : QWidget(parent) {
  FForm = new QFormLayout(this);
  FForm->setContentsMargins(0, 0, 0, 0);
  FName = new QComboBox(this);
  FName->addItems(fonts);
  FName->setObjectName(QStringLiteral("FontName"));
  FForm->addRow(texts.Text(TMVLangText::MvEPFont), FName);
  FHeight = new TMvSpinEditFloat(this);
  // The spin box offers heights only up to kMaxFontHeight.
  FHeight->SetMaxValue(kMaxFontHeight);
  FHeight->setObjectName(QStringLiteral("FontHeight"));
  FForm->addRow(texts.Text(TMVLangText::MvEPFontHeight), FHeight);
  FFontColor = new TColorSwatch(choices.ChooseColor, this);
  FFontColor->setObjectName(QStringLiteral("FontColor"));
  FForm->addRow(texts.Text(rows.FontColor), FFontColor);
  // rows.BackColor holds the row's caption, so its presence alone adds the row.
  if (rows.BackColor) {
    FBackColor = new TColorSwatch(choices.ChooseColor, this);
    FBackColor->setObjectName(QStringLiteral("BackColor"));
    FForm->addRow(texts.Text(*rows.BackColor), FBackColor);
  }
  auto* style = new QHBoxLayout;
  FBold = new QCheckBox(texts.Text(TMVLangText::MvEPBold), this);
  FItalic = new QCheckBox(texts.Text(TMVLangText::MvEPItalic), this);
  FUnderline = new QCheckBox(texts.Text(TMVLangText::MvEPUnderline), this);
  for (QCheckBox* box : {FBold, FItalic, FUnderline}) style->addWidget(box);
  style->addStretch();
  FForm->addRow(QString(), style);
  if (rows.Align) {
    FAlign = new QButtonGroup(this);
    auto* align = new QHBoxLayout;
    const std::pair<TTextFormat, TMVLangText> kAligns[] = {{TTextFormat::tfLeft, TMVLangText::MvEPLeft},
                                                           {TTextFormat::tfCenter, TMVLangText::MvEPCenter},
                                                           {TTextFormat::tfRight, TMVLangText::MvEPRight}};
    for (const auto& [value, text] : kAligns) {
      auto* button = new QRadioButton(texts.Text(text), this);
      // Each radio button's id is the TTextFormat value itself. idClicked can therefore give the
      // alignment back through a cast, and AlignButton finds a button by its value.
      FAlign->addButton(button, static_cast<int>(value));
      align->addWidget(button);
    }
    align->addStretch();
    FForm->addRow(QString(), align);
    connect(FAlign, &QButtonGroup::idClicked, this, [this](int id) {
      FChoice.Align = static_cast<TTextFormat>(id);
      Report(TFontPart::Align);
    });
  }

  // activated fires only on the user's pick, not on setCurrentText in Show.
  connect(FName, &QComboBox::activated, this, [this](int index) {
    FChoice.FontName = FName->itemText(index);
    Report(TFontPart::Name);
  });
  connect(FHeight, &TMvSpinEditFloat::Changed, this, [this] {
    FChoice.FontHeight = static_cast<float>(FHeight->ClampedValue());
    Report(TFontPart::Height);
  });
  connect(FFontColor, &TColorSwatch::Chosen, this, [this](TColor c) {
    FChoice.FontColor = c;
    Report(TFontPart::FontColor);
  });
  if (FBackColor)
    connect(FBackColor, &TColorSwatch::Chosen, this, [this](TColor c) {
      FChoice.BackColor = c;
      Report(TFontPart::BackColor);
    });
  // Each connection captures its own part by copy (part = part), since a structured binding cannot
  // be captured directly before C++20. The nested conditional then picks which FChoice flag to
  // assign.
  const std::pair<QCheckBox*, TFontPart> kStyles[] = {
      {FBold, TFontPart::Bold}, {FItalic, TFontPart::Italic}, {FUnderline, TFontPart::Underline}};
  for (const auto& [box, part] : kStyles)
    connect(box, &QCheckBox::toggled, this, [this, part = part](bool on) {
      (part == TFontPart::Bold ? FChoice.Bold : part == TFontPart::Italic ? FChoice.Italic : FChoice.Underline) = on;
      Report(part);
    });
}

void TFontBox::Show(const TFontChoice& choice) {
  FShowing = true;
  FChoice = choice;
  // A font the list lacks is still shown as the object's.
  if (FName->findText(choice.FontName) < 0) FName->addItem(choice.FontName);
  FName->setCurrentText(choice.FontName);
  FHeight->SetValue(choice.FontHeight);
  FFontColor->SetValue(choice.FontColor);
  if (FBackColor) FBackColor->SetValue(choice.BackColor);
  FBold->setChecked(choice.Bold);
  FItalic->setChecked(choice.Italic);
  FUnderline->setChecked(choice.Underline);
  if (FAlign) {
    // Justified has no button: none is checked then.
    FAlign->setExclusive(false);
    // With the group made non-exclusive, the loop may uncheck every button, which an exclusive
    // group would refuse. A button is checked only when its id equals the value.
    for (QAbstractButton* b : FAlign->buttons()) b->setChecked(FAlign->id(b) == static_cast<int>(choice.Align));
    FAlign->setExclusive(true);
  }
  FShowing = false;
}

QCheckBox* TFontBox::Style(TFontPart part) const {
  // Any part other than Bold and Italic gives the underline box.
  return part == TFontPart::Bold ? FBold : part == TFontPart::Italic ? FItalic : FUnderline;
}

QAbstractButton* TFontBox::AlignButton(TTextFormat value) const {
  return FAlign ? FAlign->button(static_cast<int>(value)) : nullptr;
}

void TFontBox::Report(TFontPart part) {
  // FChoice has already been updated by the handler. The report is dropped while Show is filling
  // the controls or when no OnChange is set.
  if (!FShowing && OnChange) OnChange(part, FChoice);
}
