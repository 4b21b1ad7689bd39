#pragma once

// What the main window's commands work on: the document, its editor, the
// session, the front end and the window's current file. Commands never see
// the window itself.

#include <QString>
#include <functional>

#include "session/session.h"

class QWidget;
class TCommandBar;
class TMVCustomEditor;
class TMVCustomLab;
class TMVFrontEnd;

struct TMVCommandContext {
  TMVCustomLab& Lab;
  TMVCustomEditor& Editor;
  TMVSession& Session;
  TMVFrontEnd& FrontEnd;
  QWidget* Window;  // parent of the commands' actions and dialogs
  // Where the handlers place their commands.
  TCommandBar& Bar;
  // The current label file; empty for a label never saved.
  std::function<QString()> FileName;
  std::function<void(const QString&)> SetFileName;
  // The label's name, size or unit changed: the window shows them again.
  std::function<void()> LabelChanged;

  const TMVLanguages& Languages() const { return Session.Languages(); }
  QString UntitledName() const { return Languages().Text(TMVLangText::MVTfountitled); }
  // The file name the user sees: the untitled name for a label never saved.
  QString ShownFileName() const {
    const QString name = FileName();
    return name.isEmpty() ? UntitledName() : name;
  }
};
