#include "editor/stand_in_elements.h"

#include "model/element_factory.h"
#include "surface/surface.h"

void TStandInBox::Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType) {
  if (!ShouldDraw(type)) return;
  // RectFromPoints builds the rectangle from the two raw points, which may have been given in
  // either order.
  const TRect r = RectFromPoints(FP1, FP2);
  s.SetPen({FColor, FPenWidth, TPenStyle::psInsideFrame});
  s.SetBrush({FBackColor, FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
  s.Rectangle(r.Offset(po.x, po.y));
  // A box is always reported without data, so it never gets a data marker.
  if (type == TMVDrawType::tdLab) FinishEditorDraw(s, r, false);
}

// The cell is a fixed 2000 x 500 label units placed around FP1 by the angle; for example, FP1
// (3000, 1500) at 90 gives {3000, -500, 3500, 1500}, with the long side running upward. Any angle
// other than 90, 180 or 270 gets the unturned cell.
TRect TStandInText::Box() const {
  constexpr int32_t w = 2000;
  constexpr int32_t h = 500;
  switch (FAngle) {
    case 90:
      return {FP1.x, FP1.y - w, FP1.x + h, FP1.y};
    case 180:
      return {FP1.x - w, FP1.y - h, FP1.x, FP1.y};
    case 270:
      return {FP1.x - h, FP1.y, FP1.x, FP1.y + w};
    default:
      return {FP1.x, FP1.y, FP1.x + w, FP1.y + h};
  }
}

void TStandInText::Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType) {
  if (!ShouldDraw(type)) return;
  TMVFont font;
  font.Name = QStringLiteral("Liberation Sans");
  font.Height = 500;
  font.Color = FColor;
  // Escapement is in tenths of a degree, so an angle of 90 becomes 900.
  font.Escapement = FAngle * 10;
  s.SetFont(font);
  s.SetBrush({clWhite, TBrushStyle::bsClear});
  const TRect box = Box();
  // The origin is the corner where the turned text starts, which is a different corner of Box for
  // each of the four angles; it must match Box or the marks would not cover the text.
  const TPoint origin = FAngle == 90    ? TPoint{box.Left, box.Bottom}
                        : FAngle == 180 ? TPoint{box.Right, box.Bottom}
                        : FAngle == 270 ? TPoint{box.Right, box.Top}
                                        : box.TopLeft();
  s.TextOut(origin.x + po.x, origin.y + po.y, ID());
  if (type == TMVDrawType::tdLab) FinishEditorDraw(s, box, Data());
}

void TStandInBars::Draw(TMVSurface& s, TPoint po, TMVDrawType type, TMVFillType) {
  if (!ShouldDraw(type)) return;
  s.SetBrush({FColor, TBrushStyle::bsSolid});
  // Twenty bars start 150 units apart, and their widths cycle through 30, 60 and 90; the last bar
  // starts at 2850 and is 60 wide, ending at 2910, inside the 3000-unit box given to the editor.
  for (int32_t i = 0; i < 20; ++i) {
    const int32_t x = FP1.x + i * 150;
    s.FillRect(TRect{x, FP1.y, x + (i % 3 + 1) * 30, FP1.y + 1000}.Offset(po.x, po.y));
  }
  if (type == TMVDrawType::tdLab) FinishEditorDraw(s, {FP1.x, FP1.y, FP1.x + 3000, FP1.y + 1000}, Data());
}

void RegisterStandInKinds() {
  RegisterElementKind(TMVEle::deRect, &MakeElementOf<TStandInBox>);
  RegisterElementKind(TMVEle::deText, &MakeElementOf<TStandInText>);
  RegisterElementKind(TMVEle::deBar, &MakeElementOf<TStandInBars>);
}

// The rectangle's corners are stored through the raw setters. Transparency is switched off so the
// fill colour is actually painted.
TStandInBox* AddBox(TMVCustomLab& lab, TRect r, TColor fill) {
  auto* box = lab.Create<TStandInBox>();
  box->SetP1Raw(r.TopLeft());
  box->SetP2Raw(r.BottomRight());
  box->SetBackColor(fill);
  box->SetTransparent(false);
  return box;
}

// Angle and the data flag are set raw as well; the data flag decides whether the editor shows a
// data marker for the text.
TStandInText* AddText(TMVCustomLab& lab, TPoint p, int32_t angle, bool data) {
  auto* text = lab.Create<TStandInText>();
  text->SetP1Raw(p);
  text->SetAngleRaw(angle);
  text->SetDataRaw(data);
  return text;
}

TStandInBars* AddBars(TMVCustomLab& lab, TPoint p) {
  auto* bars = lab.Create<TStandInBars>();
  bars->SetP1Raw(p);
  return bars;
}
