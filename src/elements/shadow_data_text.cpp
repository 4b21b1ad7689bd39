/*
 * Measures a single-line text, grows the box by the shadow gap and the framed border, and places
 * it around the anchor FP1 by TextAlign. DrawDataText then turns the box about the anchor and
 * draws the border, an optional shadow under a shared background, and the text. In the editor it
 * adds the selection frame and anchor cross. FTL, FSize and FP2 are rewritten on every drawing and
 * left turned, and concrete kinds supply only the string through DrawString.
 */
#include "elements/shadow_data_text.h"

#include <algorithm>
#include <array>

#include "model/custom_lab.h"
#include "model/enum_names.h"
#include "model/label_stream.h"
#include "model/rotation.h"
#include "surface/surface.h"

namespace {
// Narrows 64-bit sums to int32 within ±kMaxLength, so adding gaps, padding and pen cannot overflow
// a stored length.
int32_t ClampLength(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kMaxLength, kMaxLength)); }

// The text's cells, no larger than any stored length so that the box
// corners stay in range.
TSize TextCells(const TMVSurface& surface, const QString& text) {
  const TSize extent = surface.TextExtent(text);
  return {ClampLength(extent.cx), ClampLength(extent.cy)};
}
}  // namespace

const TMVPropList& TMVShadowDataText::ClassProperties() {
  using P = TMVProps<TMVShadowDataText>;
  static const TMVPropList list(
      TMVDataText::ClassProperties(),
      {
          P::WString(QStringLiteral("Text"), &TMVDataText::Text, &TMVDataText::SetText),
          P::String(QStringLiteral("DisplayFormat"), &TMVShadowDataText::DisplayFormat,
                    &TMVShadowDataText::SetDisplayFormat),
          P::Enum(QStringLiteral("TextAlign"), QStringLiteral("TTextAlign"), kTextAlignNames,
                  &TMVShadowDataText::TextAlign, &TMVShadowDataText::SetTextAlign),
          P::Int(QStringLiteral("Angle"), &TMVElement::Angle, &TMVElement::SetAngle),
          P::Float(QStringLiteral("GapX"), &TMVShadowDataText::GapX, &TMVShadowDataText::SetGapX),
          P::Float(QStringLiteral("GapY"), &TMVShadowDataText::GapY, &TMVShadowDataText::SetGapY),
          P::Bool(QStringLiteral("Shadow"), &TMVShadowDataText::Shadow, &TMVShadowDataText::SetShadow),
          P::Color(QStringLiteral("ShadowColor"), &TMVShadowDataText::ShadowColor, &TMVShadowDataText::SetShadowColor),
      });
  return list;
}

TMVPropList TMVShadowDataText::KindProperties(std::vector<TMVPropInfo> own) {
  using P = TMVProps<TMVElement>;
  std::vector<TMVPropInfo> all{IDProperty()};
  for (TMVPropInfo& p : own) all.push_back(std::move(p));
  for (TMVPropInfo& p : std::vector<TMVPropInfo>{
           P::Bool(QStringLiteral("ShowBorder"), &TMVElement::ShowBorder, &TMVElement::SetShowBorder),
           P::Color(QStringLiteral("BorderColor"), &TMVElement::BorderColor, &TMVElement::SetBorderColor),
           P::Float(QStringLiteral("BorderRadio"), &TMVElement::BorderRadio, &TMVElement::SetBorderRadio),
           P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
           P::Float(QStringLiteral("PaddingX"), &TMVElement::PaddingX, &TMVElement::SetPaddingX),
           P::Float(QStringLiteral("PaddingY"), &TMVElement::PaddingY, &TMVElement::SetPaddingY),
       })
    all.push_back(std::move(p));
  return TMVPropList(ClassProperties(), std::move(all));
}

void TMVShadowDataText::SetDisplayFormat(const QString& value) {
  // Goes through Change, as the other setters do, passing false as its fourth argument.
  Change(FDisplayFormat, value, "DisplayFormat", false);
}

void TMVShadowDataText::SetTextAlign(TTextAlign value) {
  // The nine alignments end at taRiCe; anything beyond it is ignored without an undo step.
  if (value > TTextAlign::taRiCe) return;
  Change(FAlign, value, "TextAlign");
}

float TMVShadowDataText::GapX() const { return ToUnits(FShadowGap.x); }
float TMVShadowDataText::GapY() const { return ToUnits(FShadowGap.y); }
// A pointer to member picks the axis, so both gaps share one setter.
void TMVShadowDataText::SetGapX(float value) { SetGap(&TPoint::x, value, "GapX"); }
void TMVShadowDataText::SetGapY(float value) { SetGap(&TPoint::y, value, "GapY"); }

// Kept while the shadow is off, so it takes effect when the shadow comes on.
void TMVShadowDataText::SetGap(int32_t TPoint::*axis, float value, const char* propName) {
  RecordUndo();
  // Stored in internal units; the getters convert back with ToUnits.
  FShadowGap.*axis = ToInternal(value);
  if (!FShadow) return;
  Repaint(propName);
  Modified();
}

