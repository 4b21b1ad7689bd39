/*
 * Carries out the drawing surface's calls on a QPainter: one it opens on a device, one it is lent,
 * or one recording into a picture. Logical coordinates reach the device through the current
 * mapping composed onto the transform the painter had at start (FBase). Pen, brush, font, clip and
 * mapping live in FState, which Save and Restore push and pop in step with the painter's own save
 * stack. Figures go through DrawFigure and open lines through StrokeOpen; both add to FPath
 * instead of drawing while a path is open. Images drawn into a recording split it into parts.
 */
#include "surface/painter_surface.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPicture>
#include <QRadialGradient>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "surface/picture.h"
#include "surface/qt_font.h"

namespace {
// Glyphs larger than this, in logical units or in pixels, or stretched
// more in one direction than the other, are drawn as outlines.
constexpr double kLargestRasterGlyph = 4096;
// One axis scaled more than four times the other, such as 10 against 2, counts as stretched.
constexpr double kLargestStretch = 4;

QPointF ToQ(TPoint p) { return QPointF(p.x, p.y); }
QRectF ToQ(const TRect& r) { return QRectF(r.Left, r.Top, r.Width(), r.Height()); }

// Angle of p seen from the centre of r, degrees counter-clockwise from 3 o'clock.
double AngleOf(const QRectF& r, TPoint p) {
  const QPointF c = r.center();
  // y is negated because it grows downwards, so a point straight above the centre gives 90.
  return std::atan2(-(p.y - c.y()), p.x - c.x()) * 180.0 / std::numbers::pi;
}

// The sweep is always in (0, 360]. Start 350 and end 10 gives -340, then 20. Equal angles give a
// full 360.
double SweepBetween(double start, double end) {
  double sweep = end - start;
  while (sweep <= 0) sweep += 360;
  return sweep;
}
}  // namespace

TMVPainterSurface::TMVPainterSurface(QPaintDevice* device)
    : FOwnPainter(std::make_unique<QPainter>(device)), FPainter(FOwnPainter.get()) {
  Init();
}

// The lent painter's state is saved here and restored in the destructor, so the calls leave it as
// they found it.
TMVPainterSurface::TMVPainterSurface(QPainter& painter) : FPainter(&painter) {
  FPainter->save();
  Init();
}

// Draws into the picture's open vector part; DrawImage uses FRecording to split off image parts.
TMVPainterSurface::TMVPainterSurface(TMVPicture& picture)
    : FOwnPainter(std::make_unique<QPainter>(&picture.OpenVector())),
      FPainter(FOwnPainter.get()),
      FRecording(&picture) {
  Init();
}

TMVPainterSurface::~TMVPainterSurface() {
  if (!FOwnPainter) FPainter->restore();
}

void TMVPainterSurface::Init() {
  // FBase keeps the painter's starting transform, so every mapping is composed onto it rather than
  // replacing it.
  FBase = FPainter->worldTransform();
  FPainter->setRenderHint(QPainter::Antialiasing, false);
  FPainter->setRenderHint(QPainter::TextAntialiasing, true);
  FPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
  FState.QtFont = ToQFont(FState.Font);
}

void TMVPainterSurface::SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg, TSize viewportExt) {
  // A zero window extent would divide by zero, so such a mapping is ignored and the previous one
  // stays.
  if (windowExt.cx == 0 || windowExt.cy == 0) return;
  const double sx = static_cast<double>(viewportExt.cx) / windowExt.cx;
  const double sy = static_cast<double>(viewportExt.cy) / windowExt.cy;
  // Example: window origin (0,0) with extent (1000,1000) onto viewport origin (50,50) with extent
  // (500,500) gives sx 0.5, and logical (1000,0) lands on (550,50).
  FState.Mapping = QTransform(sx, 0, 0, sy, viewportOrg.x - windowOrg.x * sx, viewportOrg.y - windowOrg.y * sy);
  ApplyTransform();
}

void TMVPainterSurface::ResetMapping() {
  FState.Mapping = QTransform();
  ApplyTransform();
}

// The mapping applies first, then FBase.
void TMVPainterSurface::ApplyTransform() { FPainter->setWorldTransform(FState.Mapping * FBase); }

