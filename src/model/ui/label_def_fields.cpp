/*
 * Builds the sheet-definition editors from a table of number fields, keeps them in FNumbers by
 * field, and turns every user edit into a FieldChanged signal carrying the field and its new text.
 * Show fills all editors from a definition while FShowing is set, so changes made by the code are
 * not reported. An event filter on every editor colours the focused one and emits FieldFocused for
 * the field it edits. Choosing a listed paper fills in the paper width and height and disables
 * their editors.
 */
#include "model/ui/label_def_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/float_edit.h"
#include "model/ui/form_group.h"
#include "model/ui/number_edits.h"
#include "model/ui/paper_combo.h"
#include "platform/paper_sizes.h"

namespace {
// The focused field's background: 0xFFE9BB as a colour value, light blue.
const QColor kFocusColor(0xBB, 0xE9, 0xFF);

// One number editor: the field it edits, its object name, its limits, and whether it holds a whole
// count instead of a length.
struct TNumberField {
  TMVLabelDefField Field;
  const char* Name;
  TMVValueLimits Limits;
  bool Count;
};
// Build makes one editor for each entry and Show fills them in this order; a field that is not
// listed here keeps a nullptr slot in FNumbers.
constexpr std::array<TNumberField, 10> kNumberFields{{
    {ldPaperWidth, "PaperWidth", kSizeLimits, false},
    {ldPaperHeight, "PaperHeight", kSizeLimits, false},
    {ldWidth, "Width", kSizeLimits, false},
    {ldHeight, "Height", kSizeLimits, false},
    {ldDiHor, "DiHor", kGapLimits, false},
    {ldDiVer, "DiVer", kGapLimits, false},
    {ldMarLeft, "MarLeft", kMarginLimits, false},
    {ldMarTop, "MarTop", kMarginLimits, false},
    {ldNuVer, "NuVer", kCountLimits, true},
    {ldNuHor, "NuHor", kCountLimits, true},
}};

// Changes only the Base role, the background of the edit area, on a copy of the widget's palette.
void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}
}  // namespace

TLabelDefFields::TLabelDefFields(const TMVLanguageFile& texts, QWidget* parent) : QWidget(parent) { Build(texts); }

