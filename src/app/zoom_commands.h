#pragma once

// The fifteen zoom commands, one exclusive group, and the drop-down that
// shows the current zoom's caption.

#include <QObject>
#include <array>

#include "app/command_context.h"

class QAction;
class QMenu;
class QToolButton;

class TZoomCommands : public QObject {
  Q_OBJECT

 public:
  TZoomCommands(const TMVCommandContext& context, QMenu* menu);

  // The drop-down of the tool bar (ZoomAction).
  QToolButton* ZoomAction() const { return FZoomAction; }
  // Checks the command of the editor's zoom and shows its caption.
  void ShowZoom();

 private:
  const TMVCommandContext FContext;
  std::array<QAction*, 15> FCommands{};
  QToolButton* FZoomAction = nullptr;
};
