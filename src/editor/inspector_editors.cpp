// The in-place editors of the inspector's rows and the actions of a click
// in a row's value column.

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>

#include "editor/custom_editor.h"
#include "editor/custom_inspector.h"
#include "editor/float_edit.h"
#include "elements/image/image.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "model/front_end.h"

namespace {
using K = TMVElementProp;

// OpenEditControl tests the kinds in this order: text, then float, then drop-down. Each kind gets
// the first editor whose test it passes.
bool IsTextKind(K k) { return k == K::epString || k == K::epInteger || k == K::epText; }
// Number rows, from RowCount and ColCount, still use the spin editor, which MakeFloatEdit then
// sets to no decimals and a step of 1.
bool IsFloatKind(K k) { return k == K::epFloat || k == K::epRatio || k == K::epFactor || k == K::epNumber; }
// The position pickers choose among the identifiers as an enumeration does;
// the paragraph alignment has its strip of pictures.
bool IsDropDownKind(K k) {
  // Font, field and angle rows use the box but are not enumerations, so MakeDropDown matches them
  // by text and may leave them typeable.
  return k == K::epEnum || k == K::epFontName || k == K::epFieldName || k == K::epAngle || k == K::epAlignText ||
         k == K::epAlignEle;
}
// Enumeration values are indices into the identifiers, so their box is never editable and is
// positioned by index.
bool IsEnumKind(K k) { return k == K::epEnum || k == K::epAlignText || k == K::epAlignEle; }
// These kinds get no in-place editor; ValueAction passes them to the element's property dialog
// through ShowElementProp.
bool IsDialogKind(K k) {
  return k == K::epChar || k == K::epParaText || k == K::epTable || k == K::epDataPoly || k == K::epCode ||
         k == K::epAlignPara;
}
}  // namespace

// Clamps the index into the rows, so with 10 rows a request for 15 selects row 9. Choosing the
// current row again while its editor is open does nothing, which keeps any text typed so far.
void TMVCustomInspector::SelectRow(int i) {
  if (FPropArray.empty()) return;
  i = std::clamp(i, 0, Count() - 1);
  if (i == FActiveProp && FEditControl) return;
  FreeEditControl();
  FActiveProp = i;
  OpenEditControl();
  ScrollIntoView();
}

void TMVCustomInspector::FreeEditControl() {
  if (!FEditControl) return;
  // The editors' change handlers all test FFilling, so a signal emitted while the editor is taken
  // down is not applied.
  FFilling = true;
  QWidget* control = FEditControl;
  // FEditControl is cleared first, so eventFilter and ShowEditValue see no editor during teardown.
  // deleteLater leaves the deletion to the event loop.
  FEditControl = nullptr;
  control->removeEventFilter(this);
  control->hide();
  control->deleteLater();
  FFilling = false;
  // The saved values belong to the editor being closed.
  FOriginal.clear();
}

// Needs a valid FActiveProp. Boolean, colour, file image and dialog kinds get no editor here;
// ValueAction acts on them instead.
void TMVCustomInspector::OpenEditControl() {
  const TMvProp& row = FPropArray[static_cast<size_t>(FActiveProp)];
  QWidget* control = nullptr;
  // The makers fill in the current value, and FFilling keeps the change signals that this fires
  // from being applied back to the targets.
  FFilling = true;
  if (IsTextKind(row.Kind))
    control = MakeTextEdit(row);
  else if (IsFloatKind(row.Kind))
    control = MakeFloatEdit(row);
  else if (IsDropDownKind(row.Kind))
    control = MakeDropDown(row);
  FFilling = false;
  if (!control) return;
  // One value per target is kept, so Escape can restore each selected element to its own value
  // even when they differed.
  for (TMVPersistent* t : Targets()) FOriginal.push_back(row.TypeInfo->Get(*t));
  control->setObjectName(QStringLiteral("InspectorEdit"));
  // The filter also goes on the editor's direct child widgets, such as an editable box's line
  // edit, so eventFilter sees Escape and Tab typed there.
  control->installEventFilter(this);
  for (QObject* child : control->children())
    if (child->isWidgetType()) child->installEventFilter(this);
  FEditControl = control;
  // The index relative to FTopProp places the editor over the value cell of that visible row.
  control->setGeometry(GetVisibleItemRect(FActiveProp - FTopProp, true));
  control->show();
  control->setFocus();
  if (auto* box = qobject_cast<QComboBox*>(control); box && FDropDownSelect) box->showPopup();
}

// textEdited fires only for the user's typing, not for the setText below, so every keystroke is
// applied at once.
QWidget* TMVCustomInspector::MakeTextEdit(const TMvProp& row) {
  auto* edit = new QLineEdit(viewport());
  edit->setFrame(false);
  edit->setFont(QFont(FFontName, font().pointSize()));
  edit->setText(row.Valor.toString());
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!FFilling) Apply(text, true);
  });
  return edit;
}

