/*
 * Runs the templates dialog. Each tree node holds its folder's full path under kPathRole, and the
 * preview beside the tree shows the selected folder's files. The buttons ask for a name through
 * AskName, call the store, and then rebuild the tree with the result selected. The rebuild is
 * needed because a rename or delete makes the stored node paths stale. Selecting a node refreshes
 * the preview and the buttons' enabled state. An event filter on both viewports starts a Ctrl-drag
 * from the preview and accepts a drop on a tree node only when the drag carries the preview's
 * current file.
 */
#include "app/templates/templates_dialog.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>

#include "app/preview/file_preview.h"
#include "app/templates/template_commands.h"
#include "model/front_end.h"
#include "platform/help_topic.h"
#include "platform/language_file.h"

namespace {
using T = TMVLangText;
// The role under which each node stores its folder's full path; SelectedFolder, SelectFolder and
// MoveTemplateTo read it back.
constexpr int kPathRole = Qt::UserRole;

// The template file a drag carries, or empty.
QString DraggedFile(const QMimeData* data) {
  // Only a drag of exactly one URL counts; none or several give an empty path.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  return data->urls().front().toLocalFile();
}

// The focused node is drawn bold, the one under the pointer italic.
void SetStyle(QTreeWidgetItem* item, void (QFont::*style)(bool), bool on) {
  if (!item) return;
  // The item's font is a copy, so it is changed and then set back.
  QFont font = item->font(0);
  (font.*style)(on);
  item->setFont(0, font);
}
}  // namespace

