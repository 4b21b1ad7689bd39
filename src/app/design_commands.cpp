#include "app/design_commands.h"

#include <QActionGroup>
#include <QMenu>

#include "app/command.h"
#include "editor/custom_editor.h"
#include "editor/prop_editor.h"
#include "model/custom_lab.h"

namespace {
constexpr std::array<TMVCommandInfo, 3> kUnitCommands{{
    {"UnitsMM", TMVLangText::MVTunmm},
    {"UnitsCM", TMVLangText::MVTuncm},
    {"UnitsINCH", TMVLangText::MVTuninch},
}};
// The unit each command sets, in the order above.
constexpr std::array kUnits{TMVUnits::unMM, TMVUnits::unCM, TMVUnits::unINCH};

constexpr TMVCommandInfo kConfEditor{"ConfEditor", TMVLangText::MVTcfeditor};
}  // namespace

TDesignCommands::TDesignCommands(const TMVCommandContext& context, QMenu* menu)
    : QObject(context.Window), FContext(context) {
  QAction* confEditor = MakeCommand(kConfEditor, context.Languages(), context.Window);
  menu->addAction(confEditor);
  connect(confEditor, &QAction::triggered, this, [this] { TFPropEditor(FContext.Editor, FContext.Window).exec(); });
  menu->addSeparator();
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < FUnits.size(); ++i) {
    QAction* action = MakeCommand(kUnitCommands[i], context.Languages(), context.Window);
    action->setCheckable(true);
    group->addAction(action);
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [this, i] {
      FContext.Lab.SetUnits(kUnits[i]);
      FContext.Editor.UpdateEditor(false);
      FContext.LabelChanged();
    });
    FUnits[i] = action;
  }
  ShowUnits();
}

void TDesignCommands::ShowUnits() {
  const auto it = std::ranges::find(kUnits, FContext.Lab.Units());
  FUnits[static_cast<size_t>(it - kUnits.begin())]->setChecked(true);
}
