#pragma once

// The designer's way to the user: message boxes, the input box and the file
// dialogs, all over the main window.

#include "model/front_end.h"

class QWidget;

class TDialogFrontEnd : public TMVFrontEnd {
 public:
  explicit TDialogFrontEnd(QWidget* parent) : FParent(parent) {}

  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  TMVAnswer Ask(const QString& text, TMVQuestion buttons) override;
  std::optional<QString> AnswerQuestion(const QString& id, const QString& caption, const QString& question,
                                        const QString& answer) override;
  // All question texts of a job in one dialog.
  void AnswerQuestions(const QString& caption, std::vector<TMVQuestionText>& questions) override;
  QString ChooseFile(TMVFileChoice choice, const QString& folder, const QString& filter) override;

 private:
  QWidget* FParent;
};
