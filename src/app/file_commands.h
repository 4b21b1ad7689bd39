#pragma once

// The file commands of the main window: New, Open, Save, Save As, the
// recent labels and Exit, and the save-changes question they share with
// closing the window.

#include <QObject>

#include "app/command.h"
#include "app/command_context.h"

class TFileCommands : public QObject {
  Q_OBJECT

 public:
  explicit TFileCommands(const TMVCommandContext& context);

  QAction* FileNew = nullptr;
  QAction* FileOpen = nullptr;
  QAction* FileSave = nullptr;
  QAction* FileSaveAs = nullptr;
  QAction* ProgramSalir = nullptr;

  // Asks "Save changes to %s ?" when the label is modified; false when the
  // user cancels or saving fails (a cancelled save dialog included), so the
  // caller stops and the label is kept.
  bool SaveChangesCheck();
  bool Save();
  bool SaveAs();
  void New();
  void Open();
  // Loads fileName in place of the current label and puts it first in the
  // recent list; false (the label and its file name kept, the error shown)
  // when it cannot be read.
  bool OpenFile(const QString& fileName);
  // A recent label, a dropped file or a file named on the command line:
  // the save-changes question first.
  bool OpenRecent(const QString& fileName);
  bool OpenDropped(const QString& fileName);
  // Rebuilds the application menu's list from the options' recent list.
  void ShowRecent();

 private:
  bool Load(const QString& fileName);
  bool SaveTo(const QString& fileName);
  void PutFirst(const QString& fileName);
  // The message with the file name in place of "%s".
  QString WithFile(TMVLangText message, const QString& fileName) const;

  const TMVCommandContext FContext;
};
