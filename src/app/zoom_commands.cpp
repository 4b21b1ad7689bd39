#include "app/zoom_commands.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "app/command.h"
#include "app/main_window.h"
#include "editor/custom_editor.h"

namespace {
// In the order of the editor's zoom values zm50 ... zmFitAll.
constexpr std::array<TMVCommandSpec, 15> kZoomCommands{{
    {"Zoom50", TMVText::Count, "50 %"},
    {"Zoom75", TMVText::Count, "75 %"},
    {"Zoom100", TMVText::Count, "100 %", QKeySequence::UnknownKey, "Ctrl+0"},
    {"Zoom125", TMVText::Count, "125 %"},
    {"Zoom150", TMVText::Count, "150 %"},
    {"Zoom175", TMVText::Count, "175 %"},
    {"Zoom200", TMVText::Count, "200 %"},
    {"Zoom250", TMVText::Count, "250 %"},
    {"Zoom300", TMVText::Count, "300 %"},
    {"Zoom350", TMVText::Count, "350 %"},
    {"Zoom400", TMVText::Count, "400 %"},
    {"Zoom450", TMVText::Count, "450 %"},
    {"Zoom500", TMVText::Count, "500 %"},
    {"ZoomWidth", TMVText::MVTzowidth},
    {"ZoomFitAll", TMVText::MVTzoall},
}};
}  // namespace

TZoomCommands::TZoomCommands(TFMain& main, QMenu* menu) : QObject(&main), FMain(main) {
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < FCommands.size(); ++i) {
    QAction* action = MakeCommand(kZoomCommands[i], main.Languages(), &main);
    action->setCheckable(true);
    group->addAction(action);
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [this, i] {
      FMain.MVEditor().SetZoom(static_cast<TMVZoom>(i));
      ShowZoom();
    });
    FCommands[i] = action;
  }
  FZoomAction = new QToolButton(&main);
  FZoomAction->setObjectName(QStringLiteral("ZoomAction"));
  FZoomAction->setMenu(menu);
  FZoomAction->setPopupMode(QToolButton::InstantPopup);
  ShowZoom();
}

void TZoomCommands::ShowZoom() {
  QAction* current = FCommands[static_cast<size_t>(FMain.MVEditor().Zoom())];
  current->setChecked(true);
  FZoomAction->setText(current->text());
}