TFTemplates::TFTemplates(TTemplateCommands& commands, const TMVLanguages& languages, TMVFrontEnd& frontEnd,
                         QWidget* parent)
    : QDialog(parent), FCommands(commands), FLanguages(languages), FFrontEnd(frontEnd) {
  SetHelpTopic(this, THelpTopic::Files);
  setObjectName(QStringLiteral("FTemplates"));
  setWindowTitle(languages.Text(T::MVTTemplates));
  resize(860, 520);
  // A cancelled input dialog maps to nullopt. An empty typed name comes back as an empty string,
  // and Name treats it like a cancel.
  AskName = [this](const QString& caption, const QString& proposed) -> std::optional<QString> {
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, caption, FLanguages.Text(T::MVTnewname), QLineEdit::Normal, proposed, &ok);
    return ok ? std::optional<QString>(name) : std::nullopt;
  };

  auto* splitter = new QSplitter(this);
  FTree = new QTreeWidget(splitter);
  FTree->setObjectName(QStringLiteral("TreeFolders"));
  FTree->header()->hide();
  FTree->setAcceptDrops(true);
  FTree->viewport()->installEventFilter(this);
  FPreview = new TMVFilePreview(splitter);
  FPreview->setObjectName(QStringLiteral("FilePreview"));
  FPreview->SetGap(8);
  FPreview->SetImageSize(170, 130);
  FPreview->SetRows(0);
  FPreview->SetCols(3);
  // Room for three thumbnail columns: 3 × (170 + 8) + 8 + 20 = 562 pixels, using the image width
  // and gap set above.
  FPreview->setMinimumWidth(3 * (170 + 8) + 8 + 20);
  FPreview->viewport()->installEventFilter(this);
  // A new selection in the preview can enable or disable the From template button.
  FPreview->OnSelect = [this](TMVFilePreview*) { UpdateButtons(); };
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 620});

  auto* buttons = new QHBoxLayout;
  // autoDefault is off, so pressing Enter in the dialog does not press whichever button has focus.
  const auto button = [&](const char* name, T caption, void (TFTemplates::*run)()) {
    auto* b = new QPushButton(languages.Text(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    buttons->addWidget(b);
    return b;
  };
  FAddRoot = button("ButAddRoot", T::MVTAddRootFolder, &TFTemplates::AddRoot);
  FAddChild = button("ButAddChild", T::MVTAddToSelectFolder, &TFTemplates::AddToSelected);
  FDelete = button("ButDelete", T::MVTDeleteC, &TFTemplates::DeleteFolder);
  FRename = button("ButRename", T::MVTRenameFolder, &TFTemplates::RenameFolder);
  FSaveTemplate = button("ButSaveTemplate", T::MVTSaveCurrentAsTemplate, &TFTemplates::SaveCurrentAsTemplate);
  FFromTemplate = button("ButFromTemplate", T::MVTSetCurrentFromTemplate, &TFTemplates::SetCurrentFromTemplate);
  buttons->addStretch(1);
  // Close runs reject, so the dialog ends without an accepted result.
  button("ButClose", T::MVTfoclose, &TFTemplates::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  connect(FTree, &QTreeWidget::currentItemChanged, this, &TFTemplates::FolderChanged);
  FTree->setMouseTracking(true);
  connect(FTree, &QTreeWidget::itemEntered, this, &TFTemplates::Hover);
  // Runs after the connect, so selecting the first node goes through FolderChanged and sets the
  // preview and the buttons.
  BuildTree();
}

QString TFTemplates::SelectedFolder() const {
  const QTreeWidgetItem* item = FTree->currentItem();
  return item ? item->data(0, kPathRole).toString() : QString();
}

void TFTemplates::SelectFolder(const QString& path) {
  // Visits the nodes depth first and stops at the first path match; with no match the current node
  // stays as it was.
  for (QTreeWidgetItemIterator it(FTree); *it; ++it) {
    if ((*it)->data(0, kPathRole).toString() == path) {
      FTree->setCurrentItem(*it);
      return;
    }
  }
}

void TFTemplates::Hover(QTreeWidgetItem* item) {
  // Clears the italic from the old node before marking the new one; a null item only clears.
  SetStyle(FHovered, &QFont::setItalic, false);
  FHovered = item;
  SetStyle(FHovered, &QFont::setItalic, true);
}

void TFTemplates::BuildTree(const QString& select) {
  // FHovered is reset before clear() deletes the items, so Hover never restyles a deleted item.
  FHovered = nullptr;
  FTree->clear();
  AddNodes(nullptr, FCommands.Store().Tree());
  FTree->expandAll();
  // The first top-level node is the default, and select overrides it when that path is in the
  // tree.
  if (FTree->topLevelItemCount() > 0) FTree->setCurrentItem(FTree->topLevelItem(0));
  if (!select.isEmpty()) SelectFolder(select);
  // With no folders no current-item signal fires, so FolderChanged is called by hand to empty the
  // preview and disable the buttons.
  if (!FTree->currentItem()) FolderChanged(nullptr, nullptr);
}

void TFTemplates::AddNodes(QTreeWidgetItem* parent, const std::vector<TTemplateFolder>& folders) {
  for (const TTemplateFolder& folder : folders) {
    // Top-level items belong to FTree; deeper ones belong to their parent item.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
    item->setText(0, folder.Data.FolderName);
    item->setData(0, kPathRole, folder.Data.FolderPath);
    AddNodes(item, folder.Children);
  }
}

void TFTemplates::FolderChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  SetStyle(previous, &QFont::setBold, false);
  SetStyle(current, &QFont::setBold, true);
  FPreview->SetCurrentPath(SelectedFolder());
  UpdateButtons();
}

void TFTemplates::UpdateButtons() {
  const bool selected = FTree->currentItem() != nullptr;
  // FAddRoot is not in this list because adding at the root needs no selection.
  for (QPushButton* button : {FAddChild, FDelete, FRename, FSaveTemplate}) button->setEnabled(selected);
  const QString file = FPreview->GetFileName();
  // The preview's file must also still exist on disk, not only be selected.
  FFromTemplate->setEnabled(selected && !file.isEmpty() && QFileInfo::exists(file));
}

std::optional<QString> TFTemplates::Name(TMVLangText caption, const QString& proposed) {
  const std::optional<QString> name = AskName(FLanguages.Text(caption), proposed);
  // An empty name is treated as a cancel, with no error shown.
  if (!name || name->isEmpty()) return std::nullopt;
  if (!TTemplateStore::ValidName(*name)) {
    FFrontEnd.ShowError(FLanguages.Text(T::MVEBadName) + *name);
    return std::nullopt;
  }
  return name;
}

void TFTemplates::AddRoot() {
  const std::optional<QString> name = Name(T::MVTNewFolder, FLanguages.Text(T::MVTNewFolder));
  if (!name) return;
  // The store's root is the parent, so the new folder becomes a top-level node.
  const QString folder = FCommands.Store().AddFolder(FCommands.Store().Root(), *name);
  if (!folder.isEmpty()) BuildTree(folder);
}

void TFTemplates::AddToSelected() {
  if (SelectedFolder().isEmpty()) return;
  const std::optional<QString> name = Name(T::MVTNewFolder, FLanguages.Text(T::MVTNewFolder));
  if (!name) return;
  // SelectedFolder is read again after the name dialog has closed.
  const QString folder = FCommands.Store().AddFolder(SelectedFolder(), *name);
  if (!folder.isEmpty()) BuildTree(folder);
}

void TFTemplates::DeleteFolder() {
  if (SelectedFolder().isEmpty()) return;
  // Only an explicit yes goes on.
  if (FFrontEnd.Ask(FLanguages.Text(T::MVMAskDeleteFolder), TMVQuestion::qsYesNo) != TMVAnswer::anYes) return;
  // Rebuilt without a path, so the first node becomes current.
  if (FCommands.Store().DeleteFolder(SelectedFolder())) BuildTree();
}

void TFTemplates::RenameFolder() {
  const QTreeWidgetItem* item = FTree->currentItem();
  if (!item) return;
  // The node's current caption is proposed as the new name.
  const std::optional<QString> name = Name(T::MVTRenameFolder, item->text(0));
  if (!name) return;
  const QString folder = FCommands.Store().RenameFolder(SelectedFolder(), *name);
  if (!folder.isEmpty()) BuildTree(folder);
}

void TFTemplates::SaveCurrentAsTemplate() {
  if (SelectedFolder().isEmpty()) return;
  const std::optional<QString> name = Name(T::MVTLabelName, FLanguages.Text(T::MVTLabelName));
  if (!name) return;
  const QString file = FCommands.Store().TemplateFile(SelectedFolder(), *name);
  // The store builds and checks the path. The preview is refreshed only when the command reports
  // success, so the new thumbnail shows.
  if (!file.isEmpty() && FCommands.SetCurrentLabelAsTemplate(file, *name)) FPreview->Update();
}

void TFTemplates::SetCurrentFromTemplate() {
  const QString file = FPreview->GetFileName();
  if (file.isEmpty()) return;
  const std::optional<QString> name = Name(T::MVTLabelName, FLanguages.Text(T::MVTLabelName));
  // The dialog closes with an accepted result only when applying the template succeeds; a
  // cancelled name keeps it open.
  if (name && FCommands.SetCurrentLabelFromTemplate(file, *name)) accept();
}

bool TFTemplates::MoveTemplateTo(const QTreeWidgetItem* node) {
  const QString file = FPreview->GetFileName();
  // The store refuses a target outside the root or a name already taken there, and then the
  // preview is left as it is.
  if (!node || file.isEmpty() || !FCommands.Store().MoveTemplate(file, node->data(0, kPathRole).toString()))
    return false;
  FPreview->Update();
  return true;
}

void TFTemplates::StartDrag() {
  const QString file = FPreview->GetFileName();
  if (file.isEmpty() || !QFileInfo::exists(file)) return;
  // The drag and its data are parented to the preview, and exec blocks until the drop ends.
  auto* drag = new QDrag(FPreview);
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(file)});
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
}

