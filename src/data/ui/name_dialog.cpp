/*
 * Shows a modal dialog asking for a name. The box is prefilled and fully selected, with the
 * translated prompt above it and OK and Cancel below. Ask runs the dialog and returns the text
 * only when OK closes it.
 */
#include "data/ui/name_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/language_file.h"

TFEdName::TFEdName(const TMVLanguages& languages, const QString& caption, const QString& name, QWidget* parent)
    : QDialog(parent), FName(new QLineEdit(name, this)) {
  setWindowTitle(caption);
  FName->setObjectName(QStringLiteral("EdName"));
  // The current name is selected, so typing replaces it.
  FName->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(languages.Text(TMVLangText::MvOK));
  buttons->button(QDialogButtonBox::Cancel)->setText(languages.Text(TMVLangText::MvCancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(languages.Text(TMVLangText::MVTnewname), this));
  layout->addWidget(FName);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

QString TFEdName::Name() const { return FName->text(); }

std::optional<QString> TFEdName::Ask(const TMVLanguages& languages, const QString& caption, const QString& name,
                                     QWidget* parent) {
  // The dialog lives on the stack, so its text is read before Ask returns.
  TFEdName dialog(languages, caption, name, parent);
  // Cancel or closing the window gives nullopt; OK on an empty box gives an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Name();
}
