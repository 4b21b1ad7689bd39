/*
 * Turns a label file into the texts and picture its previews show, and draws such a picture into
 * an image. LoadLabelPreview loads the file into a local TMVCustomLab, so a failed load only
 * leaves Valid false.
 */
#include "app/preview/label_preview.h"

#include <exception>

#include "model/custom_lab.h"
#include "surface/painter_surface.h"

namespace {
// Numbers of the preview texts: two decimals and always a "." whatever the
// user's locale.
QString Number(double value) { return QString::number(value, 'f', 2); }

const char* UnitName(TMVUnits units) {
  switch (units) {
    case TMVUnits::unINCH:
      return " inch";
    case TMVUnits::unCM:
      return " cm";
    default:
      return " mm";
  }
}
}  // namespace

QString PreviewVersionText(int fileVersion) {
  // From 1000 on the version counts thousandths, below that tenths: 2700 and 27 both give "2.70".
  const double divisor = fileVersion >= 1000 ? 1000.0 : 10.0;
  return QStringLiteral(" Version: ") + Number(fileVersion / divisor);
}

TMVLabelPreview LoadLabelPreview(const QString& fileName) {
  TMVLabelPreview preview;
  preview.FileName = fileName;
  TMVCustomLab lab;
  try {
    lab.LoadLabel(fileName, true);
  } catch (const std::exception&) {
    return preview;
  }
  preview.Valid = true;
  preview.LabelName = lab.Measure().LabelName();
  preview.SizeText = QStringLiteral(" (") + Number(lab.Measure().Width()) + QStringLiteral(" x ") +
                     Number(lab.Measure().Height()) + QStringLiteral(")") + QLatin1String(UnitName(lab.Units()));
  preview.VersionText = PreviewVersionText(lab.FileVersion());
  preview.Picture = lab.GetMetafile();
  return preview;
}

QImage RenderThumbnail(const TMVPicture& picture, QSize size) {
  QImage image(size.expandedTo({1, 1}), QImage::Format_RGB32);
  // White ground under the picture, which StretchDraw stretches to the whole image.
  image.fill(Qt::white);
  TMVPainterSurface surface(&image);
  surface.StretchDraw({0, 0, image.width(), image.height()}, picture);
  return image;
}
