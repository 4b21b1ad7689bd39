/*
 * Creates the edit, arrange, align and size actions, adds them to the Home tab and to a map by
 * name, and builds the canvas's two context menus from that map. Each action carries its TNeeds as
 * a dynamic property, and UpdateEnabled reads it back to enable the action from the selection
 * count and the copied-elements flag. Undo and Redo are enabled from the label's undo and redo
 * counts. The constructor chains into the editor's select-change and right-mouse handlers and the
 * label's undo-redo event. It keeps any handler already set and runs it first, so enabling follows
 * every change.
 */
#include "app/edit_commands.h"

#include <QMenu>

#include "app/command.h"
#include "app/command_bar.h"
#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "platform/language_file.h"

namespace {
using T = TMVLangText;
using K = QKeySequence;

// When a command can run.
enum class TNeeds : uint8_t { Nothing, One, Two, Copied };

// One entry per action. Info feeds MakeCommand, and Needs ends up as the action's "needs"
// property.
struct TEditCommand {
  TMVCommandInfo Info;
  TNeeds Needs;
  // Commands of the canvas act only while it has the focus, so that text
  // fields keep their own keys.
  bool CanvasKey = false;
};

const TEditCommand kUndo{{"EditUndo", T::MVTedundo, nullptr, K::Undo}, TNeeds::Nothing};
const TEditCommand kRedo{{"EditRedo", T::MVTedredo, nullptr, K::UnknownKey, "Ctrl+Y"}, TNeeds::Nothing};
const TEditCommand kCut{{"EditCut", T::MVTedcut, nullptr, K::Cut}, TNeeds::One, true};
const TEditCommand kCopy{{"EditCopy", T::MVTedcopy, nullptr, K::Copy}, TNeeds::One, true};
const TEditCommand kPaste{{"EditPaste", T::MVTedpaste, nullptr, K::Paste}, TNeeds::Copied, true};
const TEditCommand kEmptyCopy{{"EditEmptyCopy", T::MVTedemptyc}, TNeeds::Copied};
const TEditCommand kDelete{{"EditDelete", T::MVTeddelete, nullptr, K::Delete}, TNeeds::One, true};
const TEditCommand kSelectAll{{"EditSelectAll", T::MVTedselectall, nullptr, K::SelectAll}, TNeeds::Nothing, true};
const TEditCommand kFront{{"EditBringToFront", T::MVTedbtf}, TNeeds::One};
const TEditCommand kBack{{"EditSendToBack", T::MVTedstb}, TNeeds::One};
// Alignment to the guides, then to the first selected element, in the order
// of the editor's alignment kinds.
const std::array<TEditCommand, 8> kAlign{{
    {{"EditAlignLeft", T::MVTedal}, TNeeds::One},
    {{"EditAlignTop", T::MVTedat}, TNeeds::One},
    {{"EditAlignRight", T::MVTedar}, TNeeds::One},
    {{"EditAlignBottom", T::MVTedab}, TNeeds::One},
    {{"EditAlignFirstLeft", T::MVTedalfirstleft}, TNeeds::Two},
    {{"EditAlignFirstTop", T::MVTedalfirsttop}, TNeeds::Two},
    {{"EditAlignFirstRight", T::MVTedalfirstright}, TNeeds::Two},
    {{"EditAlignFirstBottom", T::MVTedalfirstbottom}, TNeeds::Two},
}};
// The order here matches the fixed indexes 0 to 3 that the constructor gives to SameWidth,
// SameHeight, SpaceHorizontal and SpaceVertical.
const std::array<TEditCommand, 4> kSize{{
    {{"SizeSameWidth", T::MVTszsamewidth}, TNeeds::Two},
    {{"SizeSameHeight", T::MVTszsameheight}, TNeeds::Two},
    {{"SizeSpaceHorz", T::MVTszspacehorz}, TNeeds::Two},
    {{"SizeSpaceVert", T::MVTszspacehorzVertical}, TNeeds::Two},
}};
}  // namespace

