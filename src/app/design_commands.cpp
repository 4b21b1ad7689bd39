/*
 * Builds the label tab's unit, rotation and editor commands, places them on the command bar, and
 * keeps their check marks in step with the label and the editor. The three unit actions form one
 * group; each one calls SetUnits with the unit at the same index in kUnits, which changes the
 * label, redraws the editor and reports the label change. The four editor toggles read and write
 * the editor through the function pointers in kToggles. ShowUnits and ShowEditor are run at the
 * end of construction so that the bar starts out matching the label and the editor.
 */
#include "app/design_commands.h"

#include <QActionGroup>

#include "app/command.h"
#include "app/command_bar.h"
#include "app/sel_units_dialog.h"
#include "editor/custom_editor.h"
#include "editor/prop_editor.h"
#include "model/custom_lab.h"

namespace {
using T = TMVLangText;

// This array and kUnits must keep the same length and order. The constructor indexes both with the
// same i, up to FUnits.size(), which is 3.
constexpr std::array<TMVCommandInfo, 3> kUnitCommands{{
    {"UnitsMM", T::MVTunmm},
    {"UnitsCM", T::MVTuncm},
    {"UnitsINCH", T::MVTuninch},
}};
// The unit each command sets, in the order above.
constexpr std::array kUnits{TMVUnits::unMM, TMVUnits::unCM, TMVUnits::unINCH};

constexpr TMVCommandInfo kSelUnits{"SelUnits", T::MVTSelUnits};
constexpr TMVCommandInfo kConfEditor{"ConfEditor", T::MVTcfeditor};
constexpr TMVCommandInfo kRotateLeft{"RotateLeft", T::MVTroleft};
constexpr TMVCommandInfo kRotateRight{"RotateRight", T::MVTroright};

// The editor's four switches: Grid, OrtoLines, RefLines, ShowMarks.
struct TToggle {
  TMVCommandInfo Info;
  bool (*Get)(const TMVCustomEditor&);
  void (*Set)(TMVCustomEditor&, bool);
};
// Get and Set are captureless lambdas stored as plain function pointers. The constructor links
// each action to its entry by index, and ShowEditor reads the entries back by that same index.
constexpr std::array<TToggle, 4> kToggles{{
    {{"Grid", T::edgrid},
     [](const TMVCustomEditor& e) { return e.Grid().Show(); },
     [](TMVCustomEditor& e, bool on) { e.Grid().SetShow(on); }},
    {{"OrtoLines", T::edorto},
     [](const TMVCustomEditor& e) { return e.LineMove() == TMVineMove::lmOrto; },
     [](TMVCustomEditor& e, bool on) { e.SetLineMove(on ? TMVineMove::lmOrto : TMVineMove::lmNone); }},
    {{"RefLines", T::edreflines},
     [](const TMVCustomEditor& e) { return e.ShowLines(); },
     [](TMVCustomEditor& e, bool on) { e.SetShowLines(on); }},
    {{"ShowMarks", T::edmarks},
     [](const TMVCustomEditor& e) { return e.ShowMarks(); },
     [](TMVCustomEditor& e, bool on) { e.SetShowMarks(on); }},
}};
}  // namespace

TDesignCommands::TDesignCommands(const TMVCommandContext& context) : QObject(context.Window), FContext(context) {
  const TMVLanguages& languages = context.Languages();
  // The group is exclusive by default, so checking one unit unchecks the other two.
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < FUnits.size(); ++i) {
    QAction* action = MakeToggle(kUnitCommands[i], languages, context.Window);
    group->addAction(action);
    context.Bar.Add(TBar::Label, TBar::Units, action);
    // This listens to triggered, not toggled, so the setChecked in ShowUnits moves the check mark
    // without calling SetUnits again.
    connect(action, &QAction::triggered, this, [this, i] { SetUnits(kUnits[i]); });
    FUnits[i] = action;
  }
  QAction* selUnits = MakeCommand(kSelUnits, languages, context.Window);
  context.Bar.Add(TBar::Label, TBar::Units, selUnits, TCommandBar::TButton::Large);
  connect(selUnits, &QAction::triggered, this, &TDesignCommands::SelectUnits);

  QAction* left = MakeCommand(kRotateLeft, languages, context.Window);
  QAction* right = MakeCommand(kRotateRight, languages, context.Window);
  context.Bar.Add(TBar::Label, TBar::Rotate, left);
  context.Bar.Add(TBar::Label, TBar::Rotate, right);
  connect(left, &QAction::triggered, this, [this] { Rotate(true); });
  connect(right, &QAction::triggered, this, [this] { Rotate(false); });

  QAction* confEditor = MakeCommand(kConfEditor, languages, context.Window);
  context.Bar.Add(TBar::Label, TBar::Editor, confEditor, TCommandBar::TButton::Large);
  // The dialog is given the editor, so the toggles are read again afterwards to show what it left
  // set.
  connect(confEditor, &QAction::triggered, this, [this] {
    TFPropEditor(FContext.Editor, FContext.Window).exec();
    ShowEditor();
  });
  for (size_t i = 0; i < kToggles.size(); ++i) {
    QAction* action = MakeToggle(kToggles[i].Info, languages, context.Window);
    context.Bar.Add(TBar::Label, TBar::Editor, action);
    // toggled also fires on setChecked, which is why ShowEditor blocks the signals while it syncs.
    // Without that, every sync would write straight back to the editor.
    connect(action, &QAction::toggled, this, [this, i](bool on) {
      kToggles[i].Set(FContext.Editor, on);
      FContext.Editor.UpdateEditor(false);
    });
    FToggles[i] = action;
  }
  ShowUnits();
  ShowEditor();
}

void TDesignCommands::ShowUnits() {
  // The offset of the match is the index into FUnits. For example, unCM is found at offset 1, so
  // the second action is checked.
  const auto it = std::ranges::find(kUnits, FContext.Lab.Units());
  FUnits[static_cast<size_t>(it - kUnits.begin())]->setChecked(true);
}

void TDesignCommands::ShowEditor() {
  for (size_t i = 0; i < kToggles.size(); ++i) {
    // The blocker lasts for one loop pass and keeps the toggled handler from re-applying the value
    // just read.
    const QSignalBlocker quiet(FToggles[i]);
    FToggles[i]->setChecked(kToggles[i].Get(FContext.Editor));
  }
}

void TDesignCommands::SetUnits(TMVUnits units) {
  FContext.Lab.SetUnits(units);
  FContext.Editor.UpdateEditor(false);
  FContext.LabelChanged();
}

void TDesignCommands::SelectUnits() {
  QStringList names;
  // The dialog's choices are the unit actions' own captions, in kUnits order.
  for (const QAction* unit : FUnits) names << unit->text();
  TFSelUnits dialog(FContext.Languages(), FContext.Languages().Text(T::MVTSelUnits), names, FContext.Lab.Units(),
                    FContext.Window);
  // A cancelled dialog leaves the units untouched.
  if (dialog.exec() == QDialog::Accepted) SetUnits(dialog.Units());
}

void TDesignCommands::Rotate(bool left) {
  if (left)
    FContext.Lab.RotateLeft();
  else
    FContext.Lab.RotateRight();
  // Runs only after the label has rotated, so listeners see the new state.
  FContext.LabelChanged();
}
