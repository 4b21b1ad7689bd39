#pragma once

// Opens the properties dialog of an element: from the inspector's rows
// that have one, on a double click of the selection on the canvas, and
// for a paragraph just inserted.

#include <QObject>
#include <functional>

#include "elements/ui/dialog_support.h"

class QDialog;
class QWidget;
class TMVCustomEditor;
class TMVCustomInspector;
class TMVElement;

class TElementDialogs : public QObject {
  Q_OBJECT

 public:
  // Takes over the inspector's and the editor's dialog events.
  TElementDialogs(TMVCustomEditor& editor, TMVCustomInspector& inspector, QWidget* parent);

  // The dialog of an inspector row of the element.
  void ShowElementProp(TMVElement& element, const QString& propName);
  // The dialog of the element, opened on the canvas; false when it has none.
  // For an element just inserted, its placeholder text is selected, so that
  // typing replaces it.
  bool ShowElementDialog(TMVElement& element, bool inserted = false);

  TDialogChoices Choices;
  // Runs a dialog to its end; tests act in the user's place.
  std::function<int(QDialog& dialog)> Exec;

 private:
  QWidget* Parent() const;
  // The text dialog for an inspector row: every change goes to the
  // selection through the inspector, Cancel puts the row's text back.
  void EditRowText(TMVElement& element);
  // The text dialog opened on the canvas: OK sets the text, one step.
  void EditText(TMVElement& element, const QString& propName);
  void ChooseAlignment(TMVElement& element);

  TMVCustomEditor& FEditor;
  TMVCustomInspector& FInspector;
};
