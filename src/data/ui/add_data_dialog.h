#pragma once

// The data definition dialog: the catalogue as a tree of master tables,
// their fields, linked tables with their fields, and filters, with the
// commands that add and delete them. Every change goes to the database
// first; the tree follows only what succeeded.

#include <QDialog>
#include <QStringList>

#include "platform/language_texts.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDM;
class TMVFrontEnd;
class TMVLanguages;

// What one tree node stands for.
struct TNodeData {
  int16_t Level = 0;  // 0 master table, 1 its field, 2 linked table, 3 its field, 4 filter
  int FType = 0;      // field type code 0..7, 8 master table, 9 linked table, 10 filter
  int Id_Table = 0;
  int Id_Parent = 0;
  int Id_Field = 0;
  int Id_Filter = 0;
  QString TableName;
  QString UserName;
  QString FieldName;
  QString FilterName;
};

class TFAddData : public QDialog {
  Q_OBJECT

 public:
  // The table cursors stay closed while the dialog is open; whoever opens
  // it reloads the catalogue when DataChanged() and activates them again.
  TFAddData(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent = nullptr);
  ~TFAddData() override;

  bool DataChanged() const { return FDataChanged; }
  QTreeWidget* Tree() const { return FTree; }
  // The data of a node of the tree.
  static const TNodeData& Node(const QTreeWidgetItem* item);

  void AddTable();
  void AddLinkedTable();
  void DeleteTable();
  void AddField();
  void DeleteField();
  void AddFilter();
  void EditFilter();
  void DeleteFilter();

 private:
  enum TButton {
    btAddTable,
    btAddLinked,
    btDeleteTable,
    btAddField,
    btDeleteField,
    btAddFilter,
    btEditFilter,
    btDeleteFilter,
    btClose,
    ButtonCount
  };

  void BuildTree();
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const TNodeData& data, const QString& caption);
  QTreeWidgetItem* Selected() const;
  // The node of the table a selected field or filter belongs to.
  QTreeWidgetItem* TableNode(QTreeWidgetItem* item) const;
  void Select(QTreeWidgetItem* item);
  void EnableButtons();
  bool NewTable(bool linked);
  bool AddedBefore(const QString& name) const;
  void Error(TMVLangText text, const QString& detail = QString());

  TDM& FDm;
  TMVFrontEnd& FFrontEnd;
  const TMVLanguages& FLanguages;
  QTreeWidget* FTree;
  QPushButton* FButtons[ButtonCount] = {};
  bool FDataChanged = false;
  QStringList FAdded;  // table and filter names added since the dialog opened
};
