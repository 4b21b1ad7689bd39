#pragma once

// The sheet definitions dialog: the list of ready-made sheets as a tree
// with a search field, the fields of the selected sheet with its dimension
// diagram and miniature, and Add, Delete and Assign to current. The list is
// written back when the dialog closes.

#include <QDialog>

#include "platform/label_definitions_file.h"
#include "platform/language_file.h"

class QLineEdit;
class QPushButton;
class TLabelDefFields;
class TLabelDefsTree;
class TMVCustomLab;
class TMVDimensionDiagram;
class TMVSheetMiniature;

class TFLabelDefs : public QDialog {
  Q_OBJECT

 public:
  // Reads the document's LabelDefs, else the "labels.dls" of programDir.
  TFLabelDefs(TMVCustomLab& lab, const QString& programDir, QWidget* parent = nullptr);

  // The definition shown in the fields; -1 for none.
  int Current() const { return FCurrent; }
  void Select(int index);
  void Add();
  void Delete();
  void AssignToCurrent();

  const TMVLabelDefinitions& Definitions() const { return FDefs; }
  // Where closing writes the list.
  const QString& TargetPath() const { return FTarget; }
  TLabelDefsTree* Tree() const { return FTree; }
  QLineEdit* Search() const { return FSearch; }
  TMVDimensionDiagram* Diagram() const { return FDiagram; }

  void done(int result) override;

 private:
  void Build();
  void Rebuild(int select);
  void ChangeField(int index, TMVLabelDefField field, const QString& text);

  TMVCustomLab& FLab;
  TMVLanguageFile FTexts;
  TMVLabelDefinitions FDefs;
  QString FTarget;
  int FCurrent = -1;
  QLineEdit* FSearch = nullptr;
  TLabelDefsTree* FTree = nullptr;
  TLabelDefFields* FFields = nullptr;
  TMVDimensionDiagram* FDiagram = nullptr;
  TMVSheetMiniature* FMiniature = nullptr;
  QPushButton* FDelete = nullptr;
  QPushButton* FAssign = nullptr;
};
