/*
 * Installs itself as an application-wide event filter. An unmodified F1 pressed in any widget
 * inside a QDialog then calls the help callback with that dialog's topic, and the key is consumed.
 * Every other event passes on.
 */
#include "app/dialog_help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>

#include "platform/help_topic.h"

TDialogHelp::TDialogHelp(std::function<void(int)> showHelp, QObject* parent)
    : QObject(parent), FShowHelp(std::move(showHelp)) {
  QCoreApplication::instance()->installEventFilter(this);
}

TDialogHelp::~TDialogHelp() { QCoreApplication::instance()->removeEventFilter(this); }

bool TDialogHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shift+F1 or Ctrl+F1 go on to the widget as usual.
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  const auto* dialog = widget ? qobject_cast<const QDialog*>(widget->window()) : nullptr;
  if (!dialog) return false;
  FShowHelp(HelpTopicOf(dialog));
  // Returning true keeps the key from reaching the dialog.
  return true;
}
