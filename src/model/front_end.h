#pragma once

// Everything that needs the user goes through this one interface: messages,
// Yes/No(/Cancel) questions, the answers of question texts and file choices.
// The designer shows dialogs, the command line writes to stderr and answers
// from its options, tests script the answers.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The user's answer to a question.
enum class TMVAnswer : uint8_t { anYes, anNo, anCancel };

// The buttons a question offers.
enum class TMVQuestion : uint8_t { qsYesNo, qsYesNoCancel };

// A question text of the label with the answer it proposes (and receives).
struct TMVQuestionText {
  QString Id;
  QString Question;
  QString Answer;
};

// What a file is chosen for; a label to open is shown with its preview.
enum class TMVFileChoice : uint8_t { fcOpen, fcSave, fcOpenLabel };

class TMVFrontEnd {
 public:
  virtual ~TMVFrontEnd() = default;

  // Something the user should know; nothing failed.
  virtual void ShowMessage(const QString& text) = 0;
  // Something the user asked for failed, with the system's message.
  virtual void ShowError(const QString& text) = 0;
  // A confirmation; anCancel only when the question offers it.
  virtual TMVAnswer Ask(const QString& text, TMVQuestion buttons) = 0;
  // The answer of question text id: caption, question and the current
  // answer as the default. nullopt keeps the current answer.
  virtual std::optional<QString> AnswerQuestion(const QString& id, const QString& caption, const QString& question,
                                                const QString& answer) = 0;
  // Every question text of a job at once, in the order they are asked; the
  // answers are replaced in place. A front end that shows them together
  // overrides this; otherwise each is asked on its own.
  virtual void AnswerQuestions(const QString& caption, std::vector<TMVQuestionText>& questions) {
    for (TMVQuestionText& q : questions)
      if (auto reply = AnswerQuestion(q.Id, caption, q.Question, q.Answer)) q.Answer = *reply;
  }
  // A file to open or to save to, starting in folder, offered through
  // filter ("Name (*.ext)"); empty when cancelled.
  virtual QString ChooseFile(TMVFileChoice choice, const QString& folder, const QString& filter) = 0;
};

class TMVLanguages;
// True when fileName may be written: it does not exist yet, or the user
// answers Yes to "Overwrite %s ?".
bool MayWriteOver(TMVFrontEnd& frontEnd, const TMVLanguages& languages, const QString& fileName,
                  TMVQuestion buttons = TMVQuestion::qsYesNo);
