/*
 * Holds a label's background and draws it. The background has a style, two colours, an optional
 * image file, and two guide lines with their colour. The colour, style, print and file setters
 * return early on an unchanged value. Otherwise they store the value, ask the owning label to
 * repaint the matching layer, and mark the label modified. Properties lists the getter and setter
 * pairs under their stored names. Draw fills the label rectangle by style and, on round labels,
 * outlines the label on screen and blanks the centre hole. DrawGuides draws the two guide lines
 * across the label.
 */
#include "model/back_surf.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/enum_names.h"
#include "model/mv_error.h"
#include "surface/surface.h"

namespace {
// Points on the ends of the horizontal and vertical diameters of r.
TPoint Left(const TRect& r) { return {r.Left, r.Top + r.Height() / 2}; }
TPoint Right(const TRect& r) { return {r.Right, r.Top + r.Height() / 2}; }
TPoint Top(const TRect& r) { return {r.Left + r.Width() / 2, r.Top}; }
TPoint Bottom(const TRect& r) { return {r.Left + r.Width() / 2, r.Bottom}; }
}  // namespace

// FImage is never null, so Image() can always dereference it.
TMVBackSurf::TMVBackSurf(TMVCustomLab* owner) : FOwner(owner), FImage(std::make_shared<QImage>()) {}

void TMVBackSurf::Assign(const TMVBackSurf& s) {
  // The pointer is shared, not the picture copied. Both surfaces then show the same QImage until
  // LoadImage gives either one a new one.
  FImage = s.FImage;
  FStyle = s.FStyle;
  FColor = s.FColor;
  FToColor = s.FToColor;
  FAlignColor = s.FAlignColor;
  FFileName = s.FFileName;
  FAlignLeft = s.FAlignLeft;
  FAlignTop = s.FAlignTop;
  FShowAlign = s.FShowAlign;
  FPrint = s.FPrint;
}

const TMVPropList& TMVBackSurf::Properties() const {
  using P = TMVProps<TMVBackSurf>;
  // Built once and shared by every instance.
  static const TMVPropList list({
      P::Enum(QStringLiteral("Style"), QStringLiteral("TMVBackStyle"), kBackStyleNames, &TMVBackSurf::Style,
              &TMVBackSurf::SetStyle),
      P::Color(QStringLiteral("Color"), &TMVBackSurf::Color, &TMVBackSurf::SetColor),
      P::Color(QStringLiteral("ToColor"), &TMVBackSurf::ToColor, &TMVBackSurf::SetToColor),
      P::Color(QStringLiteral("AlignColor"), &TMVBackSurf::AlignColor, &TMVBackSurf::SetAlignColor),
      P::WString(QStringLiteral("FileImage"), &TMVBackSurf::FileImage, &TMVBackSurf::SetFileImage),
      P::Float(QStringLiteral("AlignX"), &TMVBackSurf::AlignX, &TMVBackSurf::SetAlignX),
      P::Float(QStringLiteral("AlignY"), &TMVBackSurf::AlignY, &TMVBackSurf::SetAlignY),
      P::Bool(QStringLiteral("ShowAlign"), &TMVBackSurf::ShowAlign, &TMVBackSurf::SetShowAlign),
      P::Bool(QStringLiteral("Print"), &TMVBackSurf::Print, &TMVBackSurf::SetPrint),
  });
  return list;
}

const QImage& TMVBackSurf::Image() const { return *FImage; }

void TMVBackSurf::Changed(TMVRepaintKind repaintKind) {
  // Passes an empty property name.
  FOwner->RequestRepaint(repaintKind, true, QString());
  FOwner->SetModified(true);
}

void TMVBackSurf::LoadImage() {
  // The picture belongs to its name: whatever becomes of the name, the
  // previous picture is not drawn or printed again.
  FImage = std::make_shared<QImage>();
  const QFileInfo info(FFileName);
  // A missing file, or a name with a NUL in it, clears the name without an error.
  if (FFileName.isEmpty() || FFileName.contains(QChar::Null) || !info.exists()) {
    FFileName.clear();
    return;
  }
  // Only regular files: reading a pipe or a device could block for ever.
  QImage image;
  // A path that exists but is not a regular file, such as a directory, is not read. It leaves
  // image null, so it throws below like an unreadable picture.
  if (info.isFile()) image = QImageReader(FFileName).read();
  if (image.isNull()) {
    const QString name = FFileName;
    // The name is cleared before the throw, so StyleApplies then refuses biImage.
    FFileName.clear();
    throw EMvError(MvErrors::InvalidImage + name);
  }
  FImage = std::make_shared<QImage>(std::move(image));
}