void TLabelDefFields::Build(const TMVLanguageFile& texts) {
  using T = TMVLangText;
  FName = new QLineEdit(this);
  FName->setObjectName(QStringLiteral("DefName"));
  FUnits = new QComboBox(this);
  FUnits->setObjectName(QStringLiteral("DefUnits"));
  FUnits->addItems({texts.Text(T::MvLDUnitMM), texts.Text(T::MvLDUnitInch), texts.Text(T::MvLDUnitCM)});
  FPaper = new QComboBox(this);
  FPaper->setObjectName(QStringLiteral("DefPaper"));
  FillPaperCombo(*FPaper, texts);
  FRectangular = new QRadioButton(texts.Text(T::MvLDRectangular), this);
  FRectangular->setObjectName(QStringLiteral("DefRectangular"));
  FCircular = new QRadioButton(texts.Text(T::MvLDCircular), this);
  FCircular->setObjectName(QStringLiteral("DefCircular"));
  for (const TNumberField& f : kNumberFields) {
    // Counts and lengths come from different makers; the lambda below captures f by value, so it
    // stays valid after the loop.
    TMvSpinEditFloat* edit = f.Count ? MakeCountEdit(this, f.Name, f.Limits) : MakeLengthEdit(this, f.Name, f.Limits);
    FNumbers[f.Field] = edit;
    // Every change is clamped to the field's limits before it is reported; a count reports the
    // clamped integer as plain digits, and a length is formatted through FormatLabelDefNumber.
    connect(edit, &TMvSpinEditFloat::Changed, this, [this, edit, f] {
      const double value = edit->Clamp(f.Count ? edit->AsInteger() : edit->Value());
      Report(f.Field, f.Count ? QString::number(static_cast<int>(value)) : FormatLabelDefNumber(value));
    });
  }
  // Every editor gets this widget's event filter, which drives the focus highlight and
  // FieldFocused.
  for (QWidget* w : std::initializer_list<QWidget*>{FName, FUnits, FPaper, FRectangular, FCircular})
    w->installEventFilter(this);
  // FNumbers holds nullptr for fields without a number editor, so those slots are skipped.
  for (TMvSpinEditFloat* edit : FNumbers)
    if (edit) edit->installEventFilter(this);

  auto* name = new QHBoxLayout;
  name->addWidget(new QLabel(texts.Text(T::MvLDName), this));
  name->addWidget(FName, 1);
  name->addWidget(FUnits);
  auto* shape = new QWidget(this);
  auto* shapeRow = new QHBoxLayout(shape);
  shapeRow->setContentsMargins(0, 0, 0, 0);
  shapeRow->addWidget(FRectangular);
  shapeRow->addWidget(FCircular);
  // Hands the layout the number editor of a field as a plain widget.
  const auto number = [this](TMVLabelDefField f) -> QWidget* { return FNumbers[f]; };
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The name row spans both columns, and the six groups below it fill two per row.
  layout->addLayout(name, 0, 0, 1, 2);
  layout->addWidget(FormGroup(this, texts.Text(T::MvLDPaper),
                              {{QString(), FPaper},
                               {texts.Text(T::MvLDWidth), number(ldPaperWidth)},
                               {texts.Text(T::MvLDHeight), number(ldPaperHeight)}}),
                    1, 0);
  layout->addWidget(
      FormGroup(this, texts.Text(T::MvLDDimensions),
                {{texts.Text(T::MvLDWidth), number(ldWidth)}, {texts.Text(T::MvLDHeight), number(ldHeight)}}),
      1, 1);
  layout->addWidget(
      FormGroup(this, texts.Text(T::MvLDGaps),
                {{texts.Text(T::MvLDHorizontal), number(ldDiHor)}, {texts.Text(T::MvLDVertical), number(ldDiVer)}}),
      2, 0);
  layout->addWidget(
      FormGroup(this, texts.Text(T::MvLDMargins),
                {{texts.Text(T::MvLDLeft), number(ldMarLeft)}, {texts.Text(T::MvLDTop), number(ldMarTop)}}),
      2, 1);
  layout->addWidget(
      FormGroup(this, texts.Text(T::MvLDLayout),
                {{texts.Text(T::MvLDRows), number(ldNuHor)}, {texts.Text(T::MvLDColumns), number(ldNuVer)}}),
      3, 0);
  layout->addWidget(FormGroup(this, texts.Text(T::MvLDLabelType), {{QString(), shape}}), 3, 1);

  connect(FName, &QLineEdit::textEdited, this, [this](const QString& text) { Report(ldName, text); });
  // activated fires only when the user makes a choice, so Show's setCurrentIndex reports nothing;
  // a new unit also resets the step of every editor that has decimal digits.
  connect(FUnits, &QComboBox::activated, this, [this](int index) {
    Report(ldUnits, QString::number(index));
    for (TMvSpinEditFloat* edit : FNumbers)
      if (edit && edit->Digits() > 0) SetLengthStep(*edit, static_cast<TMVUnits>(index));
  });
  connect(FPaper, &QComboBox::activated, this, &TLabelDefFields::ChoosePaper);
  // toggled fires on both buttons, so listening to the circular one alone reports 1 or 0 exactly
  // once for each switch.
  connect(FCircular, &QRadioButton::toggled, this,
          [this](bool on) { Report(ldLabelType, QString::number(on ? 1 : 0)); });
}

// FShowing is set for the whole of Show, so the signals the editors emit while being filled never
// reach FieldChanged.
void TLabelDefFields::Report(TMVLabelDefField field, const QString& text) {
  if (!FShowing) emit FieldChanged(field, text);
}

void TLabelDefFields::ChoosePaper(int index) {
  const std::span<const TMVPaperSize> papers = PaperSizes();
  // Indices outside the paper list, such as -1, are ignored.
  if (index < 0 || index >= static_cast<int>(papers.size())) return;
  const TMVPaperSize& paper = papers[static_cast<size_t>(index)];
  Report(ldPaperName, QLatin1String(paper.Name));
  // A listed paper brings its size, in the definition's unit.
  if (&paper != &UserPaperSize()) {
    // A scratch definition in the combo's current unit converts the paper size through SetPaper;
    // the width and height then go into their editors.
    TMVLabelDef def;
    def.Units = FUnits->currentIndex();
    def.SetPaper(paper);
    for (auto [field, value] : {std::pair{ldPaperWidth, def.PaperWidth}, std::pair{ldPaperHeight, def.PaperHeight}})
      FNumbers[field]->SetValue(value);  // reports the field
  }
  EnablePaperSize();
}

