#include "app/tool_commands.h"

#include <QActionGroup>
#include <QMenu>

#include "app/command.h"
#include "editor/custom_editor.h"

namespace {
using T = TMVLangText;

struct TToolCommand {
  TMVCommandInfo Info;
  TMVDrawTool Tool;
};

// In the order of the menu.
constexpr std::array<TToolCommand, 19> kTools{{
    {{"InsertSelection", T::MVTobselect}, TMVDrawTool::dwSelection},
    {{"LinesExtend", T::MVTliextend}, TMVDrawTool::dwExtendLine},
    {{"LinesTrim", T::MVTlitrim}, TMVDrawTool::dwTrimLine},
    {{"LinesJoin", T::MVTlijoin}, TMVDrawTool::dwJoinLines},
    {{"InsertText", T::MVTobtext}, TMVDrawTool::dwText},
    {{"InsertCompoundText", T::MVTobcomtext}, TMVDrawTool::dwAddText},
    {{"InsertAsk", T::MVTobask}, TMVDrawTool::dwAskText},
    {{"InsertSymbol", T::MVTobsymbol}, TMVDrawTool::dwSymbol},
    {{"InsertParagraph", T::MVTobpara}, TMVDrawTool::dwParagraph},
    {{"InsertPolytext", T::MVTobpoli}, TMVDrawTool::dwPolyText},
    {{"InsertTable", T::Count, "Table"}, TMVDrawTool::dwTable},
    {{"InsertLine", T::MVTobline}, TMVDrawTool::dwLine},
    {{"InsertRect", T::MVTobrect}, TMVDrawTool::dwRect},
    {{"InsertImage", T::MVTobimage}, TMVDrawTool::dwImage},
    {{"InsertLayout", T::MVToblayout}, TMVDrawTool::dwLayout},
    {{"InsertBarcode", T::MVTobbarcode}, TMVDrawTool::dwBarCode},
    {{"InsertPDF417", T::MVTobpdf417}, TMVDrawTool::dwPdf417},
    {{"InsertDataMatrix", T::Count, "Data Matrix"}, TMVDrawTool::dwDataMatrix},
    {{"InsertQRCode", T::MVTobqrcode}, TMVDrawTool::dwQRCode},
}};
// Where the menu's groups (tools, texts, drawing, barcodes) begin.
constexpr std::array kGroupStarts{4, 11, 15};
}  // namespace

TToolCommands::TToolCommands(const TMVCommandContext& context, QMenu* menu)
    : QObject(context.Window), FContext(context) {
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < kTools.size(); ++i) {
    if (std::ranges::find(kGroupStarts, static_cast<int>(i)) != kGroupStarts.end()) menu->addSeparator();
    QAction* action = MakeCommand(kTools[i].Info, context.Languages(), context.Window);
    action->setCheckable(true);
    group->addAction(action);
    menu->addAction(action);
    const TMVDrawTool tool = kTools[i].Tool;
    connect(action, &QAction::triggered, this, [this, tool] {
      FContext.Editor.SetDrawTool(tool);
      ShowTool();
    });
    FCommands[i] = action;
  }
  auto changed = std::move(context.Editor.OnChangeDrawTool);
  context.Editor.OnChangeDrawTool = [this, changed](TMVCustomEditor* sender, TMVDrawTool from, TMVDrawTool to) {
    if (changed) changed(sender, from, to);
    // The editor reports before it switches; the check follows its new tool.
    const auto it = std::ranges::find(kTools, to, &TToolCommand::Tool);
    if (it != kTools.end()) FCommands[static_cast<size_t>(it - kTools.begin())]->setChecked(true);
  };
  ShowTool();
}

void TToolCommands::ShowTool() {
  const auto it = std::ranges::find(kTools, FContext.Editor.DrawTool(), &TToolCommand::Tool);
  if (it != kTools.end()) FCommands[static_cast<size_t>(it - kTools.begin())]->setChecked(true);
}
