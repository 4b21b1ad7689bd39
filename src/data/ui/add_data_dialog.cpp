/*
 * Shows the catalogue of tables, fields and filters as a tree and runs the commands that change
 * it. BuildTree reads the whole definition once. It puts master tables at the top level, linked
 * tables under their master, fields under their table and filters under the table they belong to.
 * Each item is a TNodeItem whose TNodeData records its level and ids. The add and delete commands
 * first write through a fresh TDataDefinition on FDm.ZConnect(), and only when that call succeeds
 * do they edit the tree, set FDataChanged and reselect a node. Select always ends in
 * EnableButtons, so the buttons follow the current node's level.
 */
#include "data/ui/add_data_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "data/data_definition.h"
#include "data/dm.h"
#include "data/sql_names.h"
#include "data/ui/add_field_dialog.h"
#include "data/ui/filter_editor.h"
#include "data/ui/name_dialog.h"
#include "model/binding/data_error.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
// The values 0 to 4 are the Level codes stored in TNodeData, in enumerator order.
enum TLevel : int16_t { lvMaster, lvMasterField, lvLinked, lvLinkedField, lvFilter };
// FType codes for nodes that are not fields. Field nodes carry their own field type code instead,
// which NodeIcon maps to the plain file icon.
constexpr int kMasterKind = 8;
constexpr int kLinkedKind = 9;
constexpr int kFilterKind = 10;

// Every item this dialog puts in the tree is one of these, which is what lets Node cast any tree
// item back to reach its data.
class TNodeItem : public QTreeWidgetItem {
 public:
  explicit TNodeItem(TNodeData data) : Data(std::move(data)) {}
  TNodeData Data;
};

// Button captions in TButton order. The last, btClose, is the only one without a command.
constexpr std::array kButtonTexts{
    TMVLangText::MVTfoaddtable,   TMVLangText::MVTfoaddlinktable, TMVLangText::MVTfodeletetable,
    TMVLangText::MVTfoaddfield,   TMVLangText::MVTfodeletefield,  TMVLangText::MVTfoaddfilter,
    TMVLangText::MVTfoeditfilter, TMVLangText::MVTfodelfilter,    TMVLangText::MVTfoclose};

// Tables show as folders holding their fields and filters.
QIcon NodeIcon(int kind) {
  // For example, kind 9 gives SP_DirLinkIcon, and any field type code falls through to
  // SP_FileIcon.
  const QStyle::StandardPixmap pixmap = kind == kMasterKind   ? QStyle::SP_DirIcon
                                        : kind == kLinkedKind ? QStyle::SP_DirLinkIcon
                                        : kind == kFilterKind ? QStyle::SP_FileDialogContentsView
                                                              : QStyle::SP_FileIcon;
  return QApplication::style()->standardIcon(pixmap);
}

bool IsTable(const TNodeData& node) { return node.Level == lvMaster || node.Level == lvLinked; }
bool IsField(const TNodeData& node) { return node.Level == lvMasterField || node.Level == lvLinkedField; }
}  // namespace

// The item must be a non-null TNodeItem; every caller checks for null before calling.
const TNodeData& TFAddData::Node(const QTreeWidgetItem* item) { return static_cast<const TNodeItem*>(item)->Data; }

