#pragma once

// A named command of the main window: the command bar, popups and keys all
// trigger the same action, found again by its name. The action remembers
// its language text so that a change of language can caption it again.

#include <QAction>
#include <QKeySequence>

#include "platform/language_texts.h"

class QSpinBox;
class QWidget;
class TMVLanguages;

struct TMVCommandInfo {
  const char* Name;     // the action's object name, e.g. "FileOpen"
  TMVLangText Caption;  // TMVLangText::Count: the caption is Fixed and never translated
  const char* Fixed = nullptr;
  QKeySequence::StandardKey Shortcut = QKeySequence::UnknownKey;
  const char* Keys = nullptr;  // a shortcut the platform has no standard key for
};

QAction* MakeCommand(const TMVCommandInfo& info, const TMVLanguages& language, QObject* parent);
// The same for a checkable command, optionally one of an exclusive group.
QAction* MakeToggle(const TMVCommandInfo& info, const TMVLanguages& language, QObject* parent);

// Lets a menu's own action (a submenu's title) follow the language too.
void KeepTranslated(QAction* action, TMVLangText caption);

// Lets a control's tip follow the language.
void KeepTranslatedTip(QWidget* control, TMVLangText tip);
// Lets a number box's prefix ("text: ") follow the language.
void KeepTranslatedPrefix(QSpinBox* box, TMVLangText prefix, const TMVLanguages& language);

// Gives every command and every control with a kept tip or prefix below root that carries a language text its caption
// in the current language.
void TranslateCommands(const QObject& root, const TMVLanguages& language);
