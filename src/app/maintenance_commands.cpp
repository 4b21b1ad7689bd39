/*
 * Builds the database group's three actions and runs them against the session's catalogue. Each
 * command first gets the catalogue through Data(), which reports a missing one itself, then hands
 * the work to a TDatabaseMaintenance built on that catalogue and the folder from BackupDir(), and
 * reports the outcome through the front end. Recovery checks the chosen file before asking, then
 * points the label's master and detail datasets at the new tables and refreshes the editor.
 */
#include "app/maintenance_commands.h"

#include <array>

#include "app/command.h"
#include "data/database_maintenance.h"
#include "data/dm.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/front_end.h"

namespace {
using T = TMVLangText;
// The constructor pairs these entries by index with its array of handlers, so the order here must
// match that array.
constexpr std::array kCommands{
    TMVCommandInfo{"Compact", T::MVTmncompactdata},
    TMVCommandInfo{"CopyData", T::MVTCopyDatabase},
    TMVCommandInfo{"RecoverData", T::MVTRecoverData},
};

const QString kDatabaseFilter = QStringLiteral("SQLite (*.db)");
}  // namespace

TMaintenanceCommands::TMaintenanceCommands(const TMVCommandContext& context)
    : QObject(context.Window), FContext(context) {
  using TRun = void (TMaintenanceCommands::*)();
  // One handler per command, in the same order as kCommands; the array's size is taken from
  // kCommands.
  constexpr std::array<TRun, kCommands.size()> runs{&TMaintenanceCommands::Compact, &TMaintenanceCommands::CopyData,
                                                    &TMaintenanceCommands::RecoverData};
  for (size_t i = 0; i < kCommands.size(); ++i) {
    QAction* action = MakeCommand(kCommands[i], context.Languages(), context.Window);
    // Each action's triggered signal runs the handler with the same index, and FActions keeps that
    // order for Actions().
    connect(action, &QAction::triggered, this, runs[i]);
    FActions.push_back(action);
  }
}

TDM* TMaintenanceCommands::Data() {
  TDM* data = FContext.Session.Data();
  // A missing catalogue is reported here, so callers only return on nullptr and show no second
  // message.
  if (!data) FContext.FrontEnd.ShowError(FContext.Languages().Text(T::ndata));
  return data;
}

QString TMaintenanceCommands::BackupDir() const {
  const TMVEnvironment& environment = FContext.Session.Environment();
  const QString& chosen = environment.Options().UserBackupData;
  // The user's backup folder is used when set; an empty option falls back to the environment's
  // backup folder.
  return chosen.isEmpty() ? environment.Folders().BackupDir : chosen;
}

void TMaintenanceCommands::Compact() {
  TDM* data = Data();
  if (!data) return;
  const TMVLanguages& texts = FContext.Languages();
  // On success the message is the database text, the catalogue file in brackets, then the
  // compacted text.
  if (TDatabaseMaintenance(*data, BackupDir()).Compact().Ok())
    FContext.FrontEnd.ShowMessage(texts.Text(T::MVMdatabase) + QStringLiteral(" : [") + data->DatabaseFile() +
                                  QStringLiteral("] ") + texts.Text(T::MVMcompacted));
  else
    FContext.FrontEnd.ShowError(texts.Text(T::ndataCompact));
}

void TMaintenanceCommands::CopyData() {
  TDM* data = Data();
  if (!data) return;
  // Any answer but Yes leaves the catalogue untouched.
  if (FContext.FrontEnd.Ask(FContext.Languages().Text(T::MVMaskcopydata), TMVQuestion::qsYesNo) != TMVAnswer::anYes)
    return;
  // A copy that cannot be made ends without a word, as it always has; the
  // missing folder, its usual cause, is now made.
  if (TDatabaseMaintenance(*data, BackupDir()).CopyData().Ok())
    FContext.FrontEnd.ShowMessage(FContext.Languages().Text(T::MVTCopyDatabaseCreated));
}

void TMaintenanceCommands::RecoverData() {
  TDM* data = Data();
  if (!data) return;
  const TMVLanguages& texts = FContext.Languages();
  // The chooser opens in the backup folder and lists only .db files; an empty result means the
  // user cancelled.
  const QString file = FContext.FrontEnd.ChooseFile(TMVFileChoice::fcOpen, BackupDir(), kDatabaseFilter);
  if (file.isEmpty()) return;
  TDatabaseMaintenance maintenance(*data, BackupDir());
  // A file that cannot replace the database is refused before the question.
  TMVMaintenanceResult result = maintenance.CheckRecovery(file);
  // A failed check skips the question and the recovery, and the switch below reports the check's
  // problem.
  if (result.Ok()) {
    if (FContext.FrontEnd.Ask(
            texts.Text(T::MVMaskrecoverdata) + QLatin1Char(' ') + data->DatabaseFile() + QLatin1Char('?'),
            TMVQuestion::qsYesNo) != TMVAnswer::anYes)
      return;
    TMVCustomLab& lab = FContext.Lab;
    // The names are held as copies so they outlast RecoverData, which replaces the lab's datasets.
    const QString master = lab.DatasetName;
    const QString detail = lab.DetailName;
    result = maintenance.RecoverData(file, lab.Datasets());
    // The old cursors are gone with the old catalogue: the label takes the
    // tables of the same names, when the recovered database has them.
    lab.FindDataset(master, false, false);
    lab.FindDataset(detail, false, true);
    // The editor is refreshed whether or not RecoverData succeeded.
    FContext.Editor.UpdateEditor(true);
  }
  // result holds the check's or the recovery's outcome; every problem but mpSameFile appends
  // result.Reason, and any problem not listed gets the general recovery-failed text.
  switch (result.Problem) {
    case TMVMaintenanceProblem::mpNone:
      FContext.FrontEnd.ShowMessage(texts.Text(T::MVTCopyDatabaseRecovered));
      return;
    case TMVMaintenanceProblem::mpSameFile:
      FContext.FrontEnd.ShowError(texts.Text(T::MVERecoverSameFile));
      return;
    case TMVMaintenanceProblem::mpNotCatalogue:
      FContext.FrontEnd.ShowError(texts.Text(T::MVERecoverNoCatalogue) + result.Reason);
      return;
    case TMVMaintenanceProblem::mpBackupFailed:
      FContext.FrontEnd.ShowError(texts.Text(T::MVERecoverNoBackup) + result.Reason);
      return;
    default:
      FContext.FrontEnd.ShowError(texts.Text(T::MVERecoverFailed) + result.Reason);
  }
}
