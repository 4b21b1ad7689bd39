#include "cli_session.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

#include "cli_commands.h"
#include "data/dm.h"
#include "model/binding/record_cursor.h"
#include "print/print_job.h"

void TCliFrontEnd::ShowMessage(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

TCliSession::TCliSession(const TJobOptions& options) : FOptions(options) {
  FSession.Start(QCoreApplication::applicationDirPath(), options.DataRoot, &FFrontEnd);
  for (const QString& error : FSession.Errors()) FFrontEnd.ShowMessage(error);
  FLab.SetFrontEnd(&FFrontEnd);
  FLab.OnAskText = [this](TMVCustomLab*, int, const QString& id, QString& text) {
    for (const auto& [question, answer] : FOptions.Answers)
      if (question.compare(id, Qt::CaseInsensitive) == 0) text = answer;
  };
}

void TCliSession::Load(const QString& labelFile) { FLab.LoadLabel(labelFile, false); }

void TCliSession::PrepareJob(TMVPrintJob& job) {
  // A job prints all of its data or nothing: a fault the designer only
  // reports when it opens the label (and detaches the element) stops it.
  if (!FLab.LoadDataError().isEmpty()) throw TReportedFailure();
  job.Strict = true;
  TMVPrintInfo& info = FLab.PrintInfo();
  if (FOptions.FirstRow) info.SetFirstRow(*FOptions.FirstRow);
  if (FOptions.FirstCol) info.SetFirstCol(*FOptions.FirstCol);
  if (FOptions.Last) info.SetLastLab(*FOptions.Last);
  if (FOptions.First) info.SetFirstLab(*FOptions.First);
  if (FOptions.Labels) info.SetNumLabs(*FOptions.Labels);
  if (FOptions.Repetition) info.SetRepetition(*FOptions.Repetition);
  if (FOptions.Filter.isEmpty()) return;
  TDM* data = FSession.Data();
  const TMVRecordCursor* master = FLab.DataSet();
  if (!data || !FLab.ExtractData || !master)
    throw std::runtime_error(QStringLiteral("The label prints no records: there is nothing to filter").toStdString());
  const int id = data->GetFilterID(FOptions.Filter, master->Tag());
  if (id < 1)
    throw std::runtime_error(
        QStringLiteral("No filter %1 for table %2").arg(FOptions.Filter, master->Name()).toStdString());
  job.SetActiveFilter(data, id);
}
