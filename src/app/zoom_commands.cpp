/*
 * Creates one checkable zoom action per entry of kZoomCommands, whose index is used directly as
 * the editor's TMVZoom value. The actions share one exclusive group, and a drop-down menu shows
 * them. Zoom in and zoom out commands step along the first kPercentages entries. Every zoom action
 * sets the editor's zoom, then ShowZoom checks the action for the editor's actual zoom and copies
 * its caption onto the drop-down button. Step triggers a zoom action instead of setting the zoom
 * itself, so both paths end in the same update.
 */
#include "app/zoom_commands.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "app/command.h"
#include "app/command_bar.h"
#include "app/command_icons.h"
#include "editor/custom_editor.h"

namespace {
// In the order of the editor's zoom values zm50 ... zmFitAll.
constexpr std::array<TMVCommandInfo, 15> kZoomCommands{{
    {"Zoom50", TMVLangText::Count, "50 %"},
    {"Zoom75", TMVLangText::Count, "75 %"},
    {"Zoom100", TMVLangText::Count, "100 %", QKeySequence::UnknownKey, "Ctrl+0"},
    {"Zoom125", TMVLangText::Count, "125 %"},
    {"Zoom150", TMVLangText::Count, "150 %"},
    {"Zoom175", TMVLangText::Count, "175 %"},
    {"Zoom200", TMVLangText::Count, "200 %"},
    {"Zoom250", TMVLangText::Count, "250 %"},
    {"Zoom300", TMVLangText::Count, "300 %"},
    {"Zoom350", TMVLangText::Count, "350 %"},
    {"Zoom400", TMVLangText::Count, "400 %"},
    {"Zoom450", TMVLangText::Count, "450 %"},
    {"Zoom500", TMVLangText::Count, "500 %"},
    {"ZoomWidth", TMVLangText::MVTzowidth},
    {"ZoomFitAll", TMVLangText::MVTzoall},
}};
// Zoom50 ... Zoom500 are the steps of zooming in and out.
constexpr int kPercentages = 13;
const TMVCommandInfo kZoomIn{"ZoomIn", TMVLangText::MVTzoomin, nullptr, QKeySequence::ZoomIn};
const TMVCommandInfo kZoomOut{"ZoomOut", TMVLangText::MVTzoomout, nullptr, QKeySequence::ZoomOut};
}  // namespace

TZoomCommands::TZoomCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  auto* menu = new QMenu(context.Window);
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < FCommands.size(); ++i) {
    QAction* action = MakeToggle(kZoomCommands[i], context.Languages(), context.Window);
    group->addAction(action);
    menu->addAction(action);
    // The drop-down is the only place of these commands, so their keys
    // belong to the window.
    context.Window->addAction(action);
    // i is captured by value, and its cast to TMVZoom relies on the array following the editor's
    // zoom order.
    connect(action, &QAction::triggered, this, [this, i] {
      FContext.Editor.SetZoom(static_cast<TMVZoom>(i));
      ShowZoom();
    });
    FCommands[i] = action;
  }
  FZoomAction = new QToolButton(context.Window);
  FZoomAction->setObjectName(QStringLiteral("ZoomAction"));
  FZoomAction->setMenu(menu);
  FZoomAction->setPopupMode(QToolButton::InstantPopup);
  FZoomAction->setIcon(CommandIcon(FZoomAction->objectName()));
  // The icon sits above the text; ShowZoom supplies the text.
  FZoomAction->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  FZoomAction->setIconSize(QSize(32, 32));
  FZoomAction->setAutoRaise(true);
  FZoomAction->setMinimumWidth(64);
  context.Bar.AddWidget(TBar::Label, TBar::View, FZoomAction);
  QAction* zoomIn = MakeCommand(kZoomIn, context.Languages(), context.Window);
  QAction* zoomOut = MakeCommand(kZoomOut, context.Languages(), context.Window);
  // Both commands go through Step, so they never leave the fixed percentages.
  connect(zoomIn, &QAction::triggered, this, [this] { Step(1); });
  connect(zoomOut, &QAction::triggered, this, [this] { Step(-1); });
  context.Bar.Add(TBar::Label, TBar::View, zoomIn);
  context.Bar.Add(TBar::Label, TBar::View, zoomOut);
  // Shows the editor's zoom at construction.
  ShowZoom();
}

void TZoomCommands::Step(int by) {
  int at = static_cast<int>(FContext.Editor.Zoom());
  // A fitting zoom (index 13 or 14) is first treated as 100 %, so zooming in from it gives 125 %
  // and zooming out gives 75 %.
  if (at >= kPercentages) at = static_cast<int>(TMVZoom::zm100);
  // Clamped to 0..12: at index 12 (500 %), +1 stays at 500 %; at index 0 (50 %), -1 stays at 50 %.
  const int to = std::clamp(at + by, 0, kPercentages - 1);
  FCommands[static_cast<size_t>(to)]->trigger();
}

void TZoomCommands::ShowZoom() {
  QAction* current = FCommands[static_cast<size_t>(FContext.Editor.Zoom())];
  current->setChecked(true);
  // The drop-down shows the caption of the checked zoom, for example "150 %".
  FZoomAction->setText(current->text());
}
