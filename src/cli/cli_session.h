#pragma once

// What every label command sets up: the data folders and program options,
// the element kinds, and a document whose questions are answered from the
// command line, loaded as the designer opens a label for editing.

#include "cli_arguments.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "platform/environment.h"

class TMVJobRecords;

// Answers nothing itself: a question keeps its stored answer unless an
// --answer names its element.
class TCliFrontEnd final : public TMVFrontEnd {
 public:
  std::optional<QString> InputText(const QString&, const QString&, const QString&) override { return std::nullopt; }
  QString ChoosePictureFile(const QString&) override { return {}; }
  void ShowMessage(const QString& text) override;
  bool Confirm(const QString&) override { return false; }
};

class TCliSession {
 public:
  explicit TCliSession(const TJobOptions& options);

  // Raises EMvError with the label's own message.
  void Load(const QString& labelFile);
  // The job options put into the label's print settings.
  void ApplyJobOptions();

  TMVCustomLab& Lab() { return FLab; }
  // The label's data binding for a job; nullptr for a label without data.
  TMVJobRecords* Records() { return nullptr; }
  const TJobOptions& Options() const { return FOptions; }

 private:
  TJobOptions FOptions;
  TMVEnvironment FEnvironment;
  TCliFrontEnd FFrontEnd;
  TMVCustomLab FLab;
};