void TLabelDefFields::EnablePaperSize() {
  // The combo's last entry is treated as the user-defined paper, the only paper whose width and
  // height may be typed.
  const bool user = FPaper->currentIndex() == FPaper->count() - 1;
  FNumbers[ldPaperWidth]->setEnabled(user);
  FNumbers[ldPaperHeight]->setEnabled(user);
}

// FShowing stays true until the end, so every update, including the toggled signal from
// setChecked, stays unreported. A null definition shows the TMVLabelDef defaults in disabled
// fields.
void TLabelDefFields::Show(const TMVLabelDefFields* fields) {
  FShowing = true;
  setEnabled(fields != nullptr);
  const TMVLabelDef def = fields ? TMVLabelDef::FromFields(*fields) : TMVLabelDef();
  FName->setText(def.Name);
  // Units outside the three combo entries are clamped, so a stored 5 shows as entry 2.
  FUnits->setCurrentIndex(std::clamp(def.Units, 0, 2));
  ShowPaper(*FPaper, def.PaperName);
  (def.LabelType == 1 ? FCircular : FRectangular)->setChecked(true);
  // Indexed by TMVLabelDefField, because the loop reads values[f.Field], so the entries must
  // follow the enum's order; the leading zeros fill the slots of fields that kNumberFields does
  // not list.
  const std::array<double, ldFieldCount> values{0,
                                                0,
                                                0,
                                                0,
                                                def.PaperWidth,
                                                def.PaperHeight,
                                                def.Width,
                                                def.Height,
                                                def.DiHor,
                                                def.DiVer,
                                                def.MarLeft,
                                                def.MarTop,
                                                static_cast<double>(def.NuVer),
                                                static_cast<double>(def.NuHor)};
  for (const TNumberField& f : kNumberFields) {
    TMvSpinEditFloat* edit = FNumbers[f.Field];
    // The step follows the shown unit before the value is set.
    SetLengthStep(*edit, static_cast<TMVUnits>(FUnits->currentIndex()));
    if (f.Count)
      edit->SetAsInteger(static_cast<int>(kCountLimits.Clamp(values[f.Field])));
    else
      edit->SetValue(values[f.Field]);
  }
  EnablePaperSize();
  FShowing = false;
}

// The label type answers with whichever radio button is checked; every other field returns its
// FNumbers slot, which is nullptr when the field has no editor.
QWidget* TLabelDefFields::Editor(TMVLabelDefField field) const {
  switch (field) {
    case ldName:
      return FName;
    case ldUnits:
      return FUnits;
    case ldPaperName:
      return FPaper;
    case ldLabelType:
      return FRectangular->isChecked() ? FRectangular : FCircular;
    default:
      return FNumbers[field];
  }
}

void TLabelDefFields::FocusField(TMVLabelDefField field) {
  // A field without an editor is ignored.
  if (QWidget* editor = Editor(field)) editor->setFocus(Qt::OtherFocusReason);
}

// On focus out the editor takes back this widget's own base colour. An unchecked radio button
// still reports ldLabelType, because Editor returns only the checked one. Returning the base
// filter lets the event go on to the editor.
bool TLabelDefFields::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    auto* widget = static_cast<QWidget*>(watched);
    SetBackground(widget, event->type() == QEvent::FocusIn ? kFocusColor : palette().color(QPalette::Base));
    if (event->type() == QEvent::FocusIn)
      for (int f = 0; f < ldFieldCount; ++f)
        if (Editor(static_cast<TMVLabelDefField>(f)) == widget ||
            (f == ldLabelType && (widget == FRectangular || widget == FCircular)))
          emit FieldFocused(static_cast<TMVLabelDefField>(f));
  }
  return QWidget::eventFilter(watched, event);
}
