/*
 * Routes the editor's and the inspector's dialog requests to the right dialog for an element. The
 * constructor installs handlers on the inspector's property-row event and on the editor's
 * double-click and insert events. Each handler leads to ShowElementProp or ShowElementDialog,
 * which pick a dialog by the element's kind or class and run it through Exec. Single-line texts
 * use the text dialog: from an inspector row every edit is written through the inspector, while
 * from the canvas OK makes one undo step. After a canvas dialog the editor is updated with true;
 * after an inspector dialog, with false.
 */
#include "elements/ui/element_dialogs.h"

#include <QPlainTextEdit>
#include <QWidget>

#include "editor/custom_editor.h"
#include "editor/custom_inspector.h"
#include "elements/polytext/poly_text.h"
#include "elements/symbol/symbol.h"
#include "elements/table/table.h"
#include "elements/ui/ed_text.h"
#include "elements/ui/just_text.h"
#include "elements/ui/prop_para.h"
#include "elements/ui/prop_poly.h"
#include "elements/ui/prop_sym.h"
#include "elements/ui/prop_table.h"
#include "model/custom_lab.h"
#include "model/data_element.h"

namespace {
// Names are compared without regard to case, so "text" and "TEXT" both match "Text".
bool Is(const QString& name, const char* other) { return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0; }

// The single-line text a double click on the canvas edits, by kind.
const char* CanvasText(TMVEle kind) {
  switch (kind) {
    case TMVEle::deText:
    case TMVEle::deAddText:
      return "Text";
    case TMVEle::deAskText:
      return "Question";
    case TMVEle::deBar:
      return "BarCode";
    default:
      return nullptr;
  }
}

// Only data elements have a font name; the text dialog of any other element gets Arial.
QString FontOf(const TMVElement& element) {
  const auto* data = dynamic_cast<const TMVData*>(&element);
  return data ? data->FontName() : QStringLiteral("Arial");
}
}  // namespace

TElementDialogs::TElementDialogs(TMVCustomEditor& editor, TMVCustomInspector& inspector, QWidget* parent)
    : QObject(parent), Exec([](QDialog& dialog) { return dialog.exec(); }), FEditor(editor), FInspector(inspector) {
  inspector.OnShowElementProp = [this](TMVElement* element, const QString& propName) {
    if (element) ShowElementProp(*element, propName);
  };
  // On the canvas the inspector is rebuilt afterwards; from the inspector
  // it keeps its current row and rereads the values itself.
  editor.OnSelectDblClick = [this](TMVCustomEditor* sender) {
    // Only a selection that actually has a dialog leads to an editor update.
    if (TMVElement* element = sender->GetSelect(); element && ShowElementDialog(*element)) FEditor.UpdateEditor(true);
  };
  editor.OnInserted = [this](TMVCustomEditor*, TMVElement* inserted) {
    // Of the inserted elements, only paragraphs open their dialog at once, with inserted set.
    if (inserted && inserted->ElementType() == TMVEle::deParagraph && ShowElementDialog(*inserted, true))
      FEditor.UpdateEditor(true);
  };
}

QWidget* TElementDialogs::Parent() const { return FEditor.window(); }

void TElementDialogs::ShowElementProp(TMVElement& element, const QString& propName) {
  // A paragraph's alignment gets the picture strip instead of a dialog; the Alignment row of any
  // other element falls through to its full dialog.
  if (Is(propName, "Alignment") && element.ElementType() == TMVEle::deParagraph) return ChooseAlignment(element);
  const bool rowText = Is(propName, "Text") || Is(propName, "Before") || Is(propName, "After") ||
                       Is(propName, "Question") || Is(propName, "Answer") || Is(propName, "BarCode");
  // A paragraph's text and the code of a two-dimensional symbol have many lines.
  if (rowText && !TPropPara::Serves(element)) return EditRowText(element);
  if (ShowElementDialog(element)) FEditor.UpdateEditor(false);
}

bool TElementDialogs::ShowElementDialog(TMVElement& element, bool inserted) {
  TMVCustomLab& lab = *element.Owner();
  const TMVLanguageFile texts = DialogTexts(&lab);
  // The order of these tests matters. Kinds with a canvas text are caught by kind first. Elements
  // that TPropPara serves then get it even if they are also one of the classes tested below.
  if (const char* propName = CanvasText(element.ElementType())) {
    EditText(element, QLatin1String(propName));
  } else if (TPropPara::Serves(element)) {
    TPropPara dialog(element, texts, Parent());
    if (inserted) dialog.Edit()->selectAll();
    Exec(dialog);
  } else if (auto* table = dynamic_cast<TMVTable*>(&element)) {
    TPropTable dialog(*table, texts, Choices, Parent());
    Exec(dialog);
  } else if (auto* poly = dynamic_cast<TMVPolyText*>(&element)) {
    TPropPoly dialog(*poly, texts, Choices, Parent());
    Exec(dialog);
  } else if (auto* symbol = dynamic_cast<TMVSymbol*>(&element)) {
    TPropSym dialog(*symbol, FEditor.MarkColor(), texts, Choices, Parent());
    Exec(dialog);
  } else {
    return false;
  }
  return true;
}

void TElementDialogs::EditRowText(TMVElement& element) {
  // Without an active inspector row there is no value to edit, so no dialog opens.
  const int row = FInspector.ActiveProp();
  if (row < 0) return;
  const QString original = FInspector.Row(row).Valor.toString();
  TMvEdText dialog(original, FontOf(element), DialogTexts(element.Owner()), Parent());
  dialog.OnChange = [this](const QString& text) { FInspector.ChangeText(text); };
  // Every edit has already been sent to the inspector, so Cancel must write the original text back
  // rather than just close.
  if (Exec(dialog) != QDialog::Accepted) FInspector.ChangeText(original);
}

void TElementDialogs::EditText(TMVElement& element, const QString& propName) {
  TMvEdText dialog(GetPropValue(element, propName).toString(), FontOf(element), DialogTexts(element.Owner()), Parent());
  if (Exec(dialog) != QDialog::Accepted) return;
  const QString text = dialog.Text();
  // An unchanged text makes no undo step.
  if (text == GetPropValue(element, propName).toString()) return;
  ApplyChange(*element.Owner(), [&] { SetPropValue(element, propName, text); });
}

void TElementDialogs::ChooseAlignment(TMVElement& element) {
  const auto current = static_cast<TTextFormat>(GetPropValue(element, QStringLiteral("Alignment")).toLongLong());
  TFJustText strip(current, FInspector.ActiveValueCell(), Parent());
  // Cancel, or picking the current value again, changes nothing. Otherwise the value goes through
  // the inspector as the same 64-bit integer form it was read in.
  if (Exec(strip) != QDialog::Accepted || strip.Chosen() == current) return;
  FInspector.ChangeValue(QVariant::fromValue<qint64>(static_cast<qint64>(strip.Chosen())));
}
