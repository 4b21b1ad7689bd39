#pragma once

// The file side of templates: the folder tree under the templates folder
// and every change made to it. Names typed by the user never carry a path,
// no operation reaches outside the templates folder, and symbolic links are
// neither followed nor written through: a link inside the tree is left as
// it is, never treated as a folder or a template of the tree.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// One folder of the tree, as its node carries it.
struct TNodeData {
  int16_t Level = 0;
  QString FolderPath;  // full path, without a trailing separator
  QString FolderName;  // the node's caption
};

struct TTemplateFolder {
  TNodeData Data;
  std::vector<TTemplateFolder> Children;
};

class TTemplateStore {
 public:
  // root: the templates folder; it is created when missing.
  explicit TTemplateStore(const QString& root);

  const QString& Root() const { return FRoot; }
  // A name may name one folder or template: not empty, not "." or "..",
  // without separators or control characters.
  static bool ValidName(const QString& name);
  // Whether path is the templates folder or lies below it with no link on
  // the way (the last part included, when it exists).
  bool Contains(const QString& path) const;

  // The sub-folders of the templates folder at any depth, by name.
  std::vector<TTemplateFolder> Tree() const;
  // The folder made inside parent; empty when it could not be made.
  QString AddFolder(const QString& parent, const QString& name) const;
  // The folder's new path; empty when it could not be renamed (also when
  // the new name is taken).
  QString RenameFolder(const QString& folder, const QString& name) const;
  // Removes folder with every file and sub-folder; links inside are removed
  // as links, never followed. False when anything stayed.
  bool DeleteFolder(const QString& folder) const;

  // folder/name.eti; empty when the folder or the name is refused.
  QString TemplateFile(const QString& folder, const QString& name) const;
  // Writes bytes as the template file (atomically); the reason it failed,
  // empty on success.
  QString WriteTemplate(const QString& file, const QByteArray& bytes) const;
  // Moves a template into folder under the same name; false when the name is
  // taken there or either place is refused.
  bool MoveTemplate(const QString& file, const QString& folder) const;

 private:
  void AddChildren(TTemplateFolder& node) const;
  // A folder below the templates folder (not the folder itself), not a link.
  bool IsSubFolder(const QString& path) const;

  QString FRoot;
};
