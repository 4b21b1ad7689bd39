#pragma once

// The base of the dialogs that edit one element: its texts and choices,
// the OK and Cancel buttons (which only close it: every change has
// reached the element already), and the one way its controls change the
// element.

#include <QDialog>
#include <functional>

#include "elements/ui/dialog_support.h"

class QBoxLayout;
class TMVCustomLab;
class TMVElement;

class TElementDialog : public QDialog {
  Q_OBJECT

 public:
  TElementDialog(TMVElement& element, const TMVLanguageFile& texts, const TDialogChoices& choices,
                 QWidget* parent = nullptr);

 protected:
  TMVCustomLab& Lab() const;
  // One change through the element's setters, one undo step. Changes
  // that follow from the same text field in a row (typing) join the
  // step of the first.
  bool Change(const std::function<void()>& change, const QObject* typedIn = nullptr);
  // Within a change: the setters after this one join the step already
  // recorded (the step holds the element as it was before the change).
  void JoinStep() const;
  // Ends the dialog's layout with OK and Cancel.
  void AddButtons(QBoxLayout* layout);

  TMVElement& FElement;
  TMVLanguageFile FTexts;
  // Kept here: the colour swatches refer to its chooser.
  TDialogChoices FChoices;

 private:
  const QObject* FTypedIn = nullptr;
};
