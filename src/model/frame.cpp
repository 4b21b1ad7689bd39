/*
 * Implements the label frame. The setters convert display units to internal lengths and report
 * each change to the owning label, which marks itself modified and repaints the elements. SetRaw
 * and the raw getters move internal values without notifying, as the file reader uses them. Draw
 * paints one or two nested outlines.
 */
#include "model/frame.h"

#include "model/custom_lab.h"
#include "model/enum_names.h"
#include "surface/surface.h"

// Copies every stored setting but not FOwner, so the frame stays with its own label, and nothing
// is notified.
void TMVFrame::Assign(const TMVFrame& s) {
  FStyle = s.FStyle;
  FDist1 = s.FDist1;
  FDist2 = s.FDist2;
  FRadio = s.FRadio;
  FPenWidth = s.FPenWidth;
  FColor = s.FColor;
}

const TMVPropList& TMVFrame::Properties() const {
  using P = TMVProps<TMVFrame>;
  // Built on the first call and shared by all frames, since the entries bind member pointers
  // rather than this frame.
  static const TMVPropList list({
      P::Enum(QStringLiteral("Style"), QStringLiteral("TMVFrameStyle"), kFrameStyleNames, &TMVFrame::Style,
              &TMVFrame::SetStyle),
      P::Float(QStringLiteral("Dist1"), &TMVFrame::Dist1, &TMVFrame::SetDist1),
      P::Float(QStringLiteral("Dist2"), &TMVFrame::Dist2, &TMVFrame::SetDist2),
      P::Float(QStringLiteral("Radio"), &TMVFrame::Radio, &TMVFrame::SetRadio),
      P::Float(QStringLiteral("PenWidth"), &TMVFrame::PenWidth, &TMVFrame::SetPenWidth),
      P::Color(QStringLiteral("Color"), &TMVFrame::Color, &TMVFrame::SetColor),
  });
  return list;
}

void TMVFrame::SetRaw(TMVFrameStyle style, int32_t dist1, int32_t dist2, int32_t radio, int32_t penWidth,
                      TColor color) {
  FStyle = style;
  FDist1 = dist1;
  FDist2 = dist2;
  FRadio = radio;
  FPenWidth = penWidth;
  FColor = color;
}

// prop is the changed property's name and is passed on with the repaint request.
void TMVFrame::Changed(const char* prop) {
  FOwner->SetModified(true);
  FOwner->RequestRepaint(TMVRepaintKind::rkElements, true, QLatin1String(prop));
}

float TMVFrame::Dist1() const { return FOwner->InternalToUnits(FDist1); }
float TMVFrame::Dist2() const { return FOwner->InternalToUnits(FDist2); }
float TMVFrame::Radio() const { return FOwner->InternalToUnits(FRadio); }
float TMVFrame::PenWidth() const { return FOwner->InternalToUnits(FPenWidth); }

void TMVFrame::SetStyle(TMVFrameStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  Changed("Style");
}

void TMVFrame::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed("Color");
}

// Unlike SetStyle and SetColor, the length setters notify even when the value is unchanged.
void TMVFrame::SetDist1(float v) {
  FDist1 = FOwner->UnitsToInternal(v);
  Changed("Dist1");
}

void TMVFrame::SetDist2(float v) {
  FDist2 = FOwner->UnitsToInternal(v);
  Changed("Dist2");
}

void TMVFrame::SetRadio(float v) {
  FRadio = FOwner->UnitsToInternal(v);
  Changed("Radio");
}

void TMVFrame::SetPenWidth(float v) {
  FPenWidth = FOwner->UnitsToInternal(v);
  Changed("PenWidth");
}

// The first line is inset by FDist1, with right and bottom one unit outward, and each further line
// sits FDist2 further in. Round labels draw ellipses and ignore FRadio. For example, 0,0,1000,500
// with Dist1 50 gives 50,50,951,451, and Dist2 100 puts the second line at 150,150,851,351.
void TMVFrame::Draw(TMVSurface& surface, const TRect& label, bool round) const {
  if (FStyle == TMVFrameStyle::fsNone) return;
  surface.SetPen({FColor, FPenWidth, TPenStyle::psInsideFrame});
  surface.SetBrush({clWhite, TBrushStyle::bsClear});
  TRect r{label.Left + FDist1, label.Top + FDist1, label.Right - FDist1 + 1, label.Bottom - FDist1 + 1};
  const int lines = FStyle == TMVFrameStyle::fsTwoLine ? 2 : 1;
  for (int i = 0; i < lines; ++i) {
    if (round)
      surface.Ellipse(r);
    else
      surface.RoundRect(r, FRadio, FRadio);
    r = r.Inflate(-FDist2, -FDist2);
  }
}