// Ratio rows step by 0.01 up to 6, and factor rows step by 0.05 from 1 to 4. Other float rows keep
// the spin editor's own step and range. All three values go to OnFloatEdit, if set, before they
// are applied.
QWidget* TMVCustomInspector::MakeFloatEdit(const TMvProp& row) {
  auto* edit = new TMvSpinEditFloat(viewport());
  edit->setFont(QFont(QStringLiteral("Verdana"), 9));
  edit->setFrame(false);
  if (row.Kind == K::epNumber) {
    edit->SetDigits(0);
    edit->SetIncrement(1);
  } else {
    double increment = row.Kind == K::epRatio ? 0.01 : row.Kind == K::epFactor ? 0.05 : edit->Increment();
    double minValue = row.Kind == K::epFactor ? 1 : edit->MinValue();
    double maxValue = row.Kind == K::epRatio ? 6 : row.Kind == K::epFactor ? 4 : edit->MaxValue();
    if (OnFloatEdit) OnFloatEdit(this, row.Name, increment, minValue, maxValue);
    edit->SetIncrement(increment);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
  }
  if (row.Kind == K::epNumber)
    edit->SetAsInteger(row.Valor.toInt());
  else
    edit->SetValue(row.Valor.toDouble());
  // Digits() tells a number row from a float row: a number row applies an integer, the others
  // apply the editor's ClampedValue.
  connect(edit, &TMvSpinEditFloat::Changed, this, [this, edit] {
    if (FFilling) return;
    if (edit->Digits() == 0)
      Apply(QVariant::fromValue<qint64>(edit->AsInteger()), true);
    else
      Apply(edit->ClampedValue(), true);
  });
  return edit;
}

