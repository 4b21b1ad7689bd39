#pragma once

// The templates command and the two operations the templates dialog asks
// of the window: saving the current label as a template and starting a
// new label from one.

#include <QObject>
#include <functional>

#include "app/command_context.h"
#include "app/templates/template_store.h"

class QAction;

class TTemplateCommands : public QObject {
  Q_OBJECT

 public:
  // saveChangesCheck asks about unsaved changes before the label is replaced.
  TTemplateCommands(const TMVCommandContext& context, std::function<bool()> saveChangesCheck);

  QAction* MenuTemplates = nullptr;

  void ShowTemplates();
  TTemplateStore Store() const;

  // Saves the label as the template fileName whose label name is labelName,
  // asking before it replaces another. The label keeps its own name, file
  // name and modified state. False when nothing was written.
  bool SetCurrentLabelAsTemplate(const QString& fileName, const QString& labelName);
  // Loads the template fileName in place of the label and saves it as
  // labelName in the labels folder, which becomes the current file. Unsaved
  // changes and an existing label of that name are asked about first.
  bool SetCurrentLabelFromTemplate(const QString& fileName, const QString& labelName);

 private:
  bool MayReplace(const QString& fileName) const;

  const TMVCommandContext FContext;
  std::function<bool()> FSaveChangesCheck;
};