TPoint TMVPainterSurface::LPtoDP(TPoint p) const {
  const QPointF d = (FState.Mapping * FBase).map(ToQ(p));
  return {static_cast<int32_t>(std::lround(d.x())), static_cast<int32_t>(std::lround(d.y()))};
}

TPoint TMVPainterSurface::DPtoLP(TPoint p) const {
  const QPointF l = (FState.Mapping * FBase).inverted().map(ToQ(p));
  return {static_cast<int32_t>(std::lround(l.x())), static_cast<int32_t>(std::lround(l.y()))};
}

int TMVPainterSurface::DpiX() const { return FPainter->device()->logicalDpiX(); }
int TMVPainterSurface::DpiY() const { return FPainter->device()->logicalDpiY(); }

TSize TMVPainterSurface::DeviceSize() const {
  const QPaintDevice* d = FPainter->device();
  return {d->width(), d->height()};
}

void TMVPainterSurface::SetFont(const TMVFont& font) {
  FState.Font = font;
  FState.QtFont = ToQFont(font);
}

void TMVPainterSurface::SetTextCharacterExtra(int32_t extra) { FState.CharExtra = extra; }

void TMVPainterSurface::SetTextJustification(int32_t breakExtra, int32_t breakCount) {
  // The extra space is spread evenly over the breaks: 30 over 4 breaks gives 7.5 per word gap.
  // TextOut clears it, so it serves only the next text drawn.
  FWordSpacing = breakCount > 0 ? static_cast<double>(breakExtra) / breakCount : 0.0;
}

QFont TMVPainterSurface::TextFont() const {
  QFont f = FState.QtFont;
  if (FState.CharExtra != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, FState.CharExtra);
  if (FWordSpacing != 0) f.setWordSpacing(FWordSpacing);
  return f;
}

// Uses TextFont, so letter and word spacing count in the width, exactly as TextOut will draw it.
TSize TMVPainterSurface::TextExtent(const QString& text) const {
  const QFontMetricsF fm(TextFont());
  return {static_cast<int32_t>(std::lround(fm.horizontalAdvance(text))),
          static_cast<int32_t>(std::lround(fm.ascent() + fm.descent()))};
}

// Built from the plain font, without the spacing that TextFont adds.
TTextMetric TMVPainterSurface::TextMetrics() const {
  const QFontMetricsF fm(FState.QtFont);
  TTextMetric tm;
  tm.Height = static_cast<int32_t>(std::lround(fm.ascent() + fm.descent()));
  tm.Ascent = static_cast<int32_t>(std::lround(fm.ascent()));
  // Descent comes from the rounded height, so Ascent + Descent always equals Height.
  tm.Descent = tm.Height - tm.Ascent;
  tm.InternalLeading = std::max(0, tm.Height - FState.QtFont.pixelSize());
  tm.ExternalLeading = static_cast<int32_t>(std::lround(std::max(0.0, fm.leading())));
  tm.AveCharWidth = static_cast<int32_t>(std::lround(fm.averageCharWidth()));
  return tm;
}

// Qt rasterises each glyph into an image of its own, at the font's own size
// where a fallback font cannot be turned: a corrupt font height would cost
// gigabytes. Under a mapping that stretches one axis far more than the
// other, the glyph rasteriser fails and Qt copies from a null bitmap. Such
// text is filled as outlines, within the device only.
bool TMVPainterSurface::NeedsOutlines(const QFont& font) const {
  // sx and sy are the lengths the transform gives the unit x and y vectors. Example: pixel size
  // 100 under a scale of 50 reaches 5000 device pixels, over 4096.
  const QTransform t = FPainter->combinedTransform();
  const double sx = std::hypot(t.m11(), t.m12());
  const double sy = std::hypot(t.m21(), t.m22());
  const double size = font.pixelSize();
  return size > kLargestRasterGlyph || size * std::max(sx, sy) > kLargestRasterGlyph ||
         std::max(sx, sy) > kLargestStretch * std::min(sx, sy);
}

