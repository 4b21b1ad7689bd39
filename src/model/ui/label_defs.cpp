/*
 * Runs the sheet-definitions dialog over a TMVLabelDefinitions list held in memory and loaded once
 * in the constructor. Every edit, whether typed in the fields or in the tree, goes through
 * ChangeField, which updates the list, the tree row and the miniature of the shown sheet. Select
 * keeps FCurrent, the fields, the miniature, the buttons and the tree's current item in step. Add
 * and Delete change the list and rebuild the tree, and done writes the list to FTarget on every
 * close.
 */
#include "model/ui/label_defs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/label_definition_apply.h"
#include "model/ui/dimension_diagram.h"
#include "model/ui/label_def_fields.h"
#include "model/ui/label_defs_tree.h"
#include "model/ui/sheet_miniature.h"
#include "platform/help_topic.h"

namespace {
// What "Add" takes from the current label, in the label's unit.
TMVLabelDef DefinitionOf(const TMVCustomLab& lab, const QString& name) {
  // Copies each measure of the label as it stands; a circle becomes label type 1 and any other
  // type becomes 0.
  const TMVMeasure& m = lab.Measure();
  TMVLabelDef d;
  d.Name = name;
  d.Units = static_cast<int>(lab.Units());
  d.PaperName = m.PaperName();
  d.LabelType = m.LabelType() == TMVLabelType::ltCircle ? 1 : 0;
  d.PaperWidth = m.PaperWidth();
  d.PaperHeight = m.PaperHeight();
  d.Width = m.Width();
  d.Height = m.Height();
  d.DiHor = m.DiHor();
  d.DiVer = m.DiVer();
  d.MarLeft = m.MarLeft();
  d.MarTop = m.MarTop();
  d.NuVer = m.NuVer();
  d.NuHor = m.NuHor();
  return d;
}
}  // namespace

TFLabelDefs::TFLabelDefs(TMVCustomLab& lab, const QString& programDir, QWidget* parent) : QDialog(parent), FLab(lab) {
  SetHelpTopic(this, THelpTopic::LabelSettings);
  setObjectName(QStringLiteral("FLabelDefs"));
  // Texts are loaded only when the document names a translation.
  if (!lab.IniTranslate.isEmpty()) FTexts.Load(lab.IniTranslate);
  const QString source = LabelDefinitionsSource(lab.LabelDefs, programDir);
  // With no source the list starts empty and the constructor selects -1.
  if (!source.isEmpty()) FDefs.Load(source);
  // The list is written back to the document's LabelDefs only when that file exists; otherwise
  // closing writes labels.dls in programDir.
  FTarget = !lab.LabelDefs.isEmpty() && QFileInfo::exists(lab.LabelDefs)
                ? lab.LabelDefs
                : QDir(programDir).filePath(QStringLiteral("labels.dls"));
  Build();
  FTree->Build(FDefs);
  Select(FDefs.Count() > 0 ? 0 : -1);
}

void TFLabelDefs::Build() {
  using T = TMVLangText;
  setWindowTitle(FTexts.Text(T::MvLabelDefs));
  FSearch = new QLineEdit(this);
  FSearch->setObjectName(QStringLiteral("Search"));
  FSearch->setPlaceholderText(FTexts.Text(T::MvLDSearch));
  FSearch->setClearButtonEnabled(true);
  FTree = new TLabelDefsTree(FTexts, this);
  FFields = new TLabelDefFields(FTexts, this);
  FDiagram = new TMVDimensionDiagram(this);
  FDiagram->setObjectName(QStringLiteral("Diagram"));
  FMiniature = new TMVSheetMiniature(this);
  FMiniature->setObjectName(QStringLiteral("DefMiniature"));
  auto* captions = new QVBoxLayout;
  for (TMVLangText caption : {T::MvLDCaptionA, T::MvLDCaptionB, T::MvLDCaptionC, T::MvLDCaptionD, T::MvLDCaptionE,
                              T::MvLDCaptionF, T::MvLDCaptionG, T::MvLDCaptionH, T::MvLDCaptionI, T::MvLDCaptionJ})
    captions->addWidget(new QLabel(FTexts.Text(caption), this));
  captions->addStretch();

  auto* buttons = new QDialogButtonBox(this);
  // The buttons are not auto-default, so pressing Enter in an edit field does not press Add or
  // Delete.
  const auto button = [&](TMVLangText text, const char* name, QDialogButtonBox::ButtonRole role) {
    QPushButton* b = buttons->addButton(FTexts.Text(text), role);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  connect(button(T::MvLDAdd, "Add", QDialogButtonBox::ActionRole), &QPushButton::clicked, this, &TFLabelDefs::Add);
  FDelete = button(T::MvLDDelete, "Delete", QDialogButtonBox::ActionRole);
  connect(FDelete, &QPushButton::clicked, this, &TFLabelDefs::Delete);
  FAssign = button(T::MvLDAssign, "Assign", QDialogButtonBox::ActionRole);
  connect(FAssign, &QPushButton::clicked, this, &TFLabelDefs::AssignToCurrent);
  connect(button(T::MvPLClose, "Close", QDialogButtonBox::AcceptRole), &QPushButton::clicked, this, &QDialog::accept);

  auto* left = new QVBoxLayout;
  left->addWidget(FSearch);
  left->addWidget(FTree, 1);
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(FDiagram, 0, Qt::AlignTop);
  pictures->addLayout(captions);
  pictures->addWidget(FMiniature, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->addWidget(FFields);
  right->addLayout(pictures);
  right->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addLayout(left, 0, 0);
  layout->addLayout(right, 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  resize(1100, 640);

  connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
    FTree->Filter(text);
    // The fields follow the search to the first sheet it leaves in view.
    if (const QTreeWidgetItem* item = FTree->ItemOf(FCurrent); item && item->isHidden())
      for (int i = 0; i < FTree->topLevelItemCount(); ++i)
        if (!FTree->topLevelItem(i)->isHidden()) {
          Select(i);
          break;
        }
  });
  // A value node also selects its definition, and it lights its marker and moves the focus to its
  // editor.
  connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item) return;
    Select(TLabelDefsTree::DefinitionOf(item));
    if (const std::optional<TMVLabelDefField> field = TLabelDefsTree::FieldOf(item)) {
      FDiagram->SetActive(*field);
      FFields->FocusField(*field);
    }
  });
  connect(FTree, &TLabelDefsTree::FieldEdited, this, [this](int index, TMVLabelDefField field, const QString& text) {
    ChangeField(index, field, text);
    // The fields are shown again from the changed list so that a name or count typed in the tree
    // appears there; Show sends nothing back.
    if (index == FCurrent) FFields->Show(&FDefs.Fields(index));
  });
  connect(FFields, &TLabelDefFields::FieldChanged, this,
          [this](TMVLabelDefField field, const QString& text) { ChangeField(FCurrent, field, text); });
  // Focusing an editor lights the matching marker in the diagram.
  connect(FFields, &TLabelDefFields::FieldFocused, FDiagram, &TMVDimensionDiagram::SetActive);
}

