/*
 * Builds the five label settings commands from a table and puts each in the bar's label settings
 * group. When triggered, a command opens either the label properties dialog on its page or the
 * ready-made sheet list. Both dialogs run modally on the context's label; afterwards the editor is
 * refreshed and the context's label change callback runs.
 */
#include "app/label_commands.h"

#include "app/command.h"
#include "app/command_bar.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/ui/label_defs.h"
#include "model/ui/prop_lab.h"
#include "surface/cups_printer.h"

namespace {
// The page of the label properties each command opens; -1 the sheet list.
struct TLabelCommand {
  TMVCommandInfo Info;
  // A TPropLabTab value stored as an int, so that -1 can mark the sheet list instead of a page.
  int Page;
};
constexpr std::array<TLabelCommand, 5> kLabelCommands{{
    {{"ConfSize", TMVLangText::MVTcfsize}, static_cast<int>(TPropLabTab::tbSizes)},
    {{"ConfBack", TMVLangText::MVTcfback}, static_cast<int>(TPropLabTab::tbBack)},
    {{"ConfPrint", TMVLangText::MVTcfprint}, static_cast<int>(TPropLabTab::tbPrint)},
    {{"ConfLista", TMVLangText::MVTcflist}, -1},
    {{"ConfData", TMVLangText::MVTcfdata}, static_cast<int>(TPropLabTab::tbData)},
}};
}  // namespace

TLabelCommands::TLabelCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  for (const TLabelCommand& command : kLabelCommands) {
    QAction* action = MakeCommand(command.Info, context.Languages(), context.Window);
    context.Bar.Add(TBar::Label, TBar::Settings, action);
    const int page = command.Page;
    // A negative page opens the sheet list; any other value opens the properties dialog on that
    // page.
    connect(action, &QAction::triggered, this, [this, page] { page < 0 ? ShowLabelsList() : ShowProp(page); });
  }
}

TLabelCommands::~TLabelCommands() = default;

const TMVPrinter* TLabelCommands::Printer() {
  // With margins hidden, no printer is made and the dialog gets null; once made, the printer is
  // kept for later dialogs.
  if (!FContext.Lab.ShowMargins) return nullptr;
  if (!FPrinter) FPrinter = std::make_unique<TMVCupsPrinter>();
  return FPrinter.get();
}

void TLabelCommands::ShowProp(int page) {
  TFPropLab(FContext.Lab, page, Printer(), FContext.Window).exec();
  LabelChanged();
}

void TLabelCommands::ShowLabelsList() {
  TFLabelDefs(FContext.Lab, FContext.Session.Environment().Folders().ProgramDir, FContext.Window).exec();
  LabelChanged();
}

void TLabelCommands::LabelChanged() {
  // The editor is redrawn before the callback so the status and title it updates match the new
  // settings.
  FContext.Editor.UpdateEditor(true);
  FContext.LabelChanged();
}
