#pragma once

// What the open dialog and the template grid show of a label file: its
// name, size and version and a thumbnail. Each file is read into a document
// of its own in preview mode, so looking at a file never touches the label
// being edited.

#include <QImage>
#include <QString>

#include "surface/picture.h"

struct TMVLabelPreview {
  bool Valid = false;  // the file loaded as a label
  QString FileName;
  QString LabelName;
  QString SizeText;     // " (60.00 x 35.00) mm"
  QString VersionText;  // " Version: 2.70"
  TMVPicture Picture;   // 260 units wide, as high as the label's proportions ask
};

// Reads fileName in preview mode; Valid is false when it is no label file.
TMVLabelPreview LoadLabelPreview(const QString& fileName);

// " Version: " and the version as a number with two decimals: versions
// from 1000 on count thousandths, older ones tenths.
QString PreviewVersionText(int fileVersion);

// The picture drawn on white into an image of size (its proportions kept
// only when size has them).
QImage RenderThumbnail(const TMVPicture& picture, QSize size);