// An index past the end falls back to the last definition, or to -1 when the list is empty, which
// disables the fields, Delete and Assign and hides the miniature.
void TFLabelDefs::Select(int index) {
  if (index >= FDefs.Count()) index = FDefs.Count() - 1;
  FCurrent = index;
  FFields->Show(index >= 0 ? &FDefs.Fields(index) : nullptr);
  if (index >= 0) FMiniature->SetSheet(SheetPictureOf(FDefs.Definition(index)));
  FMiniature->setVisible(index >= 0);
  FDelete->setEnabled(index >= 0);
  FAssign->setEnabled(index >= 0);
  QTreeWidgetItem* item = FTree->ItemOf(index);
  // setCurrentItem emits currentItemChanged, which calls Select again; changing the item only when
  // it shows another definition ends that loop after one round.
  if (item && TLabelDefsTree::DefinitionOf(FTree->currentItem()) != index) FTree->setCurrentItem(item);
}

void TFLabelDefs::ChangeField(int index, TMVLabelDefField field, const QString& text) {
  // Ignores -1 and other indices out of range, so an edit made with nothing selected is dropped.
  if (index < 0 || index >= FDefs.Count()) return;
  FDefs.SetField(index, field, text);
  FTree->Refresh(FDefs, index);
  if (index == FCurrent) FMiniature->SetSheet(SheetPictureOf(FDefs.Definition(index)));
}

// Rebuilding drops the old rows and applies the search again before the selection is made.
void TFLabelDefs::Rebuild(int select) {
  FTree->Build(FDefs);
  FTree->Filter(FSearch->text());
  FCurrent = -1;
  Select(select);
}

void TFLabelDefs::Add() {
  // Append adds the new sheet at the end and returns its position.
  const int index = FDefs.Append(DefinitionOf(FLab, FTexts.Text(TMVLangText::MvLDNewLabel)));
  // The new sheet must show even while a search hides others.
  FSearch->clear();
  Rebuild(index);
}

void TFLabelDefs::Delete() {
  TMVFrontEnd* frontEnd = FLab.FrontEnd();
  // Without a front end there is no one to ask, so nothing is deleted.
  if (FCurrent < 0 || !frontEnd) return;
  if (frontEnd->Ask(FTexts.Text(TMVLangText::MvLDAskDelete), TMVQuestion::qsYesNo) != TMVAnswer::anYes) return;
  const int index = FCurrent;
  FDefs.Remove(index);
  // The same position is selected afterwards: deleting index 4 of 5 selects the new last index, 3,
  // and deleting the only sheet selects -1.
  Rebuild(std::min(index, FDefs.Count() - 1));
}

void TFLabelDefs::AssignToCurrent() {
  // Applies the selected definition to the label through AssignLabelDefinition.
  if (FCurrent >= 0) AssignLabelDefinition(FLab, FDefs.Definition(FCurrent));
}

// done runs for accept and reject alike, so Close, Escape and closing the window all save the
// list; a failed save only shows its message, and the dialog still closes.
void TFLabelDefs::done(int result) {
  const QString why = FDefs.Save(FTarget);
  if (!why.isEmpty())
    if (TMVFrontEnd* frontEnd = FLab.FrontEnd()) frontEnd->ShowError(why);
  QDialog::done(result);
}