// Font names come from the lab's font list event when it supplies any, otherwise from every family
// QFontDatabase lists. Angles offer the four quarter turns, and the remaining kinds list the
// enumeration's identifiers.
QStringList TMVCustomInspector::DropDownItems(const TMvProp& row) const {
  QStringList items;
  TMVCustomLab* lab = Lab();
  switch (row.Kind) {
    case K::epFontName:
      if (lab && lab->OnGetFontListEvent) lab->OnGetFontListEvent(lab, items);
      if (items.isEmpty()) items = QFontDatabase::families();
      break;
    case K::epFieldName: {
      const auto* primary = dynamic_cast<const TMVElement*>(Targets().front());
      // A primary target that is not an element is treated as text when the field list is chosen.
      const TMVEle kind = primary ? primary->ElementType() : TMVEle::deText;
      const bool image = kind == TMVEle::deImage;
      if (lab) lab->GetDataFields(items, true, !image, kind == TMVEle::deSymbol, image);
      break;
    }
    case K::epAngle:
      items = {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")};
      break;
    default:
      items = row.TypeInfo->EnumIds;
      break;
  }
  return items;
}

QWidget* TMVCustomInspector::MakeDropDown(const TMvProp& row) {
  auto* box = new QComboBox(viewport());
  box->setFrame(false);
  // Only the font, field and angle boxes can be typed in, and only while FDropDownSelect is off.
  box->setEditable(!FDropDownSelect && !IsEnumKind(row.Kind));
  box->addItems(DropDownItems(row));
  // An enumeration value of 2 selects the third identifier. Other values are looked up by text,
  // and a text not in the list gives index -1, which selects nothing.
  if (IsEnumKind(row.Kind))
    box->setCurrentIndex(static_cast<int>(row.Valor.toLongLong()));
  else
    box->setCurrentIndex(box->findText(row.Valor.toString()));
  // An editable box shows the stored text even when the list lacks it, for example an angle of 45.
  if (box->isEditable()) box->setEditText(row.Valor.toString());
  // Enumerations are set by identifier, the others by their text.
  connect(box, &QComboBox::activated, this, [this, box](int index) {
    // activated fires only for a choice the user makes; an index of -1 is skipped.
    if (!FFilling && index >= 0) Apply(box->itemText(index), false);
  });
  return box;
}

// Puts the current row's value back into whichever editor is open, by the same rules used when it
// was made. FFilling keeps the editor's change signals from applying the value again.
void TMVCustomInspector::ShowEditValue() {
  if (!FEditControl || FActiveProp < 0) return;
  const TMvProp& row = FPropArray[static_cast<size_t>(FActiveProp)];
  FFilling = true;
  if (auto* edit = qobject_cast<QLineEdit*>(FEditControl))
    edit->setText(row.Valor.toString());
  else if (auto* number = qobject_cast<TMvSpinEditFloat*>(FEditControl))
    number->Digits() == 0 ? number->SetAsInteger(row.Valor.toInt()) : number->SetValue(row.Valor.toDouble());
  else if (auto* box = qobject_cast<QComboBox*>(FEditControl))
    IsEnumKind(row.Kind) ? box->setCurrentIndex(static_cast<int>(row.Valor.toLongLong()))
                         : box->setCurrentText(row.Valor.toString());
  FFilling = false;
}

// With no saved values (no editor was opened), nothing is applied. Otherwise each target gets back
// its value from before editing, and the editor is refreshed to match.
void TMVCustomInspector::RestoreValues() {
  if (FOriginal.empty()) return;
  Apply(FOriginal, true);
  ShowEditValue();
}

void TMVCustomInspector::ValueAction() {
  if (FActiveProp < 0 || FPropArray.empty()) return;
  const TMvProp& row = FPropArray[static_cast<size_t>(FActiveProp)];
  const std::vector<TMVPersistent*> targets = Targets();
  if (row.Kind == K::epBoolean) {
    // Each element gets its own value negated.
    std::vector<QVariant> values;
    // Each value is read from its own target, not from the row's Valor, so a mixed selection of 0
    // and 1 becomes 1 and 0.
    for (TMVPersistent* t : targets)
      values.push_back(QVariant::fromValue<qint64>(row.TypeInfo->Get(*t).toLongLong() != 0 ? 0 : 1));
    Apply(values, false);
  } else if (row.Kind == K::epColor) {
    const auto current = static_cast<TColor>(row.Valor.toLongLong());
    // ChooseColor, when set, replaces the standard dialog. The dialog's colour is packed with red
    // in the low byte, then green, then blue, so (255, 128, 0) gives 0x0080FF. A cancelled dialog
    // gives no colour, and nothing is applied.
    const std::optional<TColor> chosen = ChooseColor ? ChooseColor(current, this) : [&]() -> std::optional<TColor> {
      const QColor c = QColorDialog::getColor(ToQColor(current), this);
      if (!c.isValid()) return std::nullopt;
      return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
    }();
    if (chosen) Apply(QVariant::fromValue<qint64>(*chosen), false);
  } else if (row.Kind == K::epFileImage) {
    TMVCustomLab* lab = Lab();
    // Without a lab and its front end no file can be chosen. An empty name applies nothing.
    TMVFrontEnd* frontEnd = lab ? lab->FrontEnd() : nullptr;
    const QString file =
        frontEnd ? frontEnd->ChooseFile(TMVFileChoice::fcOpen, lab->ImagesDir, TMVImage::PictureFilter(lab->OnlyBitmap))
                 : QString();
    if (!file.isEmpty()) Apply(file, false);
  } else if (IsDialogKind(row.Kind)) {
    ShowElementProp(row);
  }
  // The list is repainted even when nothing was chosen.
  viewport()->update();
}

void TMVCustomInspector::ShowElementProp(const TMvProp& row) {
  const std::vector<TMVPersistent*> targets = Targets();
  // Only the first target is passed to the dialog. Afterwards every row is reread, because the
  // dialog may have changed more than this one.
  auto* element = targets.empty() ? nullptr : dynamic_cast<TMVElement*>(targets.front());
  if (!element || !OnShowElementProp) return;
  // The dialog may close with the row's editor gone; the name is copied.
  const QString name = row.Name;
  OnShowElementProp(element, name);
  RereadValues();
  viewport()->update();
}

bool TMVCustomInspector::TextDialogEnabled(const TMvProp& row) const {
  const TMVCustomLab* lab = Lab();
  // Holds only for text rows, and only when both the inspector's FShowUnicodeEditor and the lab's
  // UseUnicodeEditor are set; mousePressEvent then lets the caption open the dialog.
  return row.Kind == K::epText && FShowUnicodeEditor && lab && lab->UseUnicodeEditor;
}

void TMVCustomInspector::ChangeText(const QString& value) {
  // A text equal to the row's current value is ignored, so repeating the same text applies
  // nothing.
  if (FActiveProp < 0 || value == FPropArray[static_cast<size_t>(FActiveProp)].Valor.toString()) return;
  Apply(value, true);
}

void TMVCustomInspector::ChangeValue(const QVariant& value) { Apply(value, false); }

// Gives the current row's value cell in screen coordinates, or an empty rectangle when no row is
// current.
QRect TMVCustomInspector::ActiveValueCell() const {
  if (FActiveProp < 0) return {};
  const QRect cell = GetVisibleItemRect(FActiveProp - FTopProp, true);
  return {viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

bool TMVCustomInspector::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the editor or its direct children are handled. Escape restores the earlier
  // values and keeps the editor open. Unmodified Tab gives focus back to the list. Both keys are
  // consumed, and everything else goes to the base class.
  if (event->type() == QEvent::KeyPress && FEditControl &&
      (watched == FEditControl || watched->parent() == FEditControl)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      RestoreValues();
      return true;
    }
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
      setFocus();
      return true;
    }
  }
  return TMVBaseInspector::eventFilter(watched, event);
}
