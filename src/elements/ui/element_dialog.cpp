/*
 * Gives each element dialog its lab, its OK and Cancel buttons and a single path for changes.
 * Change passes the setter call to ApplyChange and decides from the field it came from whether the
 * change opens a new undo step. JoinStep is meant to be called inside such a change.
 */
#include "elements/ui/element_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

#include "model/custom_lab.h"
#include "model/element.h"
#include "platform/help_topic.h"

TElementDialog::TElementDialog(TMVElement& element, const TMVLanguageFile& texts, const TDialogChoices& choices,
                               QWidget* parent)
    : QDialog(parent), FElement(element), FTexts(texts), FChoices(choices) {
  SetHelpTopic(this, THelpTopic::Changing);
}

TMVCustomLab& TElementDialog::Lab() const { return *FElement.Owner(); }

bool TElementDialog::Change(const std::function<void()>& change, const QObject* typedIn) {
  // A change opens a new step unless it comes from the same field as the one before. Two
  // keystrokes in one line edit make one step, and a change with no field (nullptr) is always
  // recorded.
  const bool record = typedIn == nullptr || typedIn != FTypedIn;
  FTypedIn = typedIn;
  return ApplyChange(Lab(), change, record);
}

void TElementDialog::JoinStep() const { Lab().SetUnReState(0, 1); }

void TElementDialog::AddButtons(QBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(FTexts.Text(TMVLangText::MvOK), QDialogButtonBox::AcceptRole);
  buttons->addButton(FTexts.Text(TMVLangText::MvCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}
