#pragma once

// A named command of the main window: menus, tool bars and popups all
// trigger the same action, found again by its name.

#include <QAction>
#include <QKeySequence>

#include "platform/language_texts.h"

class TMVLanguages;

struct TMVCommandInfo {
  const char* Name;     // the action's object name, e.g. "FileOpen"
  TMVLangText Caption;  // TMVLangText::Count: the caption is Fixed and never translated
  const char* Fixed = nullptr;
  QKeySequence::StandardKey Shortcut = QKeySequence::UnknownKey;
  const char* Keys = nullptr;  // a shortcut the platform has no standard key for
};

QAction* MakeCommand(const TMVCommandInfo& info, const TMVLanguages& language, QObject* parent);
