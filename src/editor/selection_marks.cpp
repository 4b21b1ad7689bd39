// The marks an element asks the editor to draw for it: its data marker, the
// outline of a selected element in one of four styles, its handles and the
// crossed frame of an element that cannot draw itself.

#include <algorithm>
#include <array>

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "editor/marker_images.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "surface/surface.h"

namespace {
// Corner of the pixel box that carries the data marker, by angle; any other
// angle puts it at the canvas origin.
TPoint DataMarkerPos(const TRect& b, int32_t angle) {
  const int32_t far = kMarkerSize + 1;
  switch (angle) {
    case 0:
      return {b.Left + 1, b.Top + 1};
    case 90:
      return {b.Left + 1, b.Bottom - far};
    case 180:
      return {b.Right - far, b.Bottom - far};
    case 270:
      return {b.Right - far, b.Top + 1};
    default:
      return {0, 0};
  }
}

// A 7 x 7 handle around pixel c.
TRect Handle(TPoint c) { return {c.x - 3, c.y - 3, c.x + 4, c.y + 4}; }
}  // namespace

void TMVCustomEditor::DrawSelectionMarks(TMVElement&, TMVSurface& s, const TMVSelectionMarks& marks) {
  if (marks.Data && FShowMarks && FLab)
    (marks.Selected ? FSymbolSelArray : FSymbolArray).push_back({3, DataMarkerPos(marks.Border, marks.Angle)});

  s.Save();
  const TRect& f = marks.Frame;
  if (marks.Selected && FLab) {
    const bool several = GetSelectedCount() > 1;
    const bool dotted = FSelectStyle == TMVSelectStyle::ssDotRect || FSelectStyle == TMVSelectStyle::ssDotLines;
    s.SetBrush({clWhite, TBrushStyle::bsClear});
    s.SetPen({several ? FSelMultiColor : FSelColor, 0, dotted ? TPenStyle::psDot : TPenStyle::psSolid});
    if (FSelectStyle == TMVSelectStyle::ssRect || FSelectStyle == TMVSelectStyle::ssDotRect) {
      const std::array<TPoint, 5> outline{
          {{f.Left, f.Top}, {f.Right, f.Top}, {f.Right, f.Bottom}, {f.Left, f.Bottom}, {f.Left, f.Top}}};
      s.Polyline(outline);
    } else {
      // The sides run past the corners, like construction lines.
      const int32_t d = std::min(f.Width(), f.Height()) / 5;
      s.MoveTo(f.Left - d, f.Top);
      s.LineTo(f.Right + d, f.Top);
      s.MoveTo(f.Left - d, f.Bottom);
      s.LineTo(f.Right + d, f.Bottom);
      s.MoveTo(f.Left, f.Top - d);
      s.LineTo(f.Left, f.Bottom + d);
      s.MoveTo(f.Right, f.Top - d);
      s.LineTo(f.Right, f.Bottom + d);
    }
    if (marks.Handles) {
      const TRect& b = marks.Border;
      const int32_t midX = b.Left + b.Width() / 2;
      const int32_t midY = b.Top + b.Height() / 2;
      const std::array<TRect, 4> sides{Handle({b.Left, midY}), Handle({b.Right, midY}), Handle({midX, b.Top}),
                                       Handle({midX, b.Bottom})};
      // Only a single selection can be resized by its handles.
      if (!several) FBackLab->R = sides;
      const uint16_t kind = several ? skGroupHandles : skHandles;
      FLab->AddSelect(kind, sides[0].TopLeft(), sides[1].TopLeft());
      FLab->AddSelect(kind, sides[2].TopLeft(), sides[3].TopLeft());
    }
  }
  if (marks.Cross) {
    s.SetPen({clRed, 0, TPenStyle::psSolid});
    s.MoveTo(f.Left, f.Top);
    s.LineTo(f.Right, f.Bottom);
    s.MoveTo(f.Right, f.Top);
    s.LineTo(f.Left, f.Bottom);
  }
  s.Restore();
}
