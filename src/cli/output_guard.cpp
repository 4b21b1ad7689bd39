/*
 * Refuses outputs that would overwrite a file the job reads. It compares the file identity
 * FileIdOf gives for the output with the identity of each input.
 */
#include "output_guard.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/input_file.h"

namespace {
[[noreturn]] void Refuse(const QString& output, const QString& why) {
  throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(output, why).toStdString());
}

void CheckAgainstInputs(const QString& output, bool followLinks, const QStringList& inputs) {
  const std::optional<TMVFileId> target = FileIdOf(output, followLinks);
  // An output with no identity, such as a file not yet made, cannot be one of the inputs.
  if (!target) return;
  for (const QString& input : inputs)
    if (FileIdOf(input) == target) Refuse(output, QStringLiteral("it is %1, which the job reads").arg(input));
}
}  // namespace

void CheckOutputFile(const QString& path, const QStringList& inputs) {
  // Standard output has no file to compare. For any other path, Refusal is consulted first, then
  // identity with the inputs.
  if (TMVAtomicFile::IsStandardOutput(path)) return;
  const QString refusal = TMVAtomicFile::Refusal(path);
  if (!refusal.isEmpty()) Refuse(path, refusal);
  CheckAgainstInputs(path, true, inputs);
}

void CheckPageFolder(const QString& folder, const QStringList& inputs) {
  const QFileInfoList pages =
      QDir(folder).entryInfoList({QStringLiteral("page-*.png")}, QDir::Files | QDir::System | QDir::Hidden);
  // Links among them are replaced, not written through: only the names count.
  for (const QFileInfo& page : pages) CheckAgainstInputs(page.filePath(), false, inputs);
}