TEditCommands::TEditCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  TMVCustomEditor& editor = context.Editor;
  // Creates one action, registers it and returns it. The shared handler below runs after the
  // command's own handler, so UpdateEnabled sees the result.
  auto add = [&](const char* tab, const char* group, const TEditCommand& c, auto handler) {
    QAction* action = MakeCommand(c.Info, context.Languages(), context.Window);
    // Stored as an int and cast back in UpdateEnabled; this is the only place the action's
    // condition is recorded.
    action->setProperty("needs", static_cast<int>(c.Needs));
    if (c.CanvasKey) {
      // With WidgetShortcut, and the action added to the canvas widget, the key fires only while
      // that widget has the focus.
      action->setShortcutContext(Qt::WidgetShortcut);
      editor.BackLab()->addAction(action);
    }
    context.Bar.Add(tab, group, action);
    connect(action, &QAction::triggered, this, handler);
    // Copying changes no selection, yet enables pasting.
    connect(action, &QAction::triggered, this, &TEditCommands::UpdateEnabled);
    // Keyed by Info.Name. A repeated name would replace the earlier action in the map.
    FCommands[c.Info.Name] = action;
    return action;
  };
  using namespace TBar;
  add(Home, Clipboard, kUndo, [this] { Undo(); });
  add(Home, Clipboard, kRedo, [this] { Redo(); });
  add(Home, Clipboard, kDelete, [this] { Delete(); });
  add(Home, Clipboard, kCut, [this] { FContext.Editor.CutSelection(); });
  add(Home, Clipboard, kCopy, [this] { FContext.Editor.CopySelection(); });
  add(Home, Clipboard, kPaste, [this] { Paste(); });
  add(Home, Clipboard, kEmptyCopy, [this] { FContext.Editor.EmptyCopied(); });
  add(Home, Clipboard, kSelectAll, [this] { FContext.Editor.SelectAll(); });
  add(Home, Arrange, kFront, [this] { FContext.Editor.SelecBringToFront(); });
  add(Home, Arrange, kBack, [this] { FContext.Editor.SelecSendToBack(); });
  // The index is cast to TMVAlignPos, so kAlign's order must match the enum's values 0 to 7.
  for (size_t i = 0; i < kAlign.size(); ++i)
    add(Home, Align, kAlign[i], [this, i] { FContext.Editor.AlignPos(static_cast<TMVAlignPos>(i)); });
  add(Home, Size, kSize[0], [this] { FContext.Editor.SameWidth(); });
  add(Home, Size, kSize[1], [this] { FContext.Editor.SameHeight(); });
  add(Home, Size, kSize[2], [this] { FContext.Editor.SpaceHorizontal(); });
  add(Home, Size, kSize[3], [this] { FContext.Editor.SpaceVertical(); });

  FSelectionMenu = new QMenu(context.Window);
  // The menus fetch actions by name through Command, which returns nullptr for a name that was
  // never added, so these names must match the Info names above.
  FSelectionMenu->addActions({Command("EditDelete")});
  FSelectionMenu->addSeparator();
  FSelectionMenu->addActions({Command("EditBringToFront"), Command("EditSendToBack")});
  FSelectionMenu->addSeparator();
  FSelectionMenu->addActions({Command("EditCut"), Command("EditCopy"), Command("EditEmptyCopy")});
  FSelectionMenu->addSeparator();
  QMenu* align = FSelectionMenu->addMenu(context.Languages().Text(T::MVTmnalignse));
  KeepTranslated(align->menuAction(), T::MVTmnalignse);
  align->addActions(
      {Command("EditAlignTop"), Command("EditAlignLeft"), Command("EditAlignRight"), Command("EditAlignBottom")});
  FPasteMenu = new QMenu(context.Window);
  FPasteMenu->addActions({Command("EditPaste"), Command("EditEmptyCopy")});

  // Others may listen to the editor and the document too: their handlers run first.
  auto selectChange = std::move(editor.OnSelectChange);
  // Chaining keeps whatever handler another object set before this one.
  editor.OnSelectChange = [this, selectChange](TMVCustomEditor* sender) {
    if (selectChange) selectChange(sender);
    UpdateEnabled();
  };
  auto undoRedo = std::move(context.Lab.OnUndoRedoEvent);
  context.Lab.OnUndoRedoEvent = [this, undoRedo](TMVCustomLab* sender, bool undoEmpty, bool redoEmpty) {
    if (undoRedo) undoRedo(sender, undoEmpty, redoEmpty);
    UpdateEnabled();
  };
  auto rightMouse = std::move(editor.OnRightMouse);
  // The last two coordinates are where the popup opens.
  editor.OnRightMouse = [this, rightMouse](TMVCustomEditor* sender, bool select, int x, int y, int posX, int posY) {
    if (rightMouse) rightMouse(sender, select, x, y, posX, posY);
    ShowPopup(posX, posY);
  };
  // Sets the starting state before any selection or undo event has arrived.
  UpdateEnabled();
}

