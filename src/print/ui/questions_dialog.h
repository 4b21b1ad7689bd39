#pragma once

// The question texts of a label asked together before a print or preview:
// one line per question with its answer ready to edit.

#include <QDialog>
#include <vector>

#include "model/front_end.h"

class QLineEdit;

class TFQuestions : public QDialog {
  Q_OBJECT

 public:
  TFQuestions(const QString& caption, const std::vector<TMVQuestionText>& questions, QWidget* parent = nullptr);

  // The answer edits, in the order of the questions.
  const std::vector<QLineEdit*>& Answers() const { return FAnswers; }
  // Accepted: the edited answers replace those of questions; otherwise
  // they are left as they were.
  void TakeAnswers(std::vector<TMVQuestionText>& questions) const;

 private:
  std::vector<QLineEdit*> FAnswers;
};
