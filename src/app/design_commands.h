#pragma once

// Commands of the label tab that change the label or the editor's view:
// the three units and the unit dialog, rotating the label, the editor
// properties dialog and the editor's four toggles.

#include <QObject>
#include <array>

#include "app/command_context.h"
#include "model/units.h"

class QAction;

class TDesignCommands : public QObject {
  Q_OBJECT

 public:
  explicit TDesignCommands(const TMVCommandContext& context);

  // Checks the command of the document's unit.
  void ShowUnits();
  // Checks the toggles as the editor is set.
  void ShowEditor();
  void SelectUnits();

 private:
  void SetUnits(TMVUnits units);
  void Rotate(bool left);

  const TMVCommandContext FContext;
  std::array<QAction*, 3> FUnits{};
  std::array<QAction*, 4> FToggles{};
};
