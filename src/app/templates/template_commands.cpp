/*
 * Creates the templates command, which opens the templates dialog; the dialog calls back into
 * these methods. Saving a template lends the label the template's name only while the label is
 * written out, then restores it and hands the bytes to the template store. Starting from a
 * template asks about unsaved changes and overwriting, loads the template, and saves it into the
 * labels folder. It then makes that file current and puts it first in the recent list.
 */
#include "app/templates/template_commands.h"

#include <QFileInfo>

#include "app/command.h"
#include "app/recent_list.h"
#include "app/templates/templates_dialog.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/label_file.h"
#include "surface/mv_exception.h"

namespace {
constexpr TMVCommandInfo kMenuTemplates{"MenuTemplates", TMVLangText::MVTTemplates};
}  // namespace

TTemplateCommands::TTemplateCommands(const TMVCommandContext& context, std::function<bool()> saveChangesCheck)
    : QObject(context.Window), FContext(context), FSaveChangesCheck(std::move(saveChangesCheck)) {
  MenuTemplates = MakeCommand(kMenuTemplates, context.Languages(), context.Window);
  connect(MenuTemplates, &QAction::triggered, this, &TTemplateCommands::ShowTemplates);
}

TTemplateStore TTemplateCommands::Store() const {
  // A store is made fresh on each call, over the templates folder.
  return TTemplateStore(FContext.Session.Environment().Folders().TemplatesDir);
}

void TTemplateCommands::ShowTemplates() {
  TFTemplates(*this, FContext.Languages(), FContext.FrontEnd, FContext.Window).exec();
}

bool TTemplateCommands::MayReplace(const QString& fileName) const {
  return MayWriteOver(FContext.FrontEnd, FContext.Languages(), fileName);
}

bool TTemplateCommands::SetCurrentLabelAsTemplate(const QString& fileName, const QString& labelName) {
  if (!MayReplace(fileName)) return false;
  // The label's own name is lent to the template only for the writing.
  TMVMeasure& measure = FContext.Lab.Measure();
  const QString ownName = measure.LabelName();
  measure.SetNamesRaw(labelName, measure.PaperName());
  const QByteArray bytes = TMVLabelFileWriter::Write(FContext.Lab);
  measure.SetNamesRaw(ownName, measure.PaperName());
  // An empty result means the template was written; any other text is the error shown to the user.
  const QString why = Store().WriteTemplate(fileName, bytes);
  if (why.isEmpty()) return true;
  FContext.FrontEnd.ShowError(why);
  return false;
}

bool TTemplateCommands::SetCurrentLabelFromTemplate(const QString& fileName, const QString& labelName) {
  // For example, labelName "Box" gives the labels folder followed by "Box.eti".
  const QString target = FContext.Session.Environment().Folders().LabelsDir + labelName + QStringLiteral(".eti");
  // The unsaved-changes question comes first; refusing either question stops before anything is
  // loaded.
  if (!FSaveChangesCheck() || !MayReplace(target)) return false;
  try {
    FContext.Lab.LoadLabel(fileName, false);
  } catch (const EMvException& e) {
    // The label being edited is kept.
    FContext.FrontEnd.ShowError(e.Message());
    return false;
  }
  try {
    FContext.Lab.SaveLabel(target);
  } catch (const EMvException& e) {
    // The template stays open, unsaved, for the user to save elsewhere.
    FContext.FrontEnd.ShowError(e.Message());
    // The loaded template is marked modified and given the untitled name, so it is not taken as
    // saved under the target.
    FContext.Lab.SetModified(true);
    FContext.SetFileName(FContext.UntitledName());
    return false;
  }
  FContext.SetFileName(target);
  // Only a successful save puts the new file first in the recent list.
  PutFirstInRecentList(FContext.Session.Environment().Options().Mru, target);
  return true;
}
