#pragma once

// Where an image element finds its picture file.

#include <QString>
#include <QStringList>

// The folder relative picture paths start from: the data root (the parent
// of the images folder) when the document has an images folder, else the
// program's folder.
QString PictureBaseDir(const QString& imagesDir);
// fileName relative to the base folder ("" for an empty name).
QString RelativePicturePath(const QString& fileName, const QString& imagesDir);
// The places to look for a stored picture, in order: the stored name, the
// relative path from the base folder, and the file's name in the images
// folder. Returns the first that exists, or the stored name when none does.
QString ResolvePictureFile(const QString& fileName, const QString& relative, const QString& imagesDir);
