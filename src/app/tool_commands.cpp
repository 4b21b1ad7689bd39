/*
 * Builds one checkable action per drawing tool listed in kTools and places them all in one
 * exclusive group on the Insert bar. Triggering an action sets the editor's tool. The editor's
 * OnChangeDrawTool callback is wrapped so the check also follows tool changes the editor makes
 * itself, and any earlier handler is still called first. FCommands holds the actions in kTools
 * order, so an index into kTools is also an index into FCommands.
 */
#include "app/tool_commands.h"

#include <QActionGroup>

#include "app/command.h"
#include "app/command_bar.h"
#include "editor/custom_editor.h"

namespace {
using T = TMVLangText;

// One row: the command's name and caption, the tool it chooses, and its group on the bar.
struct TToolCommand {
  TMVCommandInfo Info;
  TMVDrawTool Tool;
  const char* Group;
};

// In the order of the bar.
constexpr std::array<TToolCommand, 19> kTools{{
    {{"InsertSelection", T::MVTobselect}, TMVDrawTool::dwSelection, TBar::Tools},
    {{"LinesExtend", T::MVTliextend}, TMVDrawTool::dwExtendLine, TBar::Tools},
    {{"LinesTrim", T::MVTlitrim}, TMVDrawTool::dwTrimLine, TBar::Tools},
    {{"LinesJoin", T::MVTlijoin}, TMVDrawTool::dwJoinLines, TBar::Tools},
    {{"InsertText", T::MVTobtext}, TMVDrawTool::dwText, TBar::Text},
    {{"InsertCompoundText", T::MVTobcomtext}, TMVDrawTool::dwAddText, TBar::Text},
    {{"InsertAsk", T::MVTobask}, TMVDrawTool::dwAskText, TBar::Text},
    {{"InsertSymbol", T::MVTobsymbol}, TMVDrawTool::dwSymbol, TBar::Text},
    {{"InsertParagraph", T::MVTobpara}, TMVDrawTool::dwParagraph, TBar::Text},
    {{"InsertPolytext", T::MVTobpoli}, TMVDrawTool::dwPolyText, TBar::Text},
    {{"InsertTable", T::MvTable}, TMVDrawTool::dwTable, TBar::Text},
    {{"InsertLine", T::MVTobline}, TMVDrawTool::dwLine, TBar::Drawing},
    {{"InsertRect", T::MVTobrect}, TMVDrawTool::dwRect, TBar::Drawing},
    {{"InsertImage", T::MVTobimage}, TMVDrawTool::dwImage, TBar::Drawing},
    {{"InsertLayout", T::MVToblayout}, TMVDrawTool::dwLayout, TBar::Drawing},
    {{"InsertBarcode", T::MVTobbarcode}, TMVDrawTool::dwBarCode, TBar::Barcodes},
    {{"InsertPDF417", T::MVTobpdf417}, TMVDrawTool::dwPdf417, TBar::Barcodes},
    {{"InsertDataMatrix", T::MVTobdatamatrix}, TMVDrawTool::dwDataMatrix, TBar::Barcodes},
    {{"InsertQRCode", T::MVTobqrcode}, TMVDrawTool::dwQRCode, TBar::Barcodes},
}};
}  // namespace

TToolCommands::TToolCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < kTools.size(); ++i) {
    QAction* action = MakeToggle(kTools[i].Info, context.Languages(), context.Window);
    group->addAction(action);
    // Only the first entry, the selection tool, gets a large button.
    context.Bar.Add(TBar::Insert, kTools[i].Group, action,
                    i == 0 ? TCommandBar::TButton::Large : TCommandBar::TButton::Small);
    // The tool is copied into the lambda, so each action keeps its own value after the loop.
    const TMVDrawTool tool = kTools[i].Tool;
    connect(action, &QAction::triggered, this, [this, tool] {
      FContext.Editor.SetDrawTool(tool);
      ShowTool();
    });
    FCommands[i] = action;
  }
  // The previous handler is moved out and called from the new one, so an earlier subscriber keeps
  // working.
  auto changed = std::move(context.Editor.OnChangeDrawTool);
  context.Editor.OnChangeDrawTool = [this, changed](TMVCustomEditor* sender, TMVDrawTool from, TMVDrawTool to) {
    if (changed) changed(sender, from, to);
    // The editor reports before it switches; the check follows its new tool.
    const auto it = std::ranges::find(kTools, to, &TToolCommand::Tool);
    if (it != kTools.end()) FCommands[static_cast<size_t>(it - kTools.begin())]->setChecked(true);
  };
  // Sets the first check from the editor's tool at construction.
  ShowTool();
}

void TToolCommands::ShowTool() {
  const auto it = std::ranges::find(kTools, FContext.Editor.DrawTool(), &TToolCommand::Tool);
  // Same lookup as the callback; the exclusive group unchecks the previously checked action.
  if (it != kTools.end()) FCommands[static_cast<size_t>(it - kTools.begin())]->setChecked(true);
}
