/*
 * Answers the main window's prompts with Qt's modal dialogs. Each dialog is parented to the widget
 * given at construction, and message boxes carry the program title.
 */
#include "app/main_prompts.h"

#include <QFileDialog>

#include "platform/version.h"

QMessageBox::StandardButton TDialogPrompts::AskYesNoCancel(const QString& text) {
  // Yes is the default button, so pressing Enter answers Yes.
  return QMessageBox::question(FParent, QLatin1String(kProgramTitle), text,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

QString TDialogPrompts::OpenFileName(const QString& folder, const QString& filter) {
  // An empty caption leaves the dialog with its own default title.
  return QFileDialog::getOpenFileName(FParent, QString(), folder, filter);
}

QString TDialogPrompts::SaveFileName(const QString& folder, const QString& filter) {
  // The window asks about overwriting itself, with its own text.
  return QFileDialog::getSaveFileName(FParent, QString(), folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

void TDialogPrompts::ShowError(const QString& text) {
  QMessageBox::critical(FParent, QLatin1String(kProgramTitle), text);
}

void TDialogPrompts::ShowMessage(const QString& text) {
  QMessageBox::information(FParent, QLatin1String(kProgramTitle), text);
}