bool TFTemplates::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FPreview->viewport()) {
    // With Ctrl held, a press on a thumbnail and a move start the drag.
    if (event->type() == QEvent::MouseButtonPress) FPressPos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() != QEvent::MouseMove) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if ((mouse->buttons() & Qt::LeftButton) && (mouse->modifiers() & Qt::ControlModifier) &&
        (mouse->position().toPoint() - FPressPos).manhattanLength() >= QApplication::startDragDistance()) {
      StartDrag();
      // Returning true keeps this move from reaching the preview.
      return true;
    }
    return false;
  }
  if (watched != FTree->viewport()) return false;
  switch (event->type()) {
    case QEvent::Leave:
      // Leaving the tree drops the italic mark.
      Hover(nullptr);
      return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Only a drag of the file the preview currently shows is ours; an empty preview file refuses
      // every drag.
      const bool ours = DraggedFile(drag->mimeData()) == FPreview->GetFileName() && !FPreview->GetFileName().isEmpty();
      // DragEnter is accepted anywhere so that DragMove events keep arriving; DragMove is accepted
      // only over a node, so a drop is offered only on a folder.
      if (ours && (event->type() == QEvent::DragEnter || FTree->itemAt(drag->position().toPoint())))
        drag->acceptProposedAction();
      else
        drag->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // A drop beside the nodes gives a null node, so MoveTemplateTo returns false and the drop is
      // not accepted.
      if (DraggedFile(drop->mimeData()) == FPreview->GetFileName() &&
          MoveTemplateTo(FTree->itemAt(drop->position().toPoint())))
        drop->acceptProposedAction();
      return true;
    }
    default:
      return false;
  }
}