TFAddData::TFAddData(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent)
    : QDialog(parent), FDm(dm), FFrontEnd(frontEnd), FLanguages(languages), FTree(new QTreeWidget(this)) {
  SetHelpTopic(this, THelpTopic::DefiningData);
  setWindowTitle(languages.Text(TMVLangText::MVTfodefdat));
  FDm.ActivaParaDatos(false);
  FTree->setObjectName(QStringLiteral("TreeData"));
  FTree->setHeaderHidden(true);
  FTree->setMinimumSize(360, 420);
  auto* buttons = new QVBoxLayout;
  using TCommand = void (TFAddData::*)();
  // Commands indexed by TButton, one fewer than the buttons because btClose accepts the dialog
  // instead. The order must match kButtonTexts and the enum.
  constexpr std::array<TCommand, ButtonCount - 1> commands{
      &TFAddData::AddTable,    &TFAddData::AddLinkedTable, &TFAddData::DeleteTable, &TFAddData::AddField,
      &TFAddData::DeleteField, &TFAddData::AddFilter,      &TFAddData::EditFilter,  &TFAddData::DeleteFilter};
  for (int i = 0; i < ButtonCount; ++i) {
    FButtons[i] = new QPushButton(languages.Text(kButtonTexts[static_cast<size_t>(i)]), this);
    // This keeps Enter from pressing whichever button last had focus.
    FButtons[i]->setAutoDefault(false);
    if (i == btClose) {
      // The stretch pushes Close to the bottom of the button column.
      buttons->addStretch();
      connect(FButtons[i], &QPushButton::clicked, this, &QDialog::accept);
    } else {
      connect(FButtons[i], &QPushButton::clicked, this, commands[static_cast<size_t>(i)]);
    }
    buttons->addWidget(FButtons[i]);
  }
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(FTree, 1);
  layout->addLayout(buttons);
  // Keeps the button states in step when the user moves the selection.
  connect(FTree, &QTreeWidget::currentItemChanged, this, &TFAddData::EnableButtons);
  BuildTree();
}

TFAddData::~TFAddData() = default;

// Sets the caption and an icon chosen from data.FType, and appends the item as the last child of
// parent, or as a new top-level item when parent is null.
QTreeWidgetItem* TFAddData::AddNode(QTreeWidgetItem* parent, const TNodeData& data, const QString& caption) {
  auto* item = new TNodeItem(data);
  item->setText(0, caption);
  item->setIcon(0, NodeIcon(data.FType));
  if (parent)
    parent->addChild(item);
  else
    FTree->addTopLevelItem(item);
  return item;
}

// Masters go in first, so each linked table in the second pass finds its master whatever the list
// order. Fields and filters then hang under the table nodes recorded in tableNodes.
void TFAddData::BuildTree() {
  FTree->clear();
  // On a data error the message is shown, and the tree keeps whatever nodes were added before the
  // failure.
  try {
    TDataDefinition definition(FDm.ZConnect());
    std::vector<TTableDef> tables = definition.Tables();
    // Maps a table id to its node, for masters and linked tables alike.
    QHash<int, QTreeWidgetItem*> tableNodes;
    for (const TTableDef& t : tables)
      if (t.ParentId == 0)
        tableNodes[t.Id] =
            AddNode(nullptr, {lvMaster, kMasterKind, t.Id, 0, 0, 0, t.Name, t.UserName, {}, {}}, t.UserName);
    for (const TTableDef& t : tables) {
      // A ParentId of 0 marks a master. A linked table whose master has no node gets no node of
      // its own, so its fields and filters are left out too.
      QTreeWidgetItem* master = t.ParentId > 0 ? tableNodes.value(t.ParentId) : nullptr;
      if (master)
        tableNodes[t.Id] =
            AddNode(master, {lvLinked, kLinkedKind, t.Id, t.ParentId, 0, 0, t.Name, t.UserName, {}, {}}, t.UserName);
    }
    for (const TTableDef& t : tables) {
      QTreeWidgetItem* table = tableNodes.value(t.Id);
      if (!table) continue;  // a linked table whose master is missing
      // The field level follows the table's level. For example, a field of a linked table gets
      // lvLinkedField (3).
      const int16_t level = Node(table).Level == lvMaster ? lvMasterField : lvLinkedField;
      for (const TFieldDef& f : definition.Fields(t.Id))
        AddNode(table, {level, f.Type, t.Id, t.ParentId, f.Id, 0, t.Name, t.UserName, f.Name, {}}, f.UserName);
    }
    // A filter takes its table's names from that table's node, and its Id_Parent stays 0.
    for (const TFilterDef& f : definition.Filters()) {
      QTreeWidgetItem* table = tableNodes.value(f.TableId);
      if (table)
        AddNode(table,
                {lvFilter, kFilterKind, f.TableId, 0, 0, f.Id, Node(table).TableName, Node(table).UserName, {}, f.Name},
                f.Name);
    }
  } catch (const EMvDataError& e) {
    FFrontEnd.ShowError(e.Message());
  }
  FTree->expandAll();
  // With an empty catalogue topLevelItem(0) is null. Every button but Add table and Close is then
  // disabled.
  Select(FTree->topLevelItem(0));
}

