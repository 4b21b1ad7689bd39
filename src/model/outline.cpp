/*
 * Sets pen and brush from the outline, then draws its ellipse or its plain or rounded rectangle.
 */
#include "model/outline.h"

#include "surface/surface.h"

void DrawOutline(TMVSurface& surface, const TRect& box, const TMVOutline& outline) {
  // Width 0 without HairlineAtZero clears the pen, so only the brush fills the figure.
  const bool line = outline.Width != 0 || outline.HairlineAtZero;
  surface.SetPen({outline.Color, outline.Width, line ? TPenStyle::psInsideFrame : TPenStyle::psClear});
  surface.SetBrush(outline.Brush);
  if (outline.Ellipse) {
    surface.Ellipse(box);
    return;
  }
  // A drawn rectangle excludes its right and bottom edges.
  const TRect figure = outline.FarEdges ? TRect{box.Left, box.Top, box.Right + 1, box.Bottom + 1} : box;
  if (outline.Radius != 0)
    surface.RoundRect(figure, outline.Radius, outline.Radius);
  else
    surface.Rectangle(figure);
}
