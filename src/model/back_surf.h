#pragma once

// The label background: colour, picture, gradients or split discs, and the
// two alignment guides of the editor.

#include <QImage>
#include <QString>
#include <memory>

#include "model/editor_link.h"
#include "model/model_types.h"
#include "model/properties.h"
#include "surface/color.h"
#include "surface/geometry.h"

class TMVCustomLab;
class TMVSurface;

class TMVBackSurf : public TMVPersistent {
 public:
  explicit TMVBackSurf(TMVCustomLab* owner);
  // Shares the picture rather than copying it.
  void Assign(const TMVBackSurf& source);
  const TMVPropList& Properties() const override;

  TMVBackStyle Style() const { return FStyle; }
  void SetStyle(TMVBackStyle v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TColor ToColor() const { return FToColor; }
  void SetToColor(TColor v);
  TColor AlignColor() const { return FAlignColor; }
  void SetAlignColor(TColor v);
  const QString& FileImage() const { return FFileName; }
  void SetFileImage(const QString& v);
  float AlignX() const;
  void SetAlignX(float v);
  float AlignY() const;
  void SetAlignY(float v);
  bool ShowAlign() const { return FShowAlign; }
  void SetShowAlign(bool v);
  bool Print() const { return FPrint; }
  void SetPrint(bool v);

  // Loads FFileName: a missing file clears the name silently, an unreadable
  // one clears it and raises "INVALID IMAGE : " + name.
  void LoadImage();
  const QImage& Image() const;

  int32_t AlignLeftRaw() const { return FAlignLeft; }
  int32_t AlignTopRaw() const { return FAlignTop; }
  void SetAlignRaw(int32_t left, int32_t top) {
    FAlignLeft = left;
    FAlignTop = top;
  }
  void SetColorsRaw(TColor color, TColor toColor, TColor alignColor) {
    FColor = color;
    FToColor = toColor;
    FAlignColor = alignColor;
  }
  void SetStyleRaw(TMVBackStyle v) { FStyle = v; }
  void SetPrintRaw(bool v) { FPrint = v; }
  void SetShowAlignRaw(bool v) { FShowAlign = v; }
  void SetFileNameRaw(const QString& v) { FFileName = v; }

  // Draws the background into r (pixels in the editor and thumbnails,
  // 1/100 mm on pages); `target` selects the editor-only marks.
  void Draw(TMVSurface& surface, const TRect& r, TMVDrawType target) const;
  // The two guides, in label coordinates (editor only).
  void DrawGuides(TMVSurface& surface) const;

 private:
  bool StyleApplies(TMVBackStyle style) const;
  void Changed(TMVRepaintKind repaintKind);
  void GuideMoved(const QString& prop);

  TMVCustomLab* FOwner;
  std::shared_ptr<QImage> FImage;
  TMVBackStyle FStyle = TMVBackStyle::biNone;
  TColor FColor = clWhite;
  TColor FToColor = clWhite;
  TColor FAlignColor = clRed;
  QString FFileName;
  int32_t FAlignLeft = 0;
  int32_t FAlignTop = 0;
  bool FShowAlign = false;
  bool FPrint = false;
};
