/*
 * Keeps every folder and template operation inside one root folder. Each path is made absolute and
 * cleaned, and Contains then walks every part below the root and refuses a symbolic link anywhere
 * on the way. ValidName makes sure a typed name adds exactly one path part. Every method that
 * changes the disk first checks its inputs this way and reports failure as an empty path or false.
 * Tree builds the folder hierarchy by recursion and leaves links out.
 */
#include "app/templates/template_store.h"

#include <QDir>
#include <QFileInfo>

#include "platform/atomic_file.h"

namespace {
const QString kTemplateExt = QStringLiteral(".eti");

// Absolute plus cleaned, so "root/a/../b" and "root/b" come out equal; every comparison with FRoot
// relies on both sides passing through here.
QString Clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
}  // namespace

// FRoot is cleaned once here, so every later prefix test compares two cleaned paths.
TTemplateStore::TTemplateStore(const QString& root) : FRoot(Clean(root)) { QDir().mkpath(FRoot); }

bool TTemplateStore::ValidName(const QString& name) {
  // Both dot names would stay in or leave the parent instead of naming a new entry.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // A backslash is no separator here, but it is one where labels come from.
  return std::none_of(name.begin(), name.end(), [](QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
  });
}

bool TTemplateStore::Contains(const QString& path) const {
  const QString clean = Clean(path);
  if (clean == FRoot) return true;
  // The appended separator stops a sibling from passing as inside: with root "/t", "/t2/x" fails
  // while "/t/x" goes on to the walk.
  if (!clean.startsWith(FRoot + QLatin1Char('/'))) return false;
  QString walked = FRoot;
  // Tests each prefix, from the first part below the root down to the path itself. A part that
  // does not exist yet is not a link, so a file about to be written still passes.
  for (const QString& part : clean.mid(FRoot.size() + 1).split(QLatin1Char('/'))) {
    walked += QLatin1Char('/') + part;
    if (QFileInfo(walked).isSymLink()) return false;
  }
  return true;
}

bool TTemplateStore::IsSubFolder(const QString& path) const {
  const QFileInfo info(path);
  // The root itself is excluded, so it can be neither renamed nor deleted.
  return Clean(path) != FRoot && Contains(path) && info.isDir() && !info.isSymLink();
}

std::vector<TTemplateFolder> TTemplateStore::Tree() const {
  TTemplateFolder root;
  root.Data.FolderPath = FRoot;
  AddChildren(root);
  // The root node only carries the walk; its children are the top-level folders.
  return std::move(root.Children);
}

void TTemplateStore::AddChildren(TTemplateFolder& node) const {
  // Links are skipped: a link to a folder above would make the tree endless.
  const QFileInfoList folders =
      QDir(node.Data.FolderPath)
          .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& folder : folders) {
    TTemplateFolder child;
    // The child path is built from the parent's cleaned path, so every node path keeps the root's
    // form.
    child.Data.FolderPath = node.Data.FolderPath + QLatin1Char('/') + folder.fileName();
    child.Data.FolderName = folder.fileName();
    AddChildren(child);
    node.Children.push_back(std::move(child));
  }
}

QString TTemplateStore::AddFolder(const QString& parent, const QString& name) const {
  // mkdir fails when the name is already taken, which gives the empty result.
  if (!ValidName(name) || !Contains(parent) || !QFileInfo(parent).isDir()) return {};
  const QString path = Clean(parent) + QLatin1Char('/') + name;
  return QDir(Clean(parent)).mkdir(name) ? path : QString();
}

QString TTemplateStore::RenameFolder(const QString& folder, const QString& name) const {
  if (!ValidName(name) || !IsSubFolder(folder)) return {};
  // The new path stays in the same parent folder; only the last part changes.
  const QString renamed = QFileInfo(Clean(folder)).path() + QLatin1Char('/') + name;
  const QFileInfo target(renamed);
  // isSymLink is tested as well because exists follows a link and reports false for a dangling
  // one.
  if (target.exists() || target.isSymLink()) return {};
  return QDir().rename(Clean(folder), renamed) ? renamed : QString();
}

bool TTemplateStore::DeleteFolder(const QString& folder) const {
  // Qt removes a link it meets inside as a link and does not descend into it.
  return IsSubFolder(folder) && QDir(Clean(folder)).removeRecursively();
}

QString TTemplateStore::TemplateFile(const QString& folder, const QString& name) const {
  if (!ValidName(name) || !Contains(folder) || !QFileInfo(folder).isDir()) return {};
  // Example: folder "/t/a" and name "x" give "/t/a/x.eti".
  return Clean(folder) + QLatin1Char('/') + name + kTemplateExt;
}

QString TTemplateStore::WriteTemplate(const QString& file, const QByteArray& bytes) const {
  if (!Contains(file)) return QStringLiteral("%1 lies outside the templates folder").arg(file);
  TMVAtomicFile out(Clean(file), TMVAtomicFile::TLinks::Replace);
  // The write counts only when every byte was written; if open, write or Commit fails, the atomic
  // file's error text is returned.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.Commit()) return out.errorString();
  return {};
}

bool TTemplateStore::MoveTemplate(const QString& file, const QString& folder) const {
  const QFileInfo source(file);
  if (!Contains(file) || !source.isFile() || !Contains(folder) || !QFileInfo(folder).isDir()) return false;
  // The file name is kept: "/t/a/x.eti" moved into "/t/b" targets "/t/b/x.eti".
  const QString target = Clean(folder) + QLatin1Char('/') + source.fileName();
  const QFileInfo taken(target);
  // An existing entry or a dangling link with the target name refuses the move.
  if (taken.exists() || taken.isSymLink()) return false;
  return QFile::rename(Clean(file), target);
}
