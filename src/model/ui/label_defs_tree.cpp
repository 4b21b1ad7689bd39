/*
 * Shows each definition as a top-level row with its name, paper, paper size and label size,
 * storing its index under Qt::UserRole, and builds the row's value nodes only when the row is
 * first expanded. Edits of a row's name or of a count node become FieldEdited signals, while
 * FShowing keeps the tree's own text updates from being taken as edits. The tree keeps a pointer
 * to the list it was built from, which Filter and the lazy expansion read, so that list must
 * outlive the tree's use of it.
 */
#include "model/ui/label_defs_tree.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

#include "platform/label_definitions_file.h"
#include "platform/sheet_limits.h"

namespace {
// Value nodes keep their field under this role; top-level rows keep the definition index under
// Qt::UserRole.
constexpr int kFieldRole = Qt::UserRole + 1;

// The value nodes under a definition, in order, with their captions.
struct TValueNode {
  TMVLabelDefField Field;
  TMVLangText Caption;
};
// ShowValues reaches existing children by position, so this order is also the order of the
// children. DiHor takes caption F and DiVer takes caption E, as the diagram's markers do.
constexpr std::array<TValueNode, 11> kValueNodes{{
    {ldPaperName, TMVLangText::MvLDPaper},
    {ldPaperWidth, TMVLangText::MvLDCaptionA},
    {ldPaperHeight, TMVLangText::MvLDCaptionB},
    {ldWidth, TMVLangText::MvLDCaptionC},
    {ldHeight, TMVLangText::MvLDCaptionD},
    {ldDiHor, TMVLangText::MvLDCaptionF},
    {ldDiVer, TMVLangText::MvLDCaptionE},
    {ldMarLeft, TMVLangText::MvLDCaptionG},
    {ldMarTop, TMVLangText::MvLDCaptionH},
    {ldNuVer, TMVLangText::MvLDCaptionJ},
    {ldNuHor, TMVLangText::MvLDCaptionI},
}};

// The half-pixel offsets put the one-pixel outline on pixel centres, which keeps the antialiased
// edges sharp.
QIcon ShapeIcon(bool round) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  if (round)
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  else
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
  return QIcon(pixmap);
}

// Joins the two stored texts unchanged, so "210" and "297" give "210 x 297".
QString Size(const TMVLabelDefFields& f, TMVLabelDefField width, TMVLabelDefField height) {
  return f[width] + QStringLiteral(" x ") + f[height];
}

// Among the value nodes, only the counts can be edited.
bool EditableInTree(TMVLabelDefField field) { return field == ldNuVer || field == ldNuHor; }
}  // namespace

TLabelDefsTree::TLabelDefsTree(const TMVLanguageFile& texts, QWidget* parent)
    : QTreeWidget(parent), FTexts(texts), FRectIcon(ShapeIcon(false)), FRoundIcon(ShapeIcon(true)) {
  setObjectName(QStringLiteral("DefsTree"));
  setHeaderLabels({texts.Text(TMVLangText::MvLDName), texts.Text(TMVLangText::MvLDPaper), QStringLiteral("A x B"),
                   QStringLiteral("C x D")});
  setUniformRowHeights(true);
  // Editing starts with the edit key or a click on an item that is already selected, not with a
  // double-click.
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  header()->setStretchLastSection(false);
  for (int c = 1; c < 4; ++c) header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  // The indicator set in Build shows before any children exist; the first expansion creates them.
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (item->childCount() == 0 && FDefs) ShowValues(item, FDefs->Fields(DefinitionOf(item)));
  });
  // Only column 0 carries editable text, and edits of value nodes that are not counts are ignored.
  // For a node reading "Rows: 4", the text after the last colon gives "4", which is parsed and
  // clamped by kCountLimits.
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (FShowing || column != 0) return;
    const int index = DefinitionOf(item);
    const std::optional<TMVLabelDefField> field = FieldOf(item);
    if (!field) {
      emit FieldEdited(index, ldName, item->text(0));
    } else if (EditableInTree(*field)) {
      // The node shows "caption: value"; what follows the colon is the count.
      const QString text = item->text(0).section(QLatin1Char(':'), -1).trimmed();
      emit FieldEdited(index, *field,
                       QString::number(static_cast<int>(kCountLimits.Clamp(ParseLabelDefInteger(text)))));
    }
  });
}

