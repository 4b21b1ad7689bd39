// Placement of elements by EleAlign inside the label or a layout cell.

#include <array>

#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/element.h"

namespace {
using A = TTextAlign;

// Text anchor that makes a text grow away from the chosen corner: rows are
// eaLeftTop .. eaRigthBottom, columns the angles 0, 90, 180, 270.
constexpr std::array<std::array<TTextAlign, 4>, 9> kMatchedAlign = {{
    {{A::taLeTo, A::taRiTo, A::taRiBo, A::taLeBo}},  // eaLeftTop
    {{A::taLeCe, A::taCeTo, A::taRiCe, A::taCeBo}},  // eaLeftCenter
    {{A::taLeBo, A::taLeTo, A::taRiTo, A::taRiBo}},  // eaLeftBottom
    {{A::taCeTo, A::taRiCe, A::taCeBo, A::taLeCe}},  // eaCenterTop
    {{A::taCeCe, A::taCeCe, A::taCeCe, A::taCeCe}},  // eaCenterCenter
    {{A::taCeBo, A::taLeCe, A::taCeTo, A::taRiCe}},  // eaCenterBottom
    {{A::taRiTo, A::taRiBo, A::taLeBo, A::taLeTo}},  // eaRigthTop
    {{A::taRiCe, A::taCeBo, A::taLeCe, A::taCeTo}},  // eaRigthCenter
    {{A::taRiBo, A::taLeBo, A::taLeTo, A::taRiTo}},  // eaRigthBottom
}};

// Truncating halves: a width of 101 in a 300-wide cell gives centreX = 0 + 150 - 50 = 100.
int32_t Half(int32_t v) { return v / 2; }
}  // namespace

// Places the element in the label, or in cell RowLayout, ColLayout when IDLayout names an existing
// layout; an unknown IDLayout is cleared and the label is used. The w by h extent is kept and only
// the corner p is chosen, each edge inset by FMargin. eaNone keeps both points, and
// eaLeft..eaCenter return unchanged. With realign, MatchTextAlign runs first; it calls back here
// with false, so the two cannot loop.
void TMVElement::ApplyEleAlign(bool realign) {
  const TSize label = LabelSize();
  TRect r{0, 0, label.cx, label.cy};
  TMVCustomLayout* layout = nullptr;
  if (IDLayout > 0) {
    layout = FOwner->FindLayout(IDLayout);
    if (layout)
      r = layout->CellRect(RowLayout, ColLayout);
    else
      ClearLayout();
  }

  int32_t w = FP2.x - FP1.x;
  int32_t h = FP2.y - FP1.y;
  // In a layout, a corner-placed element at 90 or 270 swaps width and height. At any angle other
  // than 0, 90, 180 or 270 its size counts as zero.
  if (layout && IsCornerPlaced()) {
    if (FAngle == 90 || FAngle == 270) {
      w = FP2.y - FP1.y;
      h = FP2.x - FP1.x;
    } else if (FAngle != 0 && FAngle != 180) {
      w = h = 0;
    }
  }

  const int32_t m = FMargin;
  const int32_t centreX = r.Left + Half(r.Width()) - Half(w);
  const int32_t centreY = r.Top + Half(r.Height()) - Half(h);
  TPoint p;
  switch (FPLEleAlign) {
    case TMVEleAlign::eaLeftTop:
      p = {r.Left + m, r.Top + m};
      break;
    case TMVEleAlign::eaLeftCenter:
      p = {r.Left + m, centreY};
      break;
    case TMVEleAlign::eaLeftBottom:
      p = {r.Left + m, r.Bottom - m - h};
      break;
    case TMVEleAlign::eaCenterTop:
      p = {centreX, r.Top + m};
      break;
    case TMVEleAlign::eaCenterCenter:
      p = {centreX, centreY};
      break;
    case TMVEleAlign::eaCenterBottom:
      p = {centreX, r.Bottom - m - h};
      break;
    case TMVEleAlign::eaRigthTop:
      p = {r.Right - m - w, r.Top + m};
      break;
    case TMVEleAlign::eaRigthCenter:
      p = {r.Right - m - w, centreY};
      break;
    case TMVEleAlign::eaRigthBottom:
      p = {r.Right - m - w, r.Bottom - m - h};
      break;
    case TMVEleAlign::eaNone:
      p = FP1;
      break;
    default:
      return;  // eaLeft .. eaCenter place nothing
  }
  const TPoint q = FPLEleAlign == TMVEleAlign::eaNone ? FP2 : p + TPoint{w, h};
  if (realign) MatchTextAlign();
  SetFromRect(p, q, false);
}

// Acts only for layout members. FAlign is taken from kMatchedAlign by EleAlign row (offset from
// eaLeftTop) and angle column; for example, eaLeftBottom at 90 gives taLeTo. EleAligns before
// eaLeftTop, eaNone, other angles and elements where FollowsTextAlign is false keep FAlign.
// Corner-placed elements are then placed again.
void TMVElement::MatchTextAlign() {
  if (IDLayout <= 0) return;
  const auto align = static_cast<int>(FPLEleAlign) - static_cast<int>(TMVEleAlign::eaLeftTop);
  int column = -1;
  switch (FAngle) {
    case 0:
      column = 0;
      break;
    case 90:
      column = 1;
      break;
    case 180:
      column = 2;
      break;
    case 270:
      column = 3;
      break;
    default:
      break;
  }
  if (FollowsTextAlign() && align >= 0 && align < static_cast<int>(kMatchedAlign.size()) && column >= 0)
    FAlign = kMatchedAlign[static_cast<size_t>(align)][static_cast<size_t>(column)];
  if (IsCornerPlaced()) ApplyEleAlign(false);
  AfterTextAlignMatched();
}
