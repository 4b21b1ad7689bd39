/*
 * Implements the image element: its properties, loading a file into the graphic, the picture
 * dialog, setters and the record format. A file picture is kept by its full name and by a path
 * relative to the owner's images folder; documents set to embed bitmaps also write the picture
 * itself after the flags. Angle, transparency, back colour, grey and rotation changes raise
 * FImgChange, and loads and reads raise it too and drop FBitComo.
 */
#include "elements/image/image.h"

#include "elements/image/embedded_bitmap.h"
#include "elements/image/image_paths.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/label_stream.h"

namespace {
// The picture dialog's filters. Metafiles have no reader on this platform,
// so they are not offered; SVG is.
const QString kAllPictures = QStringLiteral(
    "All (*.jpg *.jpeg *.bmp *.gif *.png *.ico *.svg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
    "GIF image (*.gif);;PNG image (*.png);;Bitmaps (*.bmp);;Icons (*.ico);;SVG drawing (*.svg)");
const QString kBitmapsOnly = QStringLiteral("Bitmaps (*.bmp)");
}  // namespace

TMVImage::TMVImage(TMVCustomLab* owner) : TMVData(owner) { FSelType = TMVSelType::stRect; }

const TMVPropList& TMVImage::ClassProperties() {
  using P = TMVProps<TMVImage>;
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          IDProperty(),
          P::Float(QStringLiteral("X2"), &TMVImage::X2, &TMVImage::SetX2),
          P::Float(QStringLiteral("Y2"), &TMVImage::Y2, &TMVImage::SetY2),
          P::Bool(QStringLiteral("GrayScale"), &TMVImage::GrayScale, &TMVImage::SetGrayScale),
          P::Int(QStringLiteral("Angle"), &TMVImage::Angle, &TMVImage::SetAngle),
          P::Bool(QStringLiteral("Aspect"), &TMVImage::Aspect, &TMVImage::SetAspect),
          P::Bool(QStringLiteral("AutoSize"), &TMVImage::AutoSize, &TMVImage::SetAutoSize),
          P::Bool(QStringLiteral("Locked"), &TMVImage::Locked, &TMVImage::SetLocked),
          P::WString(QStringLiteral("FileImage"), &TMVImage::FileImage, &TMVImage::SetFileImage),
          P::Bool(QStringLiteral("ShowBorder"), &TMVImage::ShowBorder, &TMVImage::SetShowBorder),
          P::Float(QStringLiteral("PenWidth"), &TMVImage::PenWidth, &TMVImage::SetPenWidth),
      });
  return list;
}

void TMVImage::LoadPicture(const QString& fileName) {
  // Drops the old working bitmap and the cached field bytes first, so nothing from the previous
  // picture survives a failed load.
  FBitComo = QImage();
  FDataBytes.clear();
  FValid = FPic.LoadFromFile(fileName);
  FImgChange = true;
  if (FValid) {
    // The relative path is updated only for a picture that loaded; a failed load keeps the
    // previous FRelative.
    FRelative = RelativePicturePath(fileName, FOwner->ImagesDir);
  } else if (!fileName.isEmpty()) {
    if (TMVFrontEnd* frontEnd = FOwner->FrontEnd()) frontEnd->ShowError(QStringLiteral("INVALID FILE : ") + fileName);
  }
}

void TMVImage::SetFileImage(const QString& value) {
  // A bound image takes its picture from the current record, so its file name cannot be set.
  if (FDatabase) return;
  RecordUndo();
  FFileImage = value;
  LoadPicture(value);
  Repaint("FileImage");
  Modified();
}

QString TMVImage::PictureFilter(bool onlyBitmap) { return onlyBitmap ? kBitmapsOnly : kAllPictures; }

bool TMVImage::ChoosePicture() {
  TMVFrontEnd* frontEnd = FOwner->FrontEnd();
  if (!frontEnd) return false;
  const QString fileName =
      frontEnd->ChooseFile(TMVFileChoice::fcOpen, FOwner->ImagesDir, PictureFilter(FOwner->OnlyBitmap));
  if (fileName.isEmpty()) return false;
  SetFileImage(fileName);
  return true;
}

void TMVImage::SetAngle(int32_t value) {
  // Compares before the base setter stores the new angle; afterwards the change could not be seen.
  if (value != FAngle) FImgChange = true;
  TMVData::SetAngle(value);
}

void TMVImage::SetTransparent(bool value) {
  // Change reports whether the value differed, so an unchanged value keeps the cached bitmap.
  if (Change(FTransparent, value, "Transparent")) FImgChange = true;
}

void TMVImage::SetBackColor(TColor value) {
  // Opaque working bitmaps are built over the back colour.
  if (Change(FBackColor, value, "BackColor")) FImgChange = true;
}

void TMVImage::SetGrayScale(bool value) {
  if (Change(FGrayScale, value, "GrayScale")) FImgChange = true;
}

void TMVImage::SetAspect(bool value) { Change(FAspect, value, "Aspect"); }

void TMVImage::SetAutoSize(bool value) { Change(FAutoSize, value, "Autosize"); }

QSize TMVImage::TurnedSize() const {
  const QSize size = FPic.Size();
  // For example, a 200 x 100 picture at 90 degrees gives 100 x 200; other angles keep the size.
  return FAngle == 90 || FAngle == 270 ? size.transposed() : size;
}

void TMVImage::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  w.Wide(FFileImage);
  w.Wide(FRelative);
  w.Bool(FAspect);
  w.Bool(FAutoSize);
  w.Bool(FGrayScale);
  // The embedded bitmap goes last, after the flags, and only for documents set to embed;
  // ReadRecord expects it there from version 18.
  if (FOwner->OnlyBitmap) WriteEmbeddedBitmap(w, FPic);
}

void TMVImage::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  const QString fileName = r.Text();
  // Version 20 added the relative path and the grey flag; older records leave them empty and
  // false.
  const QString relative = r.Version() >= 20 ? r.Wide() : QString();
  FAspect = r.Bool();
  FAutoSize = r.Bool();
  FGrayScale = r.Version() >= 20 && r.Bool();
  FImgChange = true;
  FBitComo = QImage();
  if (FOwner->OnlyBitmap && r.Version() >= 18) {
    FFileImage = fileName;
    FRelative = relative;
    FDataBytes.clear();
    // FValid reports only whether the bitmap decoded; a bad header throws from ReadEmbeddedBitmap
    // instead.
    FValid = ReadEmbeddedBitmap(r, FPic);
    return;
  }
  // Undo steps re-read the record; the same file need not be decoded again.
  if (fileName == FFileImage && relative == FRelative && !FPic.IsEmpty() && FDataBytes.isEmpty()) return;
  FFileImage = ResolvePictureFile(fileName, relative, FOwner->ImagesDir);
  FRelative = relative;
  if (FDatabase) {
    // A bound image drops its file picture, since its picture comes from the current record when
    // drawn.
    FPic.Clear();
    FValid = false;
    return;
  }
  LoadPicture(FFileImage);
}