// A value node answers with its parent's index, and null gives -1.
int TLabelDefsTree::DefinitionOf(const QTreeWidgetItem* item) {
  if (!item) return -1;
  const QTreeWidgetItem* top = item->parent() ? item->parent() : item;
  return top->data(0, Qt::UserRole).toInt();
}

// A top-level row or null edits no single field and gives nothing.
std::optional<TMVLabelDefField> TLabelDefsTree::FieldOf(const QTreeWidgetItem* item) {
  if (!item || !item->parent()) return std::nullopt;
  return static_cast<TMVLabelDefField>(item->data(0, kFieldRole).toInt());
}

void TLabelDefsTree::Build(const TMVLabelDefinitions& defs) {
  FDefs = &defs;
  FShowing = true;
  // clear() also drops the value nodes, so they are built again on the next expansion; all rows
  // are then added in one call.
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(defs.Count());
  QFont bold = font();
  bold.setBold(true);
  for (int i = 0; i < defs.Count(); ++i) {
    auto* item = new QTreeWidgetItem;
    item->setData(0, Qt::UserRole, i);
    item->setFont(0, bold);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    ShowDefinition(item, defs.Fields(i));
    items << item;
  }
  addTopLevelItems(items);
  FShowing = false;
}

void TLabelDefsTree::ShowDefinition(QTreeWidgetItem* item, const TMVLabelDefFields& f) {
  item->setText(0, f[ldName]);
  item->setText(1, f[ldPaperName]);
  item->setText(2, Size(f, ldPaperWidth, ldPaperHeight));
  item->setText(3, Size(f, ldWidth, ldHeight));
  item->setIcon(0, ParseLabelDefInteger(f[ldLabelType]) == 1 ? FRoundIcon : FRectIcon);
}

void TLabelDefsTree::ShowValues(QTreeWidgetItem* item, const TMVLabelDefFields& f) {
  // The previous FShowing is restored, so a call from Refresh, which has already set it, leaves it
  // set.
  const bool showing = FShowing;
  FShowing = true;
  const bool make = item->childCount() == 0;
  for (size_t i = 0; i < kValueNodes.size(); ++i) {
    const TValueNode& node = kValueNodes[i];
    QTreeWidgetItem* child = make ? new QTreeWidgetItem(item) : item->child(static_cast<int>(i));
    if (make) {
      child->setData(0, kFieldRole, static_cast<int>(node.Field));
      if (EditableInTree(node.Field)) child->setFlags(child->flags() | Qt::ItemIsEditable);
    }
    // Only the part of the caption after its last colon is kept, so a caption "C: Width" gives
    // "Width: " followed by the value.
    child->setText(
        0, FTexts.Text(node.Caption).section(QLatin1Char(':'), -1).trimmed() + QStringLiteral(": ") + f[node.Field]);
  }
  FShowing = showing;
}

void TLabelDefsTree::Refresh(const TMVLabelDefinitions& defs, int index) {
  QTreeWidgetItem* item = ItemOf(index);
  if (!item) return;
  FShowing = true;
  ShowDefinition(item, defs.Fields(index));
  // Value nodes are refreshed only when the row has already been expanded.
  if (item->childCount() > 0) ShowValues(item, defs.Fields(index));
  FShowing = false;
}

// Every space-separated word must occur, in any case, somewhere in the name, the paper name or the
// sizes; an empty search matches everything. For the sizes "62,5 x 30", the text also holds
// "62,5x30" and "62.5x30".
bool TLabelDefsTree::Matches(const TMVLabelDefFields& f, const QString& text) {
  // Sizes are found whichever decimal mark or spacing the user types.
  const QString sizes = Size(f, ldPaperWidth, ldPaperHeight) + QLatin1Char('|') + Size(f, ldWidth, ldHeight);
  QString haystack = f[ldName] + QLatin1Char('|') + f[ldPaperName] + QLatin1Char('|') + sizes + QLatin1Char('|') +
                     QString(sizes).remove(QLatin1Char(' ')) + QLatin1Char('|') +
                     QString(sizes).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (!haystack.contains(word, Qt::CaseInsensitive)) return false;
  return true;
}

void TLabelDefsTree::Filter(const QString& text) {
  if (!FDefs) return;
  setUpdatesEnabled(false);
  // Row i is matched against the fields of definition i, which holds because Build adds rows in
  // list order; updates are paused so the tree repaints only once.
  for (int i = 0; i < topLevelItemCount(); ++i) topLevelItem(i)->setHidden(!Matches(FDefs->Fields(i), text));
  setUpdatesEnabled(true);
}
