#include "app/command.h"

#include "editor/captions.h"

QAction* MakeCommand(const TMVCommandSpec& spec, QObject* parent) {
  auto* action = new QAction(parent);
  action->setObjectName(QLatin1String(spec.Name));
  if (spec.Shortcut != QKeySequence::UnknownKey) action->setShortcut(spec.Shortcut);
  action->setText(spec.Key ? Caption(spec.Section, spec.Key, spec.English) : QString::fromUtf8(spec.English));
  return action;
}
