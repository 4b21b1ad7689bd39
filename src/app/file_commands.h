#pragma once

// The file commands of the main window: New, Open, Save, Save As and Exit,
// and the save-changes question they share with closing the window.

#include <QObject>

#include "app/command.h"
#include "app/command_context.h"

class QMenu;

class TFileCommands : public QObject {
  Q_OBJECT

 public:
  TFileCommands(const TMVCommandContext& context, QMenu* menu);

  QAction* FileNew = nullptr;
  QAction* FileOpen = nullptr;
  QAction* FileSave = nullptr;
  QAction* FileSaveAs = nullptr;
  QAction* ProgramSalir = nullptr;

  // Asks "Save changes to %s ?" when the label is modified; false when the
  // user cancels or saving fails.
  bool SaveChangesCheck();
  bool Save();
  bool SaveAs();
  void New();
  void Open();
  // Loads fileName in place of the current label; false (the label kept,
  // the error shown) when it cannot be read.
  bool OpenFile(const QString& fileName);

 private:
  bool SaveTo(const QString& fileName);
  // The message with the file name in place of "%s".
  QString WithFile(TMVLangText message, const QString& fileName) const;

  const TMVCommandContext FContext;
};
