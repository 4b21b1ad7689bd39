/*
 * Shows one labelled line edit per question, filled with its current answer and named after its
 * id, inside a scroll area with OK and Cancel. FAnswers keeps the edits in question order.
 * TakeAnswers relies on that order to copy the texts back by position, and only when the dialog
 * was accepted.
 */
#include "print/ui/questions_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

TFQuestions::TFQuestions(const QString& caption, const std::vector<TMVQuestionText>& questions, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Questions"));
  setWindowTitle(caption);
  auto* form = new QWidget;
  auto* rows = new QFormLayout(form);
  for (const TMVQuestionText& q : questions) {
    auto* edit = new QLineEdit(q.Answer, form);
    edit->setObjectName(q.Id);
    edit->setMinimumWidth(240);
    auto* label = new QLabel(q.Question, form);
    // The label's shortcut moves the focus to this edit.
    label->setBuddy(edit);
    rows->addRow(label, edit);
    FAnswers.push_back(edit);
  }
  // A label with many questions scrolls instead of outgrowing the screen.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  layout->addWidget(buttons);
  const int shown = std::min<int>(static_cast<int>(questions.size()), 12);
  // Height allows for at most 12 questions at two text lines each: 3 questions in a 16-pixel font
  // give 110 + 3 * 16 * 2 = 206 pixels. With more questions, the scroll area scrolls.
  resize(480, 110 + shown * fontMetrics().height() * 2);
  // With the first answer selected, typing replaces it at once.
  if (!FAnswers.empty()) FAnswers.front()->selectAll();
}

void TFQuestions::TakeAnswers(std::vector<TMVQuestionText>& questions) const {
  if (result() != QDialog::Accepted) return;
  // Copies up to the shorter of the two lists, so a vector of a different length from the dialog's
  // is never overrun.
  for (size_t i = 0; i < questions.size() && i < FAnswers.size(); ++i) questions[i].Answer = FAnswers[i]->text();
}
