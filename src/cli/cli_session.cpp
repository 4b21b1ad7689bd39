#include "cli_session.h"

#include <QCoreApplication>
#include <cstdio>

void TCliFrontEnd::ShowMessage(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

TCliSession::TCliSession(const TJobOptions& options) : FOptions(options) {
  FEnvironment.Start(QCoreApplication::applicationDirPath(), options.DataRoot);
  const TMVDataFolders& folders = FEnvironment.Folders();
  FLab.ImagesDir = folders.ImagesDir;
  FLab.LabelDefs = folders.LabelDefs;
  FLab.IniTranslate = folders.LanguagesDir + FEnvironment.Options().Language;
  FLab.SetFrontEnd(&FFrontEnd);
  FLab.OnAskText = [this](TMVCustomLab*, int, const QString& id, QString& text) {
    for (const auto& [question, answer] : FOptions.Answers)
      if (question.compare(id, Qt::CaseInsensitive) == 0) text = answer;
  };
}

void TCliSession::Load(const QString& labelFile) { FLab.LoadLabel(labelFile, false); }

void TCliSession::ApplyJobOptions() {
  TMVPrintInfo& info = FLab.PrintInfo();
  if (FOptions.FirstRow) info.SetFirstRow(*FOptions.FirstRow);
  if (FOptions.FirstCol) info.SetFirstCol(*FOptions.FirstCol);
  if (FOptions.Last) info.SetLastLab(*FOptions.Last);
  if (FOptions.First) info.SetFirstLab(*FOptions.First);
  if (FOptions.Labels) info.SetNumLabs(*FOptions.Labels);
  if (FOptions.Repetition) info.SetRepetition(*FOptions.Repetition);
}
