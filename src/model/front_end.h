#pragma once

// What the label model needs from the user: the GUI shows dialogs, the
// command line answers from its options, tests script the answers.

#include <QString>
#include <optional>

class TMVFrontEnd {
 public:
  virtual ~TMVFrontEnd() = default;

  // An input box: caption, prompt, default answer. nullopt when cancelled.
  virtual std::optional<QString> InputText(const QString& caption, const QString& prompt, const QString& answer) = 0;
  // The picture file for a new image element; empty when cancelled.
  virtual QString ChoosePictureFile(const QString& filter) = 0;
  virtual void ShowMessage(const QString& text) = 0;
  // A Yes/No question.
  virtual bool Confirm(const QString& text) = 0;
};
