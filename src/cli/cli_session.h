#pragma once

// What every label command sets up: the program's start-up (data folders,
// options, language, data catalogue), a document whose questions are
// answered from the command line, and the label loaded as the designer
// opens it for editing.

#include "cli_arguments.h"
#include "data/dm_user_link.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "session/session.h"

class TMVPrintJob;

// Answers nothing itself: a question keeps its stored answer unless an
// --answer names its element. Messages go to stderr.
class TCliFrontEnd final : public TMVFrontEnd, public TDMUserLink {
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
  // The job options put into the label's print settings, and the filter
  // named by --filter made the job's active filter. A label whose data
  // failed its check at load raises TReportedFailure; the job is strict.
  void PrepareJob(TMVPrintJob& job);

  TMVCustomLab& Lab() { return FLab; }

 private:
  TJobOptions FOptions;
  TCliFrontEnd FFrontEnd;
  TMVCustomLab FLab;  // before the session, which lets go of it first
  TMVSession FSession{FLab};
};