void TMVPainterSurface::TextOut(int32_t x, int32_t y, const QString& text) {
  const QFont font = TextFont();
  const QFontMetricsF fm(font);
  FPainter->save();
  FPainter->translate(x, y);
  // Escapement counts counter-clockwise, while Qt rotates clockwise with y down, hence the sign:
  // 900 turns the text up by 90 degrees.
  if (FState.Font.Escapement != 0) FPainter->rotate(-FState.Font.Escapement / 10.0);
  // An opaque brush fills the text's cell behind it, in the rotated frame, before the glyphs are
  // drawn.
  if (FState.Brush.Style == TBrushStyle::bsSolid)
    FPainter->fillRect(QRectF(0, 0, fm.horizontalAdvance(text), fm.ascent() + fm.descent()),
                       ToQColor(FState.Brush.Color));
  if (NeedsOutlines(font)) {
    QPainterPath outline;
    // The baseline sits at the ascent, so (x, y) is the top-left corner of the text cell.
    outline.addText(QPointF(0, fm.ascent()), font, text);
    // Antialiasing is switched on inside save/restore, so it is gone again after the restore
    // below.
    FPainter->setRenderHint(QPainter::Antialiasing, true);
    FPainter->fillPath(outline, ToQColor(FState.Font.Color));
  } else {
    FPainter->setFont(font);
    FPainter->setPen(ToQColor(FState.Font.Color));
    FPainter->drawText(QPointF(0, fm.ascent()), text);
  }
  FPainter->restore();
  FWordSpacing = 0;
}

