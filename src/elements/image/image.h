#pragma once

// A picture in a rectangle of the label, from a file or from a picture
// field of the current record; kept in aspect, sized to the picture,
// turned by right angles, in grey, framed.

#include <QImage>

#include "elements/image/graphic.h"
#include "model/data_element.h"

class TMVImage : public TMVData {
 public:
  explicit TMVImage(TMVCustomLab* owner);

  TMVEle ElementType() const override { return TMVEle::deImage; }
  QString IDStem() const override { return QStringLiteral("Image"); }
  TMVPoints GetPoints() const override { return {FP1, FP2}; }
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;
  void Rotated() override { FImgChange = true; }

  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Published.
  const QString& FileImage() const { return FFileImage; }
  void SetFileImage(const QString& value);
  bool Aspect() const { return FAspect; }
  void SetAspect(bool value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  bool GrayScale() const { return FGrayScale; }
  void SetGrayScale(bool value);
  void SetAngle(int32_t value) override;
  void SetTransparent(bool value) override;
  void SetBackColor(TColor value) override;

  // Asks the user for a picture file (the front end's dialog, bitmaps only
  // for documents that embed their pictures) and sets it; false when the
  // user cancelled or there is no front end.
  bool ChoosePicture();
  // The file types the picture dialog offers.
  static QString PictureFilter(bool onlyBitmap);

  // State, for the editor and tests.
  bool Valid() const { return FValid; }
  const TMVGraphic& Picture() const { return FPic; }
  const QString& Relative() const { return FRelative; }
  // The turned or grey copy of the picture; null until one is drawn.
  const QImage& WorkingBitmap() const { return FBitComo; }
  // The picture's size in pixels as drawn: sides swapped at 90 and 270 degrees.
  QSize TurnedSize() const;

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  // Loads fileName into FPic; tells the user when it cannot be read.
  void LoadPicture(const QString& fileName);
  // For data-bound images: the picture of the current record, or the note
  // shown instead. Returns the note (empty when the picture is drawable).
  QString PictureFromData(TMVDrawType drawType, TMVFillType fill);
  TRect FitAspect(const TRect& box) const;
  void DrawPicture(TMVSurface& surface, const TRect& box);
  void DrawEmptyMark(TMVSurface& surface, const TRect& box, const QString& note) const;

  bool FImgChange = true;
  QImage FBitComo;
  QString FFileImage;
  QString FRelative;
  TMVGraphic FPic;
  bool FValid = false;
  bool FAspect = true;
  bool FAutoSize = false;
  bool FGrayScale = false;
  // The field content FPic was last made from, so the next record with the
  // same picture is not decoded again.
  QByteArray FDataBytes;
};
