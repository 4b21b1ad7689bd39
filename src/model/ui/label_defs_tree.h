#pragma once

// The sheet definitions as a tree: one bold node per definition with its
// paper and sizes in the header columns and a shape icon; its eleven value
// nodes are made when the node is first opened, so a long list opens fast.
// A search text hides the definitions whose name, paper and sizes do not
// hold every word of it.

#include <QIcon>
#include <QTreeWidget>
#include <optional>

#include "platform/label_definition.h"
#include "platform/language_file.h"

class TMVLabelDefinitions;

class TLabelDefsTree : public QTreeWidget {
  Q_OBJECT

 public:
  TLabelDefsTree(const TMVLanguageFile& texts, QWidget* parent);

  // Builds the tree of every definition.
  void Build(const TMVLabelDefinitions& defs);
  // Shows a definition's texts again after one of its fields changed.
  void Refresh(const TMVLabelDefinitions& defs, int index);
  void Filter(const QString& text);

  // The definition of an item, and the field of a value node.
  static int DefinitionOf(const QTreeWidgetItem* item);
  static std::optional<TMVLabelDefField> FieldOf(const QTreeWidgetItem* item);
  QTreeWidgetItem* ItemOf(int index) const { return topLevelItem(index); }

 signals:
  // The user renamed a definition or changed a count in the tree.
  void FieldEdited(int index, TMVLabelDefField field, const QString& text);

 private:
  void ShowDefinition(QTreeWidgetItem* item, const TMVLabelDefFields& fields);
  void ShowValues(QTreeWidgetItem* item, const TMVLabelDefFields& fields);
  // Whether a definition holds every word of a search text.
  static bool Matches(const TMVLabelDefFields& fields, const QString& text);

  const TMVLabelDefinitions* FDefs = nullptr;
  const TMVLanguageFile& FTexts;
  QIcon FRectIcon;
  QIcon FRoundIcon;
  bool FShowing = false;
};