void TMVPainterSurface::TextRect(const TRect& clip, int32_t x, int32_t y, const QString& text) {
  FPainter->save();
  // The rectangle narrows any clip already set; the restore afterwards throws it away.
  FPainter->setClipRect(ToQ(clip), FPainter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  TextOut(x, y, text);
  FPainter->restore();
}

// Width 0 becomes a cosmetic pen, one device pixel wide under any mapping. psInsideFrame and
// psSolid both draw solid; DrawFigure places the inside frame.
QPen TMVPainterSurface::MakePen() const {
  const TMVPen& p = FState.Pen;
  if (p.Style == TPenStyle::psClear) return QPen(Qt::NoPen);
  QPen pen(ToQColor(p.Color));
  pen.setWidthF(p.Width);
  pen.setCosmetic(p.Width == 0);
  switch (p.Style) {
    case TPenStyle::psDash:
      pen.setStyle(Qt::DashLine);
      break;
    case TPenStyle::psDot:
      pen.setStyle(Qt::DotLine);
      break;
    case TPenStyle::psDashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
    case TPenStyle::psDashDotDot:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    default:
      pen.setStyle(Qt::SolidLine);
      break;
  }
  switch (p.End) {
    case TPenEnd::peRound:
      pen.setCapStyle(Qt::RoundCap);
      break;
    case TPenEnd::peSquare:
      pen.setCapStyle(Qt::SquareCap);
      break;
    case TPenEnd::peFlat:
      pen.setCapStyle(Qt::FlatCap);
      break;
  }
  switch (p.Join) {
    case TPenJoin::pjRound:
      pen.setJoinStyle(Qt::RoundJoin);
      break;
    case TPenJoin::pjBevel:
      pen.setJoinStyle(Qt::BevelJoin);
      break;
    case TPenJoin::pjMiter:
      pen.setJoinStyle(Qt::MiterJoin);
      break;
  }
  return pen;
}

double TMVPainterSurface::DevicePixelInLogical() const {
  const QTransform t = FState.Mapping * FBase;
  // The square root of the determinant's magnitude is the mapping's mean scale. Scale 0.1 on both
  // axes gives determinant 0.01, scale 0.1, so one device pixel spans 10 logical units. A singular
  // mapping gives 1.
  const double scale = std::sqrt(std::abs(t.determinant()));
  return scale > 0 ? 1.0 / scale : 1.0;
}

// The fill covers the full bounds and the stroke follows an outline adjusted to the pen. Inside a
// path, only the unadjusted shape is added.
void TMVPainterSurface::DrawFigure(const QRectF& bounds, const ShapeOf& shape) {
  if (FInPath) {
    FPath.addPath(shape(bounds));
    return;
  }
  if (FState.Brush.Style == TBrushStyle::bsSolid) FPainter->fillPath(shape(bounds), ToQColor(FState.Brush.Color));
  if (FState.Pen.Style == TPenStyle::psClear) return;
  const QPen pen = MakePen();
  QRectF outline = bounds;
  if (FState.Pen.Width == 0) {
    // A thin line sits on the first pixel row and column inside the figure,
    // so the excluded right and bottom edges stay excluded.
    const double px = DevicePixelInLogical();
    outline.adjust(0, 0, -px, -px);
  } else if (FState.Pen.Style == TPenStyle::psInsideFrame) {
    // The outline moves in by half the width, so the stroke's outer edge lies on the bounds: width
    // 10 moves each side 5 inwards.
    const double half = FState.Pen.Width / 2.0;
    outline.adjust(half, half, -half, -half);
  }
  FPainter->strokePath(shape(outline), pen);
}

void TMVPainterSurface::StrokeOpen(const QPainterPath& path) {
  if (FInPath) {
    FPath.addPath(path);
    return;
  }
  if (FState.Pen.Style != TPenStyle::psClear) FPainter->strokePath(path, MakePen());
}

// Fills with the brush colour whatever its Style.
void TMVPainterSurface::FillRect(const TRect& r) { FPainter->fillRect(ToQ(r), ToQColor(FState.Brush.Color)); }

void TMVPainterSurface::FillRects(std::span<const TRect> rects) {
  if (rects.empty()) return;
  // Pixels are set as each rectangle's own fill sets them; vector outputs
  // (PDF, recordings) get one fill of all of them.
  if (FPainter->paintEngine()->type() == QPaintEngine::Raster) {
    for (const TRect& r : rects) FillRect(r);
    return;
  }
  QVarLengthArray<QRectF, 256> q;
  for (const TRect& r : rects) q.append(ToQ(r));
  FPainter->save();
  // No pen, so drawRects gives only the fill and matches FillRect on the raster path.
  FPainter->setPen(Qt::NoPen);
  FPainter->setBrush(ToQColor(FState.Brush.Color));
  FPainter->drawRects(q.constData(), static_cast<int>(q.size()));
  FPainter->restore();
}

void TMVPainterSurface::FillGradient(const TRect& r, TGradientKind kind, TColor from, TColor to, int32_t innerRadius) {
  const QRectF q = ToQ(r);
  if (q.isEmpty()) return;
  // A linear gradient runs from the top edge to the bottom edge (gkDown) or from the left edge to
  // the right edge (gkAcross).
  if (kind != TGradientKind::gkInward) {
    QLinearGradient g(q.topLeft(), kind == TGradientKind::gkDown ? q.bottomLeft() : q.topRight());
    g.setColorAt(0, ToQColor(from));
    g.setColorAt(1, ToQColor(to));
    FPainter->fillRect(q, g);
    return;
  }
  // Inward runs from `from` at the rim to `to` at the centre, with solid `to` out to innerRadius.
  // Radius 50 and innerRadius 20 put that stop at 0.4. Only the inscribed circle is filled, so the
  // corners are left as they were.
  const double radius = std::min(q.width(), q.height()) / 2;
  QRadialGradient g(q.center(), radius);
  g.setColorAt(0, ToQColor(to));
  g.setColorAt(std::clamp(innerRadius / radius, 0.0, 1.0), ToQColor(to));
  g.setColorAt(1, ToQColor(from));
  QPainterPath circle;
  circle.addEllipse(q.center(), radius, radius);
  FPainter->fillPath(circle, g);
}

void TMVPainterSurface::Rectangle(const TRect& r) {
  DrawFigure(ToQ(r), [](const QRectF& b) {
    QPainterPath p;
    p.addRect(b);
    return p;
  });
}

void TMVPainterSurface::RoundRect(const TRect& r, int32_t ellipseWidth, int32_t ellipseHeight) {
  DrawFigure(ToQ(r), [ellipseWidth, ellipseHeight](const QRectF& b) {
    QPainterPath p;
    // The ellipse sizes are full widths and heights; Qt takes radii, hence the halving.
    p.addRoundedRect(b, ellipseWidth / 2.0, ellipseHeight / 2.0);
    return p;
  });
}

void TMVPainterSurface::Ellipse(const TRect& r) {
  DrawFigure(ToQ(r), [](const QRectF& b) {
    QPainterPath p;
    p.addEllipse(b);
    return p;
  });
}

// Angles are measured from the rectangle's centre, and the pie sweeps counter-clockwise from start
// to end.
void TMVPainterSurface::Pie(const TRect& r, TPoint start, TPoint end) {
  const double a0 = AngleOf(ToQ(r), start);
  const double sweep = SweepBetween(a0, AngleOf(ToQ(r), end));
  DrawFigure(ToQ(r), [a0, sweep](const QRectF& b) {
    QPainterPath p;
    p.moveTo(b.center());
    p.arcTo(b, a0, sweep);
    p.closeSubpath();
    return p;
  });
}

void TMVPainterSurface::Arc(const TRect& r, TPoint start, TPoint end) {
  const QRectF b = ToQ(r);
  const double a0 = AngleOf(b, start);
  QPainterPath p;
  // arcMoveTo starts the path on the ellipse itself, so no line is drawn in from the origin.
  p.arcMoveTo(b, a0);
  p.arcTo(b, a0, SweepBetween(a0, AngleOf(b, end)));
  StrokeOpen(p);
}

void TMVPainterSurface::MoveTo(int32_t x, int32_t y) {
  FPos = {x, y};
  // Inside a path, each MoveTo starts a new subpath.
  if (FInPath) FPath.moveTo(x, y);
}

void TMVPainterSurface::LineTo(int32_t x, int32_t y) {
  if (FInPath) {
    // A LineTo that opens a path starts from the last MoveTo position.
    if (FPath.elementCount() == 0) FPath.moveTo(ToQ(FPos));
    FPath.lineTo(x, y);
  } else if (FState.Pen.Style != TPenStyle::psClear) {
    FPainter->setPen(MakePen());
    // The pen is left set on the painter after the line is drawn.
    FPainter->drawLine(ToQ(FPos), QPointF(x, y));
  }
  FPos = {x, y};
}

void TMVPainterSurface::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  QPainterPath p(ToQ(points.front()));
  for (const TPoint& pt : points.subspan(1)) p.lineTo(ToQ(pt));
  StrokeOpen(p);
}

