#pragma once

// Commands of the design tab's editor group: the three units and the
// editor properties dialog.

#include <QObject>
#include <array>

#include "app/command_context.h"

class QAction;
class QMenu;

class TDesignCommands : public QObject {
  Q_OBJECT

 public:
  TDesignCommands(const TMVCommandContext& context, QMenu* menu);

  // Checks the command of the document's unit.
  void ShowUnits();

 private:
  const TMVCommandContext FContext;
  std::array<QAction*, 3> FUnits{};
};
