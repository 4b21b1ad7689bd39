#pragma once

// The templates dialog: the folder tree of the templates folder on the
// left, the thumbnails of the selected folder's labels on the right, and
// the buttons that manage folders and templates. Dragging a thumbnail with
// Ctrl held onto a folder of the tree moves the template there.

#include <QDialog>
#include <functional>
#include <optional>

#include "platform/language_texts.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMVFilePreview;
class TMVFrontEnd;
class TMVLanguages;
class TTemplateCommands;
struct TTemplateFolder;

class TFTemplates : public QDialog {
  Q_OBJECT

 public:
  TFTemplates(TTemplateCommands& commands, const TMVLanguages& languages, TMVFrontEnd& frontEnd, QWidget* parent);

  // The name dialog: caption and proposed name in, the typed name out
  // (nullopt when cancelled). Tests answer in the user's place.
  std::function<std::optional<QString>(const QString& caption, const QString& proposed)> AskName;

  QTreeWidget& Tree() const { return *FTree; }
  TMVFilePreview& Preview() const { return *FPreview; }
  // The folder of the selected node, empty when none is selected.
  QString SelectedFolder() const;
  void SelectFolder(const QString& path);
  // Moves the template selected in the preview into the node's folder.
  bool MoveTemplateTo(const QTreeWidgetItem* node);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTree(const QString& select = QString());
  void AddNodes(QTreeWidgetItem* parent, const std::vector<TTemplateFolder>& folders);
  void FolderChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void Hover(QTreeWidgetItem* item);
  void UpdateButtons();
  // The name typed in the name dialog; nullopt when it is empty, cancelled
  // or refused (the refusal shown).
  std::optional<QString> Name(TMVLangText caption, const QString& proposed);

  void AddRoot();
  void AddToSelected();
  void DeleteFolder();
  void RenameFolder();
  void SaveCurrentAsTemplate();
  void SetCurrentFromTemplate();
  void StartDrag();

  TTemplateCommands& FCommands;
  const TMVLanguages& FLanguages;
  TMVFrontEnd& FFrontEnd;
  QTreeWidget* FTree = nullptr;
  TMVFilePreview* FPreview = nullptr;
  QPushButton* FAddRoot = nullptr;
  QPushButton* FAddChild = nullptr;
  QPushButton* FDelete = nullptr;
  QPushButton* FRename = nullptr;
  QPushButton* FSaveTemplate = nullptr;
  QPushButton* FFromTemplate = nullptr;
  QTreeWidgetItem* FHovered = nullptr;  // the node drawn italic
  QPoint FPressPos;
};
