#pragma once

// What every label command sets up: the program's start-up (data folders,
// options, language, data catalogue), a document whose questions are
// answered from the command line, and the label loaded as the designer
// opens it for editing.

#include "cli_arguments.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "session/session.h"

class TMVPrintJob;

// Nobody sits at the command line: messages and errors go to stderr, a
// question text takes the --answer that names its element (or keeps its
// stored answer), every confirmation is answered No (Cancel where offered)
// and no file is chosen.
class TCliFrontEnd final : public TMVFrontEnd {
 public:
  explicit TCliFrontEnd(const QList<QPair<QString, QString>>& answers) : FAnswers(answers) {}
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override { ShowMessage(text); }
  TMVAnswer Ask(const QString& text, TMVQuestion buttons) override;
  std::optional<QString> AnswerQuestion(const QString& id, const QString& caption, const QString& question,
                                        const QString& answer) override;
  QString ChooseFile(TMVFileChoice, const QString&, const QString&) override { return {}; }

 private:
  const QList<QPair<QString, QString>>& FAnswers;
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
  // The catalogue; raises std::runtime_error when the data folder has none.
  TDM& Data();
  // Every file the label's job reads: the label, the catalogue, the
  // options, the sheet list, the language file and the label's pictures.
  QStringList Inputs() const;

 private:
  TJobOptions FOptions;
  QString FLabelFile;
  TCliFrontEnd FFrontEnd{FOptions.Answers};
  TMVCustomLab FLab;  // before the session, which lets go of it first
  TMVSession FSession{FLab};
};