QTreeWidgetItem* TFAddData::Selected() const { return FTree->currentItem(); }

// Fields and filters yield their parent, a table yields itself, and null stays null. For a field
// of a linked table this is the linked table.
QTreeWidgetItem* TFAddData::TableNode(QTreeWidgetItem* item) const {
  return item && !IsTable(Node(item)) ? item->parent() : item;
}

void TFAddData::Select(QTreeWidgetItem* item) {
  FTree->setCurrentItem(item);
  EnableButtons();
}

// Add linked is allowed only on a master with no linked child yet. Add field needs only some table
// to exist, because AddField works on the selection's table and reports an error when nothing is
// selected.
void TFAddData::EnableButtons() {
  const QTreeWidgetItem* item = Selected();
  const int level = item ? Node(item).Level : -1;
  bool hasLinked = false;
  for (int i = 0; item && level == lvMaster && i < item->childCount(); ++i)
    hasLinked = hasLinked || Node(item->child(i)).Level == lvLinked;
  FButtons[btAddLinked]->setEnabled(level == lvMaster && !hasLinked);
  FButtons[btDeleteTable]->setEnabled(level == lvMaster || level == lvLinked);
  FButtons[btAddField]->setEnabled(FTree->topLevelItemCount() > 0);
  FButtons[btDeleteField]->setEnabled(level == lvMasterField || level == lvLinkedField);
  FButtons[btAddFilter]->setEnabled(level == lvMaster);
  FButtons[btEditFilter]->setEnabled(level == lvFilter);
  FButtons[btDeleteFilter]->setEnabled(level == lvFilter);
}

// The language text is followed directly by detail with no separator, so callers add their own
// space where one is wanted.
void TFAddData::Error(TMVLangText text, const QString& detail) { FFrontEnd.ShowError(FLanguages.Text(text) + detail); }

// The check ignores case, so "orders" after "Orders" counts as a repeat. Only names added since
// the dialog opened are in FAdded.
bool TFAddData::AddedBefore(const QString& name) const { return FAdded.contains(name, Qt::CaseInsensitive); }

// Returns true only when a table was created and its node added. A linked table needs a selected
// master, and the method returns early when Ask yields no name.
bool TFAddData::NewTable(bool linked) {
  QTreeWidgetItem* master = linked ? Selected() : nullptr;
  if (linked && (!master || Node(master).Level != lvMaster)) return false;
  const auto typed = TFEdName::Ask(
      FLanguages, FLanguages.Text(linked ? TMVLangText::MVTfonewlinktablecap : TMVLangText::MVTfonewtablecap),
      FLanguages.Text(TMVLangText::MVTfonewtable), this);
  if (!typed) return false;
  if (AddedBefore(*typed)) FFrontEnd.ShowError(*typed + FLanguages.Text(TMVLangText::MVTfotableexists));
  // id stays 0 for an empty name, for a name added earlier in this session or for a failed
  // AddTable, and each of these ends in the add-table error.
  int id = 0;
  if (!typed->isEmpty() && !AddedBefore(*typed)) {
    try {
      id = TDataDefinition(FDm.ZConnect()).AddTable(*typed, linked ? Node(master).Id_Table : 0);
    } catch (const EMvDataError&) {
      id = 0;
    }
  }
  if (id == 0) {
    Error(TMVLangText::MVEaddtable);
    EnableButtons();
    return false;
  }
  // The typed name is recorded as entered, while the node stores its SqlName and UserName forms.
  FAdded << *typed;
  const QString name = SqlName(*typed), user = UserName(*typed);
  // A linked table records its master's table id as Id_Parent and is appended last among the
  // master's children.
  QTreeWidgetItem* node =
      linked ? AddNode(master, {lvLinked, kLinkedKind, id, Node(master).Id_Table, 0, 0, name, user, {}, {}}, user)
             : AddNode(nullptr, {lvMaster, kMasterKind, id, 0, 0, 0, name, user, {}, {}}, user);
  Select(node);
  FDataChanged = true;
  return true;
}