void TMVShadowDataText::SetShadow(bool value) { Change(FShadow, value, "Shadow"); }
void TMVShadowDataText::SetShadowColor(TColor value) { Change(FShadowColor, value, "ShadowColor"); }

void TMVShadowDataText::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType)) return;
  // The editor extras are drawn only on the label target.
  DrawDataText(po, surface, drawType == TMVDrawType::tdLab, DrawString(drawType, fill));
}

void TMVShadowDataText::CalcTextFrame(TMVSurface& surface, const QString& text) {
  // The canvas font is set before measuring so the extent matches what TextOut later draws, and
  // DrawDataText relies on it staying set.
  SetCanvasFont(surface);
  const TSize extent = TextCells(surface, text);
  int64_t cx = extent.cx;
  int64_t cy = extent.cy;
  if (FShadow) {
    cx += FShadowGap.x;
    cy += FShadowGap.y;
  }
  // Padding and pen count on both sides: text 100 by 40 with gap 5, 5, padding 10 and pen 2 gives
  // 105 + 20 + 4 = 129 by 45 + 20 + 4 = 69.
  if (FShowBorder) {
    cx += 2 * static_cast<int64_t>(FPadding.x) + 2 * static_cast<int64_t>(FPenWidth);
    cy += 2 * static_cast<int64_t>(FPadding.y) + 2 * static_cast<int64_t>(FPenWidth);
  }
  const TSize size{ClampLength(cx), ClampLength(cy)};
  FSize = size;
  // TTextAlign runs left, centre, right within bottom, top, centre.
  const int align = static_cast<int>(FAlign);
  const std::array<int32_t, 3> xs{FP1.x, FP1.x - size.cx / 2, FP1.x - size.cx};
  const std::array<int32_t, 3> ys{FP1.y - size.cy, FP1.y, FP1.y - size.cy / 2};
  // align % 3 picks the column and align / 3 % 3 the row; align 4 is centre column, top row, so
  // FTL is (FP1.x - cx/2, FP1.y).
  FTL = {xs[static_cast<size_t>(align % 3)], ys[static_cast<size_t>(align / 3 % 3)]};
  // FP2 is unturned here; DrawDataText turns it.
  FP2 = FTL + TPoint{size.cx, size.cy};
}

void TMVShadowDataText::DrawDataText(TPoint offset, TMVSurface& surface, bool inEditor, const QString& text) {
  CalcTextFrame(surface, text);
  const bool turned = FAngle > 0;
  auto turn = [&](TPoint p) { return turned ? RotatePoint(p, FP1, FAngle) : p; };
  const TPoint inset = FShowBorder ? TPoint{FPadding.x + FPenWidth, FPadding.y + FPenWidth} : TPoint{};
  // The text starts inside the padding and pen, and origin is taken from FTL before FTL is turned
  // below.
  const TPoint origin = FTL + inset;
  const TSize cells = TextCells(surface, text);
  FP2 = turn(FP2);
  const TPoint textAt = turn(origin) + offset;
  const TPoint shadowAt = turn(origin + FShadowGap) + offset;
  FTL = turn(FTL);

  if (FShowBorder) DrawBorderBox(surface, RectFromPoints(FTL + offset, FP2 + offset));
  if (FShadow) {
    // The background polygon covers the text cells stretched towards the gap on each axis: a gap
    // of (-4, 6) runs from origin + (-4, 0) to origin + cells + (0, 6). It is turned like the
    // text, outlined by no pen, and the brush is then made clear so neither TextOut paints its own
    // cell.
    if (!FTransparent) {
      // One background under text and shadow: the text's own opaque cells
      // would cover most of the shadow drawn before it.
      const TPoint from{origin.x + std::min(0, FShadowGap.x), origin.y + std::min(0, FShadowGap.y)};
      const TPoint to{origin.x + cells.cx + std::max(0, FShadowGap.x), origin.y + cells.cy + std::max(0, FShadowGap.y)};
      const std::array<TPoint, 4> corners{turn(from) + offset, turn({to.x, from.y}) + offset, turn(to) + offset,
                                          turn({from.x, to.y}) + offset};
      surface.SetPen({FBackColor, 0, TPenStyle::psClear});
      surface.Polygon(corners);
      surface.SetBrush({FBackColor, TBrushStyle::bsClear});
    }
    TMVFont font = surface.Font();
    const TColor textColor = font.Color;
    // Only the colour is swapped for the shadow and then restored, so the main text keeps its own
    // font colour.
    font.Color = FShadowColor;
    surface.SetFont(font);
    surface.TextOut(shadowAt.x, shadowAt.y, text);
    font.Color = textColor;
    surface.SetFont(font);
  }
  // Drawn after the shadow so the text lies on top of it.
  surface.TextOut(textAt.x, textAt.y, text);

  if (!inEditor) return;
  // The frame uses the turned corners, and FDatabase is passed on to the editor frame.
  FinishEditorDraw(surface, {FTL.x, FTL.y, FP2.x, FP2.y}, FDatabase, false);
  DrawAnchorCross(surface, FP1 + offset);
}
