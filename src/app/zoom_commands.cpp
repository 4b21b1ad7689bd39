#include "app/zoom_commands.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "app/command.h"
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
}  // namespace

TZoomCommands::TZoomCommands(const TMVCommandContext& context, QMenu* menu)
    : QObject(context.Window), FContext(context) {
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < FCommands.size(); ++i) {
    QAction* action = MakeCommand(kZoomCommands[i], context.Languages(), context.Window);
    action->setCheckable(true);
    group->addAction(action);
    menu->addAction(action);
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
  ShowZoom();
}

void TZoomCommands::ShowZoom() {
  QAction* current = FCommands[static_cast<size_t>(FContext.Editor.Zoom())];
  current->setChecked(true);
  FZoomAction->setText(current->text());
}
