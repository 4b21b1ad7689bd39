#include "app/file_commands.h"

#include <QFileInfo>
#include <QMenu>

#include "app/main_prompts.h"
#include "app/main_window.h"
#include "app/recent_list.h"
#include "model/custom_lab.h"
#include "model/mv_error.h"
#include "platform/environment.h"
#include "platform/language_file.h"

namespace {
// The file group: name, caption key and English caption, shortcut.
constexpr std::array kFileCommands{
    TMVCommandInfo{"FileNew", TMVLangText::MVTfinew, nullptr, QKeySequence::New},
    TMVCommandInfo{"FileOpen", TMVLangText::MVTfiopen, nullptr, QKeySequence::Open},
    TMVCommandInfo{"FileSave", TMVLangText::MVTfisave, nullptr, QKeySequence::Save},
    TMVCommandInfo{"FileSaveAs", TMVLangText::MVTfisaveas, nullptr, QKeySequence::SaveAs},
    TMVCommandInfo{"ProgramSalir", TMVLangText::MVTprexit, nullptr, QKeySequence::Quit},
};

const QString kLabelFilter = QStringLiteral("Label file (*.eti)");

// A message with the file name in place of "%s".
QString WithFile(const TFMain& main, TMVLangText message, const QString& fileName) {
  return main.Languages().Text(message).replace(QStringLiteral("%s"), fileName);
}
}  // namespace

TFileCommands::TFileCommands(TFMain& main, QMenu* menu) : QObject(&main), FMain(main) {
  std::array<QAction**, kFileCommands.size()> targets{&FileNew, &FileOpen, &FileSave, &FileSaveAs, &ProgramSalir};
  for (size_t i = 0; i < targets.size(); ++i) {
    *targets[i] = MakeCommand(kFileCommands[i], main.Languages(), &main);
    if (i == targets.size() - 1) menu->addSeparator();
    menu->addAction(*targets[i]);
  }
  connect(FileNew, &QAction::triggered, this, &TFileCommands::New);
  connect(FileOpen, &QAction::triggered, this, &TFileCommands::Open);
  connect(FileSave, &QAction::triggered, this, &TFileCommands::Save);
  connect(FileSaveAs, &QAction::triggered, this, &TFileCommands::SaveAs);
  connect(ProgramSalir, &QAction::triggered, &main, &QWidget::close);
}

bool TFileCommands::SaveChangesCheck() {
  if (!FMain.MVLab().Modified()) return true;
  switch (FMain.Prompts().AskYesNoCancel(WithFile(FMain, TMVLangText::MVMsavechange, FMain.FileName()))) {
    case QMessageBox::Yes:
      return Save();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void TFileCommands::New() {
  if (!SaveChangesCheck()) return;
  TMVCustomLab& lab = FMain.MVLab();
  lab.Clear();
  lab.ClearCounters();
  lab.ExtractData = false;
  lab.SetModified(false);
  FMain.SetFileName(FMain.UntitledName());
}

void TFileCommands::Open() {
  if (!SaveChangesCheck()) return;
  const QString fileName = FMain.Prompts().OpenFileName(FMain.Environment().Folders().LabelsDir, kLabelFilter);
  if (fileName.isEmpty()) return;
  try {
    FMain.MVLab().LoadLabel(fileName, false);
  } catch (const EMvError& e) {
    // The label being edited is kept.
    FMain.Prompts().ShowError(e.Message());
    return;
  }
  FMain.SetFileName(fileName);
  PutFirstInRecentList(FMain.Environment().Options().Mru, fileName);
}

bool TFileCommands::Save() {
  if (FMain.FileName() == FMain.UntitledName()) return SaveAs();
  return SaveTo(FMain.FileName());
}

bool TFileCommands::SaveAs() {
  QString fileName = FMain.Prompts().SaveFileName(FMain.Environment().Folders().LabelsDir, kLabelFilter);
  if (fileName.isEmpty()) return false;
  if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".eti");
  if (QFileInfo::exists(fileName) &&
      FMain.Prompts().AskYesNoCancel(WithFile(FMain, TMVLangText::MVMoverwrite, fileName)) != QMessageBox::Yes)
    return false;
  if (!SaveTo(fileName)) return false;
  FMain.SetFileName(fileName);
  PutFirstInRecentList(FMain.Environment().Options().Mru, fileName);
  return true;
}

bool TFileCommands::SaveTo(const QString& fileName) {
  try {
    FMain.MVLab().SaveLabel(fileName);
  } catch (const EMvError& e) {
    FMain.Prompts().ShowError(e.Message());
    return false;
  }
  return true;
}