void TMVPainterSurface::Polygon(std::span<const TPoint> points) {
  // Fewer than two points make no polygon, so nothing is drawn or added.
  if (points.size() < 2) return;
  QPainterPath p(ToQ(points.front()));
  for (const TPoint& pt : points.subspan(1)) p.lineTo(ToQ(pt));
  p.closeSubpath();
  // Odd-even fill leaves the overlap of self-crossing polygons unfilled.
  p.setFillRule(Qt::OddEvenFill);
  if (FInPath) {
    FPath.addPath(p);
    return;
  }
  if (FState.Brush.Style == TBrushStyle::bsSolid) FPainter->fillPath(p, ToQColor(FState.Brush.Color));
  if (FState.Pen.Style != TPenStyle::psClear) FPainter->strokePath(p, MakePen());
}

void TMVPainterSurface::PolyBezier(std::span<const TPoint> points) {
  if (points.size() < 4) return;
  QPainterPath p(ToQ(points.front()));
  // After the first point, each full group of three points makes one curve, and leftover points
  // are ignored. Six points draw one curve; seven draw two.
  for (size_t i = 1; i + 2 < points.size(); i += 3) p.cubicTo(ToQ(points[i]), ToQ(points[i + 1]), ToQ(points[i + 2]));
  StrokeOpen(p);
}

void TMVPainterSurface::BeginPath() {
  FInPath = true;
  FPath = QPainterPath();
}

// FPath is kept after EndPath for StrokePath, FillPath or StrokeAndFillPath, each of which empties
// it.
void TMVPainterSurface::EndPath() { FInPath = false; }

void TMVPainterSurface::StrokePath() {
  if (FState.Pen.Style != TPenStyle::psClear) FPainter->strokePath(FPath, MakePen());
  FPath = QPainterPath();
}

void TMVPainterSurface::FillPath() {
  if (FState.Brush.Style == TBrushStyle::bsSolid) FPainter->fillPath(FPath, ToQColor(FState.Brush.Color));
  FPath = QPainterPath();
}

void TMVPainterSurface::StrokeAndFillPath() {
  // FillPath empties FPath, so the copy is put back for the stroke. Filling first keeps the
  // outline on top.
  const QPainterPath path = FPath;
  FillPath();
  FPath = path;
  StrokePath();
}

void TMVPainterSurface::StretchDraw(const TRect& r, const QImage& image) {
  if (image.isNull() || r.IsEmpty()) return;
  DrawImage(ToQ(r), image);
}