void TFAddData::AddTable() { NewTable(false); }

void TFAddData::AddLinkedTable() { NewTable(true); }

// Acts on master and linked table nodes after a yes answer. The linked table's name is fetched
// before the catalogue delete because it is needed afterwards to remove that table through
// RemoveTableSqlite.
void TFAddData::DeleteTable() {
  QTreeWidgetItem* node = Selected();
  if (!node || !IsTable(Node(node))) return;
  const TNodeData table = Node(node);
  if (FFrontEnd.Ask(FLanguages.Text(TMVLangText::MVMaskdeletetable) + table.TableName +
                        FLanguages.Text(TMVLangText::MVTfoaskdeletefield),
                    TMVQuestion::qsYesNo) != TMVAnswer::anYes)
    return;
  int linkedId = 0;
  QString linkedName;
  FDm.GetDetailId(table.Id_Table, linkedId, linkedName);
  try {
    TDataDefinition(FDm.ZConnect()).DeleteTable(table.Id_Table);
  } catch (const EMvDataError&) {
    Error(TMVLangText::MVEdeletetable, table.TableName);
    return;
  }
  if (!linkedName.isEmpty()) FDm.RemoveTableSqlite(linkedName);
  FDm.RemoveTableSqlite(table.TableName);
  // Deleting a tree item also deletes its children, so the nodes of the fields, filters and linked
  // table go with it.
  delete node;
  Select(FTree->topLevelItem(0));
  FDataChanged = true;
}