void TMVBackSurf::SetFileImage(const QString& v) {
  if (v == FFileName) return;
  FFileName = v;
  // Marked modified before LoadImage, so the label counts as changed even when LoadImage throws
  // and the repaint below is skipped.
  FOwner->SetModified(true);
  LoadImage();
  FOwner->RequestRepaint(TMVRepaintKind::rkAll, true, QStringLiteral("FileImage"));
}

void TMVBackSurf::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed(TMVRepaintKind::rkBackground);
}

void TMVBackSurf::SetToColor(TColor v) {
  if (v == FToColor) return;
  FToColor = v;
  Changed(TMVRepaintKind::rkBackground);
}

void TMVBackSurf::SetAlignColor(TColor v) {
  if (v == FAlignColor) return;
  FAlignColor = v;
  // The guides are repainted only while they are shown.
  if (FShowAlign) FOwner->RequestRepaint(TMVRepaintKind::rkElements, true, QStringLiteral("AlignColor"));
  FOwner->SetModified(true);
}

void TMVBackSurf::SetPrint(bool v) {
  if (v == FPrint) return;
  FPrint = v;
  FOwner->SetModified(true);
}

void TMVBackSurf::SetShowAlign(bool v) {
  if (v == FShowAlign) return;
  FShowAlign = v;
  TMVEditorLink* editor = FOwner->Editor();
  // The guide markers belong to the editor; without one, only the flag is stored.
  if (!editor) return;
  editor->ShowGuideMarkers(v);
  FOwner->RequestRepaint(TMVRepaintKind::rkElements, true, QStringLiteral("ShowAlign"));
  FOwner->SetModified(true);
}

bool TMVBackSurf::StyleApplies(TMVBackStyle style) const {
  // biNone always applies, and biImage only with a file name. The linear gradients apply only to
  // non-circle labels, and every other style only to circle labels.
  const bool round = FOwner->Measure().LabelType() == TMVLabelType::ltCircle;
  switch (style) {
    case TMVBackStyle::biNone:
      return true;
    case TMVBackStyle::biImage:
      return !FFileName.isEmpty();
    case TMVBackStyle::biGradHor:
    case TMVBackStyle::biGradVer:
      return !round;
    default:
      return round;
  }
}

void TMVBackSurf::SetStyle(TMVBackStyle v) {
  if (v == FStyle) return;
  // A style that does not fit the label falls back to biNone. For example, biHalf1 on a
  // rectangular label stores biNone.
  FStyle = StyleApplies(v) ? v : TMVBackStyle::biNone;
  Changed(TMVRepaintKind::rkBackground);
}

float TMVBackSurf::AlignX() const { return FOwner->InternalToUnits(FAlignLeft); }
float TMVBackSurf::AlignY() const { return FOwner->InternalToUnits(FAlignTop); }

void TMVBackSurf::SetAlignX(float v) {
  // Stored in internal units and clamped to the label. A value past the right edge lands on
  // WidthRaw.
  FAlignLeft = std::clamp(FOwner->UnitsToInternal(v), 0, FOwner->Measure().WidthRaw());
  GuideMoved(QStringLiteral("AlignX"));
}

void TMVBackSurf::SetAlignY(float v) {
  FAlignTop = std::clamp(FOwner->UnitsToInternal(v), 0, FOwner->Measure().HeightRaw());
  GuideMoved(QStringLiteral("AlignY"));
}

void TMVBackSurf::GuideMoved(const QString& prop) {
  TMVEditorLink* editor = FOwner->Editor();
  if (!editor) return;
  // While a guide is being dragged, only the selection layer is repainted; otherwise the elements
  // are repainted and the markers moved.
  if (editor->GuideDragging()) {
    FOwner->RequestRepaint(TMVRepaintKind::rkSelection, true, prop);
  } else {
    FOwner->RequestRepaint(TMVRepaintKind::rkElements, true, prop);
    editor->MoveGuideMarkers(FAlignLeft, FAlignTop);
  }
  editor->UpdateEditor(false);
}