QAction* TEditCommands::Command(const char* name) const {
  const auto it = FCommands.find(name);
  return it == FCommands.end() ? nullptr : it->second;
}

void TEditCommands::UpdateEnabled() {
  const int selected = FContext.Editor.GetSelectedCount();
  const bool copied = FContext.Editor.GetElementsCopied();
  for (const auto& [name, action] : FCommands) {
    // Nothing leaves the action's enabled state as it is. Undo and Redo are Nothing and get their
    // state below, from the label's counts.
    switch (static_cast<TNeeds>(action->property("needs").toInt())) {
      case TNeeds::Nothing:
        break;
      case TNeeds::One:
        action->setEnabled(selected >= 1);
        break;
      case TNeeds::Two:
        action->setEnabled(selected >= 2);
        break;
      case TNeeds::Copied:
        action->setEnabled(copied);
        break;
    }
  }
  // Both actions are always present, since the constructor adds them unconditionally.
  Command("EditUndo")->setEnabled(FContext.Lab.UndoCount() > 0);
  Command("EditRedo")->setEnabled(FContext.Lab.RedoCount() > 0);
}

void TEditCommands::Undo() {
  // A drag in progress would go on with elements the step replaces.
  FContext.Editor.CancelDrag();
  FContext.Lab.Undo();
  // Undoing leaves recording idle; the next change is a step of its own.
  FContext.Lab.SetUnReState(1, 1);
  FContext.Editor.UpdateEditor(true);
  FContext.LabelChanged();
}

void TEditCommands::Redo() {
  FContext.Editor.CancelDrag();
  FContext.Lab.Redo();
  FContext.Lab.SetUnReState(1, 1);
  FContext.Editor.UpdateEditor(true);
  FContext.LabelChanged();
}

void TEditCommands::Paste() {
  // Read every time, but only used when the paste comes from the popup.
  const TPoint at = FContext.Editor.PopupPoint();
  if (FPasteAtClick)
    FContext.Editor.PasteSelection(at.x, at.y);
  else
    FContext.Editor.PasteSelection();
}

void TEditCommands::Delete() {
  // With nothing selected it returns without asking.
  if (FContext.Editor.GetSelectedCount() == 0) return;
  if (FContext.FrontEnd.Ask(FContext.Languages().Text(T::MVMdeleteselection), TMVQuestion::qsYesNo) == TMVAnswer::anYes)
    FContext.Editor.DeleteSelection();
}

QMenu* TEditCommands::PopupMenu() {
  // Run first, so the menu items match the state at the moment of the click.
  UpdateEnabled();
  if (FContext.Editor.GetSelectedCount() > 0) return FSelectionMenu;
  // With no selection and nothing copied there is no menu. For example, with 0 selected and copied
  // true, the paste menu is returned.
  return FContext.Editor.GetElementsCopied() ? FPasteMenu : nullptr;
}

void TEditCommands::ShowPopup(int x, int y) {
  QMenu* menu = PopupMenu();
  if (!menu) return;
  // exec blocks until the menu closes, so the flag is true only while the menu is open. A Paste
  // chosen from it lands at the click; pasting from a shortcut or the bar uses the editor's
  // default position.
  FPasteAtClick = true;
  menu->exec(QPoint(x, y));
  FPasteAtClick = false;
}
