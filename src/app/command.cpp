#include "app/command.h"

#include "platform/language_file.h"

QAction* MakeCommand(const TMVCommandSpec& spec, const TMVLanguages& language, QObject* parent) {
  auto* action = new QAction(parent);
  action->setObjectName(QLatin1String(spec.Name));
  if (spec.Shortcut != QKeySequence::UnknownKey) action->setShortcut(spec.Shortcut);
  if (spec.Keys) action->setShortcut(QKeySequence(QLatin1String(spec.Keys)));
  action->setText(spec.Caption == TMVLangText::Count ? QString::fromUtf8(spec.Fixed) : language.Text(spec.Caption));
  return action;
}
