// Drawing an image element: the picture of the current record, auto size,
// frame, aspect, the working bitmap, and the mark of a picture that cannot
// be shown.

#include <algorithm>

#include "common/arith.h"
#include "elements/image/image.h"
#include "elements/image/picture_format.h"
#include "elements/image/working_bitmap.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/outline.h"
#include "surface/surface.h"

namespace {
constexpr TColor kMarkColor = 0x808080;
constexpr int32_t kMarkPenWidth = 5;
constexpr int32_t kNoteHeight = 350;
constexpr int32_t kNoteInset = 10;
// Vector pictures are turned or greyed at this many pixels on their longer side.
constexpr int kVectorWorkingSide = 2048;
// Label units of one pixel when no editor gives its conversion (96 dpi).
constexpr int32_t kUnitsPerInch = 2540;
constexpr int32_t kScreenDpi = 96;
}  // namespace

// Loads the current record's field into FPic and returns the note to show when no picture can be
// drawn; an empty result means there is either a picture or nothing to do. FValid starts true and
// is cleared for editor and open-dialog draws and for contents that fail to load.
QString TMVImage::PictureFromData(TMVDrawType drawType, TMVFillType fill) {
  FValid = true;
  if (!FDatabase) return {};
  const QString note = FOwner->FieldCaption(FFieldName, FIsCounter);
  if (drawType == TMVDrawType::tdLab || drawType == TMVDrawType::tdOpenDialog) {
    FValid = false;
    return note;
  }
  if (!FillsFields(fill)) return {};
  const QVariant value = FOwner->FieldValue(FFieldName);
  const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
  // These are the same bytes as the last successful load and a picture is still held, so nothing
  // is reloaded and the working bitmap is kept.
  if (!FDataBytes.isEmpty() && bytes == FDataBytes && !FPic.IsEmpty()) return {};
  FDataBytes.clear();
  const char* reader = ReaderFor(DetectPictureFormat(bytes));
  // New contents make any cached working bitmap stale, so DrawPicture rebuilds it.
  FBitComo = QImage();
  FImgChange = true;
  // A null reader covers TIFF, metafiles and unknown contents, which never reach LoadFromData.
  if (!reader || !FPic.LoadFromData(bytes, reader)) {
    FPic.Clear();
    FValid = false;
    return note;
  }
  FDataBytes = bytes;
  return {};
}

// Shrinks one side of box so it has the turned picture's proportions, centred in box. Example: a
// 200x100 picture in a 400x100 box gives 40000 > 20000, so d = (400 - 200) / 2 = 100 and the box
// becomes 200 wide. The 64-bit products avoid overflow, and the max(1, …) guards keep MulDiv from
// dividing by zero.
TRect TMVImage::FitAspect(const TRect& box) const {
  const QSize size = TurnedSize();
  const int32_t w = std::max(1, size.width());
  const int32_t h = std::max(1, size.height());
  const int32_t bw = box.Width();
  const int32_t bh = std::max(1, box.Height());
  TRect b = box;
  if (static_cast<int64_t>(bw) * h > static_cast<int64_t>(w) * bh) {
    const int32_t d = (bw - MulDiv(w, bh, h)) / 2;
    b.Left += d;
    b.Right -= d;
  } else {
    const int32_t d = (bh - MulDiv(h, bw, w)) / 2;
    b.Top += d;
    b.Bottom -= d;
  }
  return b;
}

void TMVImage::DrawPicture(TMVSurface& surface, const TRect& box) {
  if (FPic.IsEmpty()) return;
  const TRect b = FAspect ? FitAspect(box) : box;
  // Only these three angles turn the picture; any other value draws it unturned.
  const bool turned = FAngle == 90 || FAngle == 180 || FAngle == 270;
  if (!turned && !FGrayScale) {
    // The working bitmap is not needed: let its memory go.
    if (!FBitComo.isNull()) {
      FBitComo = QImage();
      FImgChange = true;
    }
    FPic.Draw(surface, b, FTransparent, FBackColor);
    return;
  }
  // A rebuild happens only after a new picture was loaded or when no bitmap is cached.
  if (FImgChange || FBitComo.isNull()) {
    FBitComo = QImage();  // the old copy goes before the new one is made
    FBitComo = BuildWorkingBitmap(FPic.Rasterize(kVectorWorkingSide), FAngle, FGrayScale, FBackColor, FTransparent);
    FImgChange = false;
  }
  surface.StretchDraw(b, FBitComo);
}

void TMVImage::DrawEmptyMark(TMVSurface& surface, const TRect& box, const QString& note) const {
  surface.SetPen({kMarkColor, kMarkPenWidth, TPenStyle::psInsideFrame});
  surface.SetBrush({clWhite, TBrushStyle::bsClear});
  surface.Rectangle(box);
  TMVFont font;
  font.Name = QStringLiteral("Arial");
  font.Height = kNoteHeight;
  font.Color = clRed;
  surface.SetFont(font);
  surface.SetTextCharacterExtra(0);
  const TRect inner = box.Inflate(-kNoteInset, -kNoteInset);
  const int32_t centre = inner.Left + inner.Width() / 2;
  // The note is centred across the inset box and starts at its top edge.
  surface.TextOut(centre - surface.TextExtent(note).cx / 2, inner.Top, note);
}

void TMVImage::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType)) return;
  const QString note = PictureFromData(drawType, fill);
  const TMVEditorLink* editor = FOwner->Editor();
  const int32_t pen = std::max(0, FPenWidth);  // a damaged file may hold a negative width
  if (FAutoSize && !FPic.IsEmpty()) {
    const QSize size = TurnedSize();
    // Converts a pixel count to label units along one axis. Without an editor, 96 dpi applies, so
    // 96 px gives 2540 units. With an editor, the difference from pixel 0 cancels the canvas
    // offset.
    const auto toLabel = [&](int px, bool horizontal) {
      if (!editor) return MulDiv(px, kUnitsPerInch, kScreenDpi);
      return horizontal ? editor->PixelToLabelX(px) - editor->PixelToLabelX(0)
                        : editor->PixelToLabelY(px) - editor->PixelToLabelY(0);
    };
    // A border adds one pen width on each side, matching the Inflate(-pen) applied after the
    // outline is drawn.
    const int32_t frame = FShowBorder ? 2 * pen : 0;
    FP2 = {FP1.x + toLabel(size.width(), true) + frame, FP1.y + toLabel(size.height(), false) + frame};
  }
  TRect box = RectFromPoints(FP1, FP2).Offset(po.x, po.y);
  if (FShowBorder) {
    DrawOutline(surface, box,
                {.Color = FColor, .Width = pen, .HairlineAtZero = true, .Brush = {FBackColor, TBrushStyle::bsClear}});
    box = box.Inflate(-pen, -pen);
  }
  if (FValid) DrawPicture(surface, box);
  // In the editor, the mark always shows for an invalid picture; elsewhere it shows only when the
  // owner asks for marks.
  if (!FValid && (drawType == TMVDrawType::tdLab || FOwner->MarkEmptyImage)) DrawEmptyMark(surface, box, note);
  // The lock mark and editor finishing apply only to editor draws.
  if (drawType != TMVDrawType::tdLab) return;
  if (FLocked) DrawLockMark(surface, FP1);
  FinishEditorDraw(surface, RectFromPoints(FP1, FP2), FDatabase);
}