void TMVPainterSurface::StretchDraw(const TRect& r, const QImage& image, TColor transparent) {
  if (image.isNull() || r.IsEmpty()) return;
  // The masked copy is remade only when the image (by cacheKey) or the colour changes, so an image
  // drawn repeatedly is converted once.
  if (FMasked.isNull() || FMaskedKey != image.cacheKey() || FMaskedColor != transparent) {
    FMasked = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is left out of the comparison, and matching pixels become fully transparent.
    const QRgb key = ToQColor(transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < FMasked.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(FMasked.scanLine(y));
      for (int x = 0; x < FMasked.width(); ++x)
        if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    FMaskedKey = image.cacheKey();
    FMaskedColor = transparent;
  }
  DrawImage(ToQ(r), FMasked);
}

void TMVPainterSurface::DrawImage(const QRectF& r, const QImage& image) {
  if (!FRecording) {
    FPainter->drawImage(r, image);
    return;
  }
  // The image closes the current vector part and waits beside it, shared.
  TMVPicture::TPart part;
  part.Image = image;
  part.Target = r;
  part.Transform = FPainter->worldTransform();
  if (FPainter->hasClipping()) part.Clip = FPainter->clipPath();
  // Each saved level is unwound before end(), so the vector part closes cleanly.
  // RestorePainterState then rebuilds the levels on the new part.
  for (size_t level = 0; level < FStack.size(); ++level) FPainter->restore();
  FPainter->end();
  FRecording->FParts.push_back(std::move(part));
  FPainter->begin(&FRecording->OpenVector());
  RestorePainterState();
}

void TMVPainterSurface::RestorePainterState() {
  Init();
  const State current = FState;
  // Each saved State is reapplied and saved in stack order, so later Restore calls pop matching
  // painter levels; the current state goes on top.
  for (const State& saved : FStack) {
    FState = saved;
    ApplyClip();
    ApplyTransform();
    FPainter->save();
  }
  FState = current;
  ApplyClip();
  ApplyTransform();
}

void TMVPainterSurface::StretchDraw(const TRect& r, const TMVPicture& picture) {
  if (picture.IsEmpty() || picture.Width() <= 0 || picture.Height() <= 0) return;
  FPainter->save();
  FPainter->translate(r.Left, r.Top);
  FPainter->scale(static_cast<double>(r.Width()) / picture.Width(), static_cast<double>(r.Height()) / picture.Height());
  // QPainter replays a picture enlarged by the device's resolution over the
  // picture's own; undo that so the picture fills r on any device.
  const QPaintDevice* device = FPainter->device();
  // If the picture was made at P dpi and the device has D, playback enlarges it by D/P; this
  // factor P/D cancels that.
  FPainter->scale(static_cast<double>(TMVPicture::LogicalDpiX()) / device->logicalDpiX(),
                  static_cast<double>(TMVPicture::LogicalDpiY()) / device->logicalDpiY());
  picture.Play(*FPainter);
  FPainter->restore();
}

void TMVPainterSurface::SelectClipRegion(const std::optional<TMVRegion>& region) {
  FState.Clip = region;
  // The mapping is remembered with the clip, so the clip keeps its place when the mapping changes
  // later.
  FState.ClipMapping = FState.Mapping;
  ApplyClip();
}

void TMVPainterSurface::OffsetClipRegion(int32_t dx, int32_t dy) {
  if (!FState.Clip) return;
  FState.Clip = FState.Clip->Offset(dx, dy);
  // The offset is in logical units of the current mapping, which then becomes the clip's.
  FState.ClipMapping = FState.Mapping;
  ApplyClip();
}

void TMVPainterSurface::ApplyClip() {
  if (FState.Clip) {
    // Qt keeps a clip in the coordinates it was given in, whatever mapping follows.
    FPainter->setWorldTransform(FState.ClipMapping * FBase);
    FPainter->setClipPath(FState.Clip->Path(), Qt::ReplaceClip);
  } else {
    FPainter->setClipping(false);
  }
}

void TMVPainterSurface::Save() {
  FStack.push_back(FState);
  FPainter->save();
}

void TMVPainterSurface::Restore() {
  // A Restore without a matching Save is ignored, so FStack and the painter's stack stay in step.
  if (FStack.empty()) return;
  FState = std::move(FStack.back());
  FStack.pop_back();
  FPainter->restore();
}
