#pragma once

// The questions and file choices of the main window's commands. The window
// shows dialogs; tests answer in the user's place.

#include <QMessageBox>
#include <QString>

#include "data/dm_user_link.h"

// ShowMessage (of the data module) shows an information.
class TFMainPrompts : public TDMUserLink {
 public:
  // A question answered with Yes, No or Cancel.
  virtual QMessageBox::StandardButton AskYesNoCancel(const QString& text) = 0;
  // A file to open or to save to, starting in folder; empty when cancelled.
  virtual QString OpenFileName(const QString& folder, const QString& filter) = 0;
  virtual QString SaveFileName(const QString& folder, const QString& filter) = 0;
  virtual void ShowError(const QString& text) = 0;
};

class TDialogPrompts : public TFMainPrompts {
 public:
  explicit TDialogPrompts(QWidget* parent) : FParent(parent) {}
  QMessageBox::StandardButton AskYesNoCancel(const QString& text) override;
  QString OpenFileName(const QString& folder, const QString& filter) override;
  QString SaveFileName(const QString& folder, const QString& filter) override;
  void ShowError(const QString& text) override;
  void ShowMessage(const QString& text) override;

 private:
  QWidget* FParent;
};
