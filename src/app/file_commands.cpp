/*
 * Creates the five file actions and puts them in the application menu, with Exit in its own
 * section; New, Open and Save also go on the Home tab. Every command that replaces the label first
 * passes SaveChangesCheck. Loading and saving go through Load and SaveTo, which turn an
 * EMvException into an error message and return false. The document's file name changes only after
 * a load or save succeeds. A file opened through OpenFile or saved with Save As moves to the front
 * of the options' recent list, and ShowRecent then rebuilds that menu.
 */
#include "app/file_commands.h"

#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "app/command_bar.h"
#include "app/recent_list.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "platform/environment.h"
#include "platform/language_file.h"
#include "surface/mv_exception.h"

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
}  // namespace

TFileCommands::TFileCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  // These pointers must follow kFileCommands' order. The last one, ProgramSalir, goes to the Exit
  // section.
  std::array<QAction**, kFileCommands.size()> targets{&FileNew, &FileOpen, &FileSave, &FileSaveAs, &ProgramSalir};
  for (size_t i = 0; i < targets.size(); ++i) {
    *targets[i] = MakeCommand(kFileCommands[i], context.Languages(), context.Window);
    context.Bar.AddToAppMenu(i == targets.size() - 1 ? TAppMenuSection::Exit : TAppMenuSection::File, *targets[i]);
  }
  for (QAction* quick : {FileNew, FileOpen, FileSave}) context.Bar.Add(TBar::Home, TBar::File, quick);
  connect(FileNew, &QAction::triggered, this, &TFileCommands::New);
  connect(FileOpen, &QAction::triggered, this, &TFileCommands::Open);
  connect(FileSave, &QAction::triggered, this, &TFileCommands::Save);
  connect(FileSaveAs, &QAction::triggered, this, &TFileCommands::SaveAs);
  // Exit only closes the window; any save question is left to the close handling.
  connect(ProgramSalir, &QAction::triggered, context.Window, &QWidget::close);
  ShowRecent();
}

QString TFileCommands::WithFile(TMVLangText message, const QString& fileName) const {
  // Replaces every "%s" in the translated text.
  return FContext.Languages().Text(message).replace(QStringLiteral("%s"), fileName);
}

bool TFileCommands::SaveChangesCheck() {
  // An unmodified label needs no question and lets the caller go on.
  if (!FContext.Lab.Modified()) return true;
  switch (FContext.FrontEnd.Ask(WithFile(TMVLangText::MVMsavechange, FContext.ShownFileName()),
                                TMVQuestion::qsYesNoCancel)) {
    case TMVAnswer::anYes:
      // Yes returns what Save returns, so a failed save or a cancelled Save As dialog stops the
      // caller.
      return Save();
    case TMVAnswer::anNo:
      return true;
    case TMVAnswer::anCancel:
      break;
  }
  // Cancel, and any other answer, stops the caller.
  return false;
}

void TFileCommands::New() {
  if (!SaveChangesCheck()) return;
  FContext.Lab.Reset();
  // With the name cleared, the next Save goes to SaveAs.
  FContext.SetFileName(QString());
}

void TFileCommands::Open() {
  if (!SaveChangesCheck()) return;
  const QString fileName = FContext.FrontEnd.ChooseFile(
      TMVFileChoice::fcOpenLabel, FContext.Session.Environment().Folders().LabelsDir, kLabelFilter);
  // An empty name means the dialog was cancelled.
  if (!fileName.isEmpty()) OpenFile(fileName);
}

bool TFileCommands::Load(const QString& fileName) {
  try {
    FContext.Lab.LoadLabel(fileName, false);
  } catch (const EMvException& e) {
    // The label being edited is kept, and so is its file name: a later Save
    // must not write it over the file that failed.
    FContext.FrontEnd.ShowError(e.Message());
    return false;
  }
  // Set only after LoadLabel has returned without throwing.
  FContext.SetFileName(fileName);
  return true;
}

bool TFileCommands::OpenFile(const QString& fileName) {
  // A name given relative to the folder the program started in (on the
  // command line) would name another file, or none, at the next start.
  const QString path = QFileInfo(fileName).absoluteFilePath();
  if (!Load(path)) return false;
  PutFirst(path);
  return true;
}

bool TFileCommands::OpenRecent(const QString& fileName) {
  if (!SaveChangesCheck()) return false;
  // Checked before loading, so a recent entry whose file has gone gets its own message.
  if (!QFileInfo::exists(fileName)) {
    FContext.FrontEnd.ShowError(FContext.Languages().Text(TMVLangText::MVEfiledontexists));
    return false;
  }
  return Load(fileName);
}

// The && means OpenFile runs only if the save check passes.
bool TFileCommands::OpenDropped(const QString& fileName) { return SaveChangesCheck() && OpenFile(fileName); }

bool TFileCommands::Save() {
  // A label that has never been saved has no name, so Save asks for one.
  if (FContext.FileName().isEmpty()) return SaveAs();
  return SaveTo(FContext.FileName());
}

bool TFileCommands::SaveAs() {
  QString fileName = FContext.FrontEnd.ChooseFile(TMVFileChoice::fcSave,
                                                  FContext.Session.Environment().Folders().LabelsDir, kLabelFilter);
  if (fileName.isEmpty()) return false;
  // For example, "box" becomes "box.eti", and a name that already has a suffix is kept as it is.
  if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".eti");
  // The file dialog does not ask about overwriting, so it is asked here.
  if (!MayWriteOver(FContext.FrontEnd, FContext.Languages(), fileName, TMVQuestion::qsYesNoCancel)) return false;
  if (!SaveTo(fileName)) return false;
  // The name changes only after the write has succeeded.
  FContext.SetFileName(fileName);
  PutFirst(fileName);
  return true;
}

bool TFileCommands::SaveTo(const QString& fileName) {
  try {
    FContext.Lab.SaveLabel(fileName);
  } catch (const EMvException& e) {
    FContext.FrontEnd.ShowError(e.Message());
    return false;
  }
  // The window's modified mark follows the document.
  FContext.SetFileName(FContext.FileName());
  return true;
}

void TFileCommands::PutFirst(const QString& fileName) {
  PutFirstInRecentList(FContext.Session.Environment().Options().Mru, fileName);
  ShowRecent();
}

void TFileCommands::ShowRecent() {
  QMenu* menu = FContext.Bar.RecentMenu();
  menu->clear();
  for (const QString& path : FContext.Session.Environment().Options().Mru) {
    // Empty slots in the recent list are skipped.
    if (path.isEmpty()) continue;
    QAction* item = menu->addAction(QFileInfo(path).fileName());
    item->setToolTip(path);
    item->setData(path);
    // The path is captured by value, so each item opens its own file even after the list changes.
    connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  // With no entries, the menu is disabled rather than shown empty.
  menu->setEnabled(!menu->isEmpty());
}
