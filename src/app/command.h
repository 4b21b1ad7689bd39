#pragma once

// A named command of the main window: menus, tool bars and popups all
// trigger the same action, found again by its name.

#include <QAction>
#include <QKeySequence>

struct TMVCommandSpec {
  const char* Name;     // the action's object name, e.g. "FileOpen"
  const char* Section;  // language file section and key of the caption;
  const char* Key;      // nullptr: the caption is not translated
  const char* English;
  QKeySequence::StandardKey Shortcut = QKeySequence::UnknownKey;
};

QAction* MakeCommand(const TMVCommandSpec& spec, QObject* parent);