void TMVBackSurf::Draw(TMVSurface& s, const TRect& r, TMVDrawType target) const {
  const bool onScreen = target == TMVDrawType::tdLab || target == TMVDrawType::tdOpenDialog;
  const TMVMeasure& measure = FOwner->Measure();
  const bool round = measure.LabelType() == TMVLabelType::ltCircle;
  const TColor c0 = ColorToRGB(FColor);
  const TColor c1 = ColorToRGB(FToColor);
  // On screen, the corners outside a round label get the editor's background, or button face when
  // drawing for the open dialog. Prints leave them untouched.
  auto fillCanvas = [&] {
    if (!onScreen) return;
    const TMVEditorLink* editor = FOwner->Editor();
    const TColor canvas = target == TMVDrawType::tdLab && editor ? editor->BackgroundColor() : clBtnFace;
    s.SetBrush({ColorToRGB(canvas), TBrushStyle::bsSolid});
    s.FillRect(r);
  };
  auto pie = [&](TColor color, TPoint from, TPoint to) {
    s.SetBrush({color, TBrushStyle::bsSolid});
    s.Pie(r, from, to);
  };
  // Ring of the hole that the radial gradient need not fill.
  const int32_t hole = measure.WidthRaw() > 0 ? MulDiv(measure.InnerCircleRaw(), r.Width(), measure.WidthRaw()) : 0;

  switch (FStyle) {
    case TMVBackStyle::biNone:
      s.SetBrush({c0, TBrushStyle::bsSolid});
      s.FillRect(r);
      break;
    case TMVBackStyle::biImage:
      s.SetBrush({c0, TBrushStyle::bsSolid});
      s.FillRect(r);
      s.StretchDraw(r, *FImage);
      break;
    case TMVBackStyle::biGradHor:
    case TMVBackStyle::biGradVer:
      // biGradHor maps to gkDown and biGradVer to gkAcross.
      s.FillGradient(r, FStyle == TMVBackStyle::biGradHor ? TGradientKind::gkDown : TGradientKind::gkAcross, c0, c1, 0);
      break;
    case TMVBackStyle::biGraCircle:
      fillCanvas();
      // The editor leaves the hole's ring to the hole; prints shade to the centre.
      s.FillGradient(r, TGradientKind::gkInward, c0, c1, target == TMVDrawType::tdLab ? hole : 0);
      break;
    case TMVBackStyle::biHalf1:
      fillCanvas();
      s.SetPen({clBlack, 0, TPenStyle::psClear});
      // The two pies split the ellipse along its horizontal diameter, with c1 on one half and c0
      // on the other; biHalf2 below splits it along the vertical diameter.
      pie(c1, Left(r), Right(r));
      pie(c0, Right(r), Left(r));
      break;
    case TMVBackStyle::biHalf2:
      fillCanvas();
      s.SetPen({clBlack, 0, TPenStyle::psClear});
      pie(c1, Bottom(r), Top(r));
      pie(c0, Top(r), Bottom(r));
      break;
    case TMVBackStyle::biQuarter:
      fillCanvas();
      s.SetPen({clBlack, 0, TPenStyle::psClear});
      // Four quarter pies alternate c1 and c0 around the centre.
      pie(c1, Right(r), Top(r));
      pie(c0, Top(r), Left(r));
      pie(c1, Left(r), Bottom(r));
      pie(c0, Bottom(r), Right(r));
      break;
  }

  // The outline and hole below are drawn only for round labels.
  if (!round) return;
  // The dotted lines use a colour that contrasts with c0, so they show on the fill.
  const TColor contrast = ContrastColor(c0);
  if (target == TMVDrawType::tdLab) {
    s.SetPen({contrast, 0, TPenStyle::psDot});
    s.SetBrush({clWhite, TBrushStyle::bsClear});
    s.Ellipse(r);
  }
  if (measure.InnerCircleRaw() > 0) {
    // Insets r to a circle 2 × hole wide. With r 500 wide and hole 100, the inset is 150 and the
    // circle is 200 wide.
    const int32_t inset = (r.Width() - 2 * hole) / 2;
    // On screen the hole gets a dotted edge; prints use a clear pen, so only the white fill shows.
    s.SetPen(target == TMVDrawType::tdLab ? TMVPen{contrast, 0, TPenStyle::psDot}
                                          : TMVPen{clBlack, 0, TPenStyle::psClear});
    s.SetBrush({clWhite, TBrushStyle::bsSolid});
    s.Ellipse(r.Inflate(-inset, -inset));
  }
}

void TMVBackSurf::DrawGuides(TMVSurface& s) const {
  const TMVMeasure& m = FOwner->Measure();
  s.SetPen({FAlignColor, 0, TPenStyle::psDot});
  // The guide lines run the full height and width of the label, in raw units.
  s.MoveTo(FAlignLeft, 0);
  s.LineTo(FAlignLeft, m.HeightRaw());
  s.MoveTo(0, FAlignTop);
  s.LineTo(m.WidthRaw(), FAlignTop);
}
