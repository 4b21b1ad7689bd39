/*
 * Before a write, a missing path returns true at once. An existing file or dangling symlink asks
 * the localized question with %s replaced by the name, and only anYes permits the write.
 */
#include "model/front_end.h"

#include <QFileInfo>

#include "platform/language_file.h"

bool MayWriteOver(TMVFrontEnd& frontEnd, const TMVLanguages& languages, const QString& fileName, TMVQuestion buttons) {
  const QFileInfo file(fileName);
  if (!file.exists() && !file.isSymLink()) return true;
  const QString question = languages.Text(TMVLangText::MVMoverwrite).replace(QStringLiteral("%s"), fileName);
  return frontEnd.Ask(question, buttons) == TMVAnswer::anYes;
}
