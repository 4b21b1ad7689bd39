#pragma once

// The insertion commands: each chooses a drawing tool of the editor, and
// the command of the current tool is checked, also when the editor itself
// returns to the selection tool.

#include <QObject>
#include <array>

#include "app/command_context.h"

class QAction;

class TToolCommands : public QObject {
  Q_OBJECT

 public:
  explicit TToolCommands(const TMVCommandContext& context);

  // Checks the command of the editor's tool.
  void ShowTool();
  QAction* Selection() const { return FCommands[0]; }

 private:
  const TMVCommandContext FContext;
  std::array<QAction*, 19> FCommands{};
};
