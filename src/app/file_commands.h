#pragma once

// The file commands of the main window: New, Open, Save, Save As and Exit,
// and the save-changes question they share with closing the window.

#include <QObject>
#include <array>

#include "app/command.h"

class QMenu;
class TFMain;

class TFileCommands : public QObject {
  Q_OBJECT

 public:
  TFileCommands(TFMain& main, QMenu* menu);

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

 private:
  bool SaveTo(const QString& fileName);

  TFMain& FMain;
};
