#pragma once

// The fifteen zoom commands, one exclusive group, the drop-down that shows
// the current zoom's caption, and zooming in and out by one step.

#include <QObject>
#include <array>

#include "app/command_context.h"

class QAction;
class QToolButton;

class TZoomCommands : public QObject {
  Q_OBJECT

 public:
  explicit TZoomCommands(const TMVCommandContext& context);

  // The drop-down of the bar (ZoomAction).
  QToolButton* ZoomAction() const { return FZoomAction; }
  // Checks the command of the editor's zoom and shows its caption.
  void ShowZoom();

 private:
  // One step along the fixed percentages; the fitting zooms step from 100 %.
  void Step(int by);

  const TMVCommandContext FContext;
  std::array<QAction*, 15> FCommands{};
  QToolButton* FZoomAction = nullptr;
};