// Targets the table of the selection, so a selected field or filter adds to its own table. The
// duplicate check compares the UserName form against field captions only, ignoring case, so a
// field may share a name with a filter.
void TFAddData::AddField() {
  QTreeWidgetItem* table = TableNode(Selected());
  if (!table) {
    FFrontEnd.ShowError(FLanguages.Text(TMVLangText::MVMselectable));
    return;
  }
  const TNodeData owner = Node(table);
  const bool linked = owner.Level == lvLinked;
  TFAddField dialog(FLanguages, linked, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString user = UserName(dialog.FieldName());
  for (int i = 0; i < table->childCount(); ++i) {
    if (IsField(Node(table->child(i))) && table->child(i)->text(0).compare(user, Qt::CaseInsensitive) == 0) {
      Error(TMVLangText::MVEfieldexists);
      return;
    }
  }
  int id = 0;
  try {
    id = TDataDefinition(FDm.ZConnect()).AddField(owner.Id_Table, dialog.FieldName(), dialog.TypeCode(), dialog.Size());
  } catch (const EMvDataError&) {
    Error(TMVLangText::MVEaddfield);
    return;
  }
  // Fields go after the table's other fields (and its linked table), ahead of its filters.
  int at = 0;
  while (at < table->childCount() && Node(table->child(at)).Level != lvFilter) ++at;
  // Built directly rather than through AddNode because AddNode can only append. For example, with
  // children field, field, linked table, filter, the scan stops at 3 and the new field lands just
  // before the filter.
  auto* field = new TNodeItem({static_cast<int16_t>(linked ? lvLinkedField : lvMasterField),
                               dialog.TypeCode(),
                               owner.Id_Table,
                               owner.Id_Parent,
                               id,
                               0,
                               owner.TableName,
                               owner.UserName,
                               SqlName(dialog.FieldName()),
                               {}});
  field->setText(0, user);
  field->setIcon(0, NodeIcon(dialog.TypeCode()));
  table->insertChild(at, field);
  // Selection moves to the table rather than to the new field.
  Select(table);
  FDataChanged = true;
}

void TFAddData::DeleteField() {
  QTreeWidgetItem* node = Selected();
  if (!node || !IsField(Node(node))) {
    FFrontEnd.ShowError(FLanguages.Text(TMVLangText::MVTfoselectable));
    return;
  }
  const QString caption = node->text(0);
  if (FFrontEnd.Ask(FLanguages.Text(TMVLangText::MVMaskdeletefield) + QLatin1Char(' ') + caption,
                    TMVQuestion::qsYesNo) != TMVAnswer::anYes)
    return;
  try {
    TDataDefinition(FDm.ZConnect()).DeleteField(Node(node).Id_Field);
  } catch (const EMvDataError&) {
    Error(TMVLangText::MVEdeletefield, caption);
    return;
  }
  QTreeWidgetItem* parent = node->parent();
  delete node;
  // Selection goes to the first remaining sibling, or to the table when no children are left.
  Select(parent->childCount() > 0 ? parent->child(0) : parent);
  FDataChanged = true;
}

// Only a master takes filters, matching btAddFilter. The name also goes into FAdded, which
// NewTable checks, so a table added later in the session can't reuse a filter's name.
void TFAddData::AddFilter() {
  QTreeWidgetItem* table = Selected();
  if (!table || Node(table).Level != lvMaster) return;
  const auto name = TFEdName::Ask(FLanguages, FLanguages.Text(TMVLangText::MVTfonewfiltercap),
                                  FLanguages.Text(TMVLangText::MVTfonewfilter), this);
  if (!name) return;
  for (int i = 0; i < table->childCount(); ++i) {
    if (Node(table->child(i)).Level == lvFilter && table->child(i)->text(0).compare(*name, Qt::CaseInsensitive) == 0) {
      Error(TMVLangText::MVEfilterexists);
      return;
    }
  }
  const TNodeData owner = Node(table);
  int id = 0;
  try {
    id = TDataDefinition(FDm.ZConnect()).AddFilter(owner.Id_Table, *name);
  } catch (const EMvDataError&) {
    Error(TMVLangText::MVEaddfilter);
    EnableButtons();
    return;
  }
  FAdded << *name;
  AddNode(table, {lvFilter, kFilterKind, owner.Id_Table, 0, 0, id, owner.TableName, owner.UserName, {}, *name}, *name);
  Select(table);
  FDataChanged = true;
}

// Changes no catalogue row here: the filter editor does the work, and accepting it counts as a
// data change.
void TFAddData::EditFilter() {
  const QTreeWidgetItem* node = Selected();
  if (!node || Node(node).Level != lvFilter) return;
  TFEdFiltro editor(FDm, FFrontEnd, FLanguages, this);
  editor.Iniciar(Node(node).Id_Table, Node(node).Id_Filter, Node(node).FilterName);
  if (editor.exec() == QDialog::Accepted) FDataChanged = true;
}

void TFAddData::DeleteFilter() {
  QTreeWidgetItem* node = Selected();
  if (!node || Node(node).Level != lvFilter) return;
  const QString name = Node(node).FilterName;
  if (FFrontEnd.Ask(FLanguages.Text(TMVLangText::MVMaskdeletefilter) + QLatin1Char(' ') + name, TMVQuestion::qsYesNo) !=
      TMVAnswer::anYes)
    return;
  try {
    TDataDefinition(FDm.ZConnect()).DeleteFilter(Node(node).Id_Filter);
  } catch (const EMvDataError&) {
    Error(TMVLangText::MVEdeletefilter, QLatin1Char(' ') + name);
    return;
  }
  QTreeWidgetItem* parent = node->parent();
  delete node;
  // Selection returns to the table that owned the filter.
  Select(parent);
  FDataChanged = true;
}
