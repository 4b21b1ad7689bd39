/*
 * Maps the 100 x 100 grid of a predefined symbol onto the label: each grid value is scaled by W /
 * 100, offset from the anchor and turned about it, and every shape method draws through these
 * mapped points on the borrowed surface. Pen and brush calls change surface state that later
 * shapes keep until it is changed again.
 */
#include "elements/symbol/symbol_canvas.h"

#include "common/arith.h"
#include "model/rotation.h"
#include "surface/surface.h"

TSymbolCanvas::TSymbolCanvas(TMVSurface& surface, TPoint anchor, int32_t width, int angle, const TSymbolColors& colors)
    : FSurface(surface),
      FAnchor(anchor),
      FWidth(width),
      FAngle(angle),
      FColors(colors),
      FUnit(static_cast<float>(width) / 100.0f) {
  // Every symbol starts with a one-unit solid pen in FColor; no brush is set here.
  FSurface.SetPen({FColors.Fore, 1, TPenStyle::psSolid});
}

int32_t TSymbolCanvas::Scale(int grid) const {
  // Rounding is half to even on the single-precision product: with W 50, grid 5 gives 2.5 and
  // rounds to 2, while grid 7 gives 3.5 and rounds to 4.
  return static_cast<int32_t>(RoundHalfEven(static_cast<double>(static_cast<float>(grid) * FUnit)));
}

TPoint TSymbolCanvas::At(int gx, int gy) const {
  return RotatePoint({FAnchor.x + Scale(gx), FAnchor.y + Scale(gy)}, FAnchor, FAngle);
}

std::vector<TPoint> TSymbolCanvas::At(std::span<const TGridPoint> points, int dx, int dy) const {
  std::vector<TPoint> out;
  out.reserve(points.size());
  for (const TGridPoint& p : points) out.push_back(At(p.x + dx, p.y + dy));
  return out;
}

TRect TSymbolCanvas::Box(int left, int top, int right, int bottom) const {
  // The corners are turned before the rectangle is formed from them.
  return RectFromPoints(At(left, top), At(right, bottom));
}

void TSymbolCanvas::Pen(TColor color, int gridWidth) {
  // Grid width 5 on a square of side 100 is a 5-unit pen; zero gives one label unit.
  FSurface.SetPen({color, gridWidth > 0 ? Scale(gridWidth) : 1, TPenStyle::psSolid});
}

void TSymbolCanvas::NoPen() { FSurface.SetPen({FColors.Fore, 0, TPenStyle::psClear}); }

void TSymbolCanvas::Brush(TColor color) { FSurface.SetBrush({color, TBrushStyle::bsSolid}); }

void TSymbolCanvas::NoBrush() { FSurface.SetBrush({FColors.Back, TBrushStyle::bsClear}); }

void TSymbolCanvas::BackBrush() {
  FSurface.SetBrush({FColors.Back, FColors.Transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
}

void TSymbolCanvas::Background() {
  if (FColors.Transparent) return;
  Brush(FColors.Back);
  FSurface.FillRect(Box(0, 0, 100, 100));
}

void TSymbolCanvas::OutlinedSquare() {
  // This pen width is W / 20 in label units, not grid units, and the stroke stays inside the
  // frame.
  FSurface.SetPen({FColors.Fore, FWidth / 20, TPenStyle::psInsideFrame});
  BackBrush();
  FSurface.Rectangle(Box(0, 0, 100, 100));
}

void TSymbolCanvas::Rectangle(int left, int top, int right, int bottom) {
  FSurface.Rectangle(Box(left, top, right, bottom));
}

void TSymbolCanvas::RoundRect(int left, int top, int right, int bottom, int radius) {
  // The corner ellipse is twice the radius across: radius 10 on a square of side 100 gives 20 by
  // 20.
  FSurface.RoundRect(Box(left, top, right, bottom), 2 * Scale(radius), 2 * Scale(radius));
}

void TSymbolCanvas::Ellipse(int left, int top, int right, int bottom) {
  FSurface.Ellipse(Box(left, top, right, bottom));
}

// The inset is in label units and is applied after the square is mapped.
void TSymbolCanvas::InscribedEllipse(int32_t inset) { FSurface.Ellipse(Box(0, 0, 100, 100).Inflate(-inset, -inset)); }

void TSymbolCanvas::Pie(int left, int top, int right, int bottom, TGridPoint start, TGridPoint end) {
  FSurface.Pie(Box(left, top, right, bottom), At(start.x, start.y), At(end.x, end.y));
}

void TSymbolCanvas::Arc(int left, int top, int right, int bottom, TGridPoint start, TGridPoint end) {
  FSurface.Arc(Box(left, top, right, bottom), At(start.x, start.y), At(end.x, end.y));
}

void TSymbolCanvas::Line(int x1, int y1, int x2, int y2) {
  const TPoint a = At(x1, y1);
  const TPoint b = At(x2, y2);
  FSurface.MoveTo(a.x, a.y);
  FSurface.LineTo(b.x, b.y);
}

void TSymbolCanvas::Segments(std::span<const TGridPoint> points) {
  // Points are taken two by two; an odd last point is ignored.
  for (size_t i = 0; i + 1 < points.size(); i += 2) Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

void TSymbolCanvas::Polyline(std::span<const TGridPoint> points, int dx, int dy) {
  FSurface.Polyline(At(points, dx, dy));
}

void TSymbolCanvas::Polygon(std::span<const TGridPoint> points, int dx, int dy) {
  FSurface.Polygon(At(points, dx, dy));
}

void TSymbolCanvas::BezierShape(std::span<const TGridPoint> points, int dx, int dy) {
  // Built as a path so that the shape can be filled with the brush as well as stroked.
  FSurface.BeginPath();
  FSurface.PolyBezier(At(points, dx, dy));
  FSurface.EndPath();
  FSurface.StrokeAndFillPath();
}

void TSymbolCanvas::Bezier(std::span<const TGridPoint> points) { FSurface.PolyBezier(At(points)); }

void TSymbolCanvas::Text(int gx, int gy, const QString& text) {
  TMVFont font;
  font.Name = QStringLiteral("Arial");
  font.Height = FWidth / 4;
  font.Bold = true;
  font.Color = FColors.Fore;
  font.Escapement = FAngle * 10;
  FSurface.SetFont(font);
  FSurface.SetTextCharacterExtra(0);
  // A clear brush keeps the text from painting a background box.
  NoBrush();
  const TPoint p = At(gx, gy);
  FSurface.TextOut(p.x, p.y, text);
}
