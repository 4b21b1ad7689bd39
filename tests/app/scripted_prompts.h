#pragma once

// Answers the main window's questions in the user's place and notes what
// was asked.

#include <QStringList>
#include <deque>

#include "app/main_prompts.h"

class TScriptedPrompts : public TFMainPrompts {
 public:
  std::deque<QMessageBox::StandardButton> Answers;  // Cancel when none is left
  QString OpenName;
  QString SaveName;
  QStringList Questions;
  QStringList Errors;
  QStringList Messages;

  QMessageBox::StandardButton AskYesNoCancel(const QString& text) override {
    Questions << text;
    if (Answers.empty()) return QMessageBox::Cancel;
    const QMessageBox::StandardButton answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  QString OpenFileName(const QString&, const QString&) override { return OpenName; }
  QString SaveFileName(const QString&, const QString&) override { return SaveName; }
  void ShowError(const QString& text) override { Errors << text; }
  void ShowMessage(const QString& text) override { Messages << text; }
};
