#include "app/command.h"

#include "platform/language_file.h"

QAction* MakeCommand(const TMVCommandInfo& info, const TMVLanguages& language, QObject* parent) {
  auto* action = new QAction(parent);
  action->setObjectName(QLatin1String(info.Name));
  if (info.Shortcut != QKeySequence::UnknownKey) action->setShortcut(info.Shortcut);
  if (info.Keys) action->setShortcut(QKeySequence(QLatin1String(info.Keys)));
  action->setText(info.Caption == TMVLangText::Count ? QString::fromUtf8(info.Fixed) : language.Text(info.Caption));
  return action;
}
