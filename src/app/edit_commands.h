#pragma once

// The edit, align and size commands of the main window: undo and redo, the
// element clipboard, deletion, stacking order, alignment, equal sizes and
// spacing, with their enabling by the selection and the undo lists, and the
// canvas's two popup menus (the selection's and the paste menu).

#include <QObject>
#include <map>
#include <string>

#include "app/command_context.h"

class QAction;
class QMenu;

class TEditCommands : public QObject {
  Q_OBJECT

 public:
  explicit TEditCommands(const TMVCommandContext& context);

  // The command of that name, or nullptr.
  QAction* Command(const char* name) const;
  // Enables the commands for the current selection and undo lists.
  void UpdateEnabled();
  // Asks "DELETE SELECTED ELEMENTS?" and deletes the selection on Yes.
  void Delete();
  // The popup menu a right click on the canvas opens, or nullptr for none;
  // its paste lands at the click.
  QMenu* PopupMenu();

 private:
  void Undo();
  void Redo();
  void Paste();
  void ShowPopup(int x, int y);

  const TMVCommandContext FContext;
  std::map<std::string, QAction*> FCommands;
  QMenu* FSelectionMenu = nullptr;
  QMenu* FPasteMenu = nullptr;
  bool FPasteAtClick = false;
};
