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
    {"Zoom50", nullptr, nullptr, "50 %"},
    {"Zoom75", nullptr, nullptr, "75 %"},
    {"Zoom100", nullptr, nullptr, "100 %"},
    {"Zoom125", nullptr, nullptr, "125 %"},
    {"Zoom150", nullptr, nullptr, "150 %"},
    {"Zoom175", nullptr, nullptr, "175 %"},
    {"Zoom200", nullptr, nullptr, "200 %"},
    {"Zoom250", nullptr, nullptr, "250 %"},
    {"Zoom300", nullptr, nullptr, "300 %"},
    {"Zoom350", nullptr, nullptr, "350 %"},
    {"Zoom400", nullptr, nullptr, "400 %"},
    {"Zoom450", nullptr, nullptr, "450 %"},
    {"Zoom500", nullptr, nullptr, "500 %"},
    {"ZoomWidth", "translate", "MVTzowidth", "Fit width"},
    {"ZoomFitAll", "translate", "MVTzoall", "Fit all"},
}};
}  // namespace

TZoomCommands::TZoomCommands(TFMain& main, QMenu* menu) : QObject(&main), FMain(main) {
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < FCommands.size(); ++i) {
    QAction* action = MakeCommand(kZoomCommands[i], &main);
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
