/*
 * Provides the front end that answers the model without a user, and the session that every label
 * command builds on. TCliFrontEnd writes messages to stderr, refuses every confirmation and takes
 * question texts from the --answer pairs. TCliSession keeps its own copy of the job options and
 * builds the front end on that copy, then starts the session in the constructor, where an unusable
 * data folder stops everything. Load reads a label; PrepareJob copies the options into the label's
 * print settings and active filter; Inputs lists the files the job reads.
 */
#include "cli_session.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

#include "cli_commands.h"
#include "data/dm.h"
#include "model/binding/record_cursor.h"
#include "model/element.h"
#include "print/print_job.h"

void TCliFrontEnd::ShowMessage(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

// Picks Cancel when the question offers it and No otherwise, then echoes the question with that
// choice so the log shows what was decided.
TMVAnswer TCliFrontEnd::Ask(const QString& text, TMVQuestion buttons) {
  const TMVAnswer answer = buttons == TMVQuestion::qsYesNoCancel ? TMVAnswer::anCancel : TMVAnswer::anNo;
  std::fprintf(stderr, "%s %s\n", qPrintable(text), answer == TMVAnswer::anCancel ? "Cancel" : "No");
  return answer;
}

// IDs are matched ignoring case. Without a match the result is nullopt, and the question keeps its
// stored answer.
std::optional<QString> TCliFrontEnd::AnswerQuestion(const QString& id, const QString&, const QString&, const QString&) {
  std::optional<QString> reply;
  // The last --answer for an element wins, as options usually do.
  for (const auto& [question, answer] : FAnswers)
    if (question.compare(id, Qt::CaseInsensitive) == 0) reply = answer;
  return reply;
}

TCliSession::TCliSession(const TJobOptions& options) : FOptions(options) {
  // An empty DataRoot is passed on unchanged, and the session resolves the data folder itself.
  FSession.Start(QCoreApplication::applicationDirPath(), options.DataRoot, &FFrontEnd);
  // A batch job must not quietly run without the data folder it was given.
  if (!FSession.Environment().Usable())
    throw std::runtime_error(FSession.Errors().join(QLatin1Char('\n')).toStdString());
  // Errors that do not make the folder unusable are reported, and the command goes on.
  for (const QString& error : FSession.Errors()) FFrontEnd.ShowError(error);
}

TDM& TCliSession::Data() {
  TDM* data = FSession.Data();
  if (!data) throw std::runtime_error("The data folder has no usable database");
  return *data;
}

void TCliSession::Load(const QString& labelFile) {
  FLab.LoadLabel(labelFile, false);
  // The name is stored only after LoadLabel returns, so a load that throws leaves it unchanged.
  FLabelFile = labelFile;
}

QStringList TCliSession::Inputs() const {
  const TMVDataFolders& folders = FSession.Environment().Folders();
  QStringList files{FLabelFile,        folders.DatabaseFile, folders.ProgramIni,
                    folders.LabelDefs, FLab.IniTranslate,    FLab.BackSurf().FileImage()};
  for (int i = 0; i < FLab.ElementCount(); ++i) {
    const QVariant picture = GetPropValue(*FLab.ElementAt(i), QStringLiteral("FileImage"));
    // Only elements that have a FileImage property add a path; for others the variant is invalid
    // and they are skipped.
    if (picture.isValid()) files << picture.toString();
  }
  // Drops empty names, such as a missing background image, a missing language file, or the label
  // file before Load.
  files.removeAll(QString());
  return files;
}

void TCliSession::PrepareJob(TMVPrintJob& job) {
  // A job prints all of its data or nothing: a fault the designer only
  // reports when it opens the label (and detaches the element) stops it.
  if (!FLab.LoadDataError().isEmpty()) throw TReportedFailure();
  job.Strict = true;
  TMVPrintInfo& info = FLab.PrintInfo();
  // Each setting is applied only when given on the command line, so the label's own print settings
  // stay otherwise.
  if (FOptions.FirstRow) info.SetFirstRow(*FOptions.FirstRow);
  if (FOptions.FirstCol) info.SetFirstCol(*FOptions.FirstCol);
  if (FOptions.Last) info.SetLastLab(*FOptions.Last);
  if (FOptions.First) info.SetFirstLab(*FOptions.First);
  if (FOptions.Labels) info.SetNumLabs(*FOptions.Labels);
  if (FOptions.Repetition) info.SetRepetition(*FOptions.Repetition);
  // Without --filter, the label's own filter choice is left as it is.
  if (FOptions.Filter.isEmpty()) return;
  TDM* data = FSession.Data();
  const TMVRecordCursor* master = FLab.DataSet();
  // A filter needs records to apply to, so a label without a data set or without data extraction
  // cannot take one.
  if (!data || !FLab.ExtractData || !master)
    throw std::runtime_error(QStringLiteral("The label prints no records: there is nothing to filter").toStdString());
  const int id = data->GetFilterID(FOptions.Filter, master->Tag());
  // An id below 1 means the master table has no saved filter by that name.
  if (id < 1)
    throw std::runtime_error(
        QStringLiteral("No filter %1 for table %2").arg(FOptions.Filter, master->Name()).toStdString());
  job.SetActiveFilter(data, id);
}
