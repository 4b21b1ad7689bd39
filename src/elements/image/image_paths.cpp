#include "elements/image/image_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString PictureBaseDir(const QString& imagesDir) {
  if (!imagesDir.isEmpty()) return QFileInfo(QDir::cleanPath(imagesDir)).absolutePath();
  // Tools that run without an application object have no program folder.
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString RelativePicturePath(const QString& fileName, const QString& imagesDir) {
  if (fileName.isEmpty() || fileName.contains(QChar::Null)) return {};
  return QDir(PictureBaseDir(imagesDir)).relativeFilePath(QFileInfo(fileName).absoluteFilePath());
}

QString ResolvePictureFile(const QString& fileName, const QString& relative, const QString& imagesDir) {
  if (fileName.isEmpty() || fileName.contains(QChar::Null) || QFileInfo::exists(fileName)) return fileName;
  QStringList candidates;
  if (!relative.isEmpty())
    candidates << QDir(PictureBaseDir(imagesDir))
                      .absoluteFilePath(QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')));
  // Names are stored as the user's system wrote them; a Windows path still
  // gives its last part.
  const QString name = QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  if (!imagesDir.isEmpty() && !name.isEmpty()) candidates << QDir(imagesDir).absoluteFilePath(name);
  for (const QString& candidate : candidates)
    if (!candidate.contains(QChar::Null) && QFileInfo::exists(candidate)) return candidate;
  return fileName;
}
