/*
 * Records drawing calls as closures so they can be replayed later on any surface. Calls that
 * change state go through Keep, which also applies them to a small answering surface. As a result,
 * queries for the pen, brush, font, text extent, metrics, mapping and clip answer just as the
 * target would at that point of the drawing. Drawing calls are only recorded. Checkpoints mark
 * positions in the call list where Replay asks its stop function whether to go on.
 */
#include "surface/display_list.h"

#include <stdexcept>

#include "surface/painter_surface.h"
#include "surface/picture.h"

namespace {
template <typename T>
std::vector<T> Copy(std::span<const T> items) {
  return {items.begin(), items.end()};
}
}  // namespace

TMVDisplayList::TMVDisplayList(int dpiX, int dpiY, TSize deviceSize)
    : FDpiX(dpiX),
      FDpiY(dpiY),
      FDeviceSize(deviceSize),
      FDevice(1, 1, QImage::Format_RGB32),
      FAnswers(std::make_unique<TMVPainterSurface>(&FDevice)) {}

TMVDisplayList::~TMVDisplayList() = default;

void TMVDisplayList::Keep(TCall call) {
  // Applied before it is kept, so later queries see the state that replay will have reached after
  // this call.
  call(*FAnswers);
  FCalls.push_back(std::move(call));
}

// Records the current call count: with 3 calls kept, Replay asks stop after replaying those three.
void TMVDisplayList::Checkpoint() { FCheckpoints.push_back(FCalls.size()); }

bool TMVDisplayList::Replay(TMVSurface& target, const std::function<bool()>& stop) const {
  auto checkpoint = FCheckpoints.begin();
  // Runs to FCalls.size() inclusive, so a checkpoint taken after the last call is still polled.
  // Checkpoints are in ascending order because each one records a count that only grows; equal
  // checkpoints each poll stop.
  for (size_t i = 0; i <= FCalls.size(); ++i) {
    for (; checkpoint != FCheckpoints.end() && *checkpoint == i; ++checkpoint)
      if (stop && stop()) return false;
    if (i < FCalls.size()) FCalls[i](target);
  }
  return true;
}

void TMVDisplayList::SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg, TSize viewportExt) {
  Keep([=](TMVSurface& s) { s.SetMapping(windowOrg, windowExt, viewportOrg, viewportExt); });
}
void TMVDisplayList::ResetMapping() {
  Keep([](TMVSurface& s) { s.ResetMapping(); });
}
// Answered from the answering surface, whose mapping has followed every kept SetMapping and
// ResetMapping.
TPoint TMVDisplayList::LPtoDP(TPoint p) const { return FAnswers->LPtoDP(p); }
TPoint TMVDisplayList::DPtoLP(TPoint p) const { return FAnswers->DPtoLP(p); }

void TMVDisplayList::SetPen(const TMVPen& pen) {
  Keep([pen](TMVSurface& s) { s.SetPen(pen); });
}
const TMVPen& TMVDisplayList::Pen() const { return FAnswers->Pen(); }
void TMVDisplayList::SetBrush(const TMVBrush& brush) {
  Keep([brush](TMVSurface& s) { s.SetBrush(brush); });
}
const TMVBrush& TMVDisplayList::Brush() const { return FAnswers->Brush(); }
void TMVDisplayList::SetFont(const TMVFont& font) {
  Keep([font](TMVSurface& s) { s.SetFont(font); });
}
const TMVFont& TMVDisplayList::Font() const { return FAnswers->Font(); }

void TMVDisplayList::SetTextCharacterExtra(int32_t extra) {
  Keep([extra](TMVSurface& s) { s.SetTextCharacterExtra(extra); });
}
void TMVDisplayList::SetTextJustification(int32_t breakExtra, int32_t breakCount) {
  Keep([=](TMVSurface& s) { s.SetTextJustification(breakExtra, breakCount); });
}
// Text is only kept: drawing it on the answering surface would shape it for
// nothing. Its one effect on the state, the justification used up, is made there.
void TMVDisplayList::TextOut(int32_t x, int32_t y, const QString& text) {
  FCalls.push_back([=](TMVSurface& s) { s.TextOut(x, y, text); });
  FAnswers->SetTextJustification(0, 0);
}
void TMVDisplayList::TextRect(const TRect& clip, int32_t x, int32_t y, const QString& text) {
  FCalls.push_back([=](TMVSurface& s) { s.TextRect(clip, x, y, text); });
  FAnswers->SetTextJustification(0, 0);
}
TSize TMVDisplayList::TextExtent(const QString& text) const { return FAnswers->TextExtent(text); }
TTextMetric TMVDisplayList::TextMetrics() const { return FAnswers->TextMetrics(); }

// Figures leave the state as it was and only the path's content depends on
// them, which the answering surface never shows: they are kept, not drawn.
void TMVDisplayList::FillRect(const TRect& r) {
  FCalls.push_back([r](TMVSurface& s) { s.FillRect(r); });
}
void TMVDisplayList::FillRects(std::span<const TRect> rects) {
  FCalls.push_back([rects = Copy(rects)](TMVSurface& s) { s.FillRects(rects); });
}
void TMVDisplayList::FillGradient(const TRect& r, TGradientKind kind, TColor from, TColor to, int32_t innerRadius) {
  FCalls.push_back([=](TMVSurface& s) { s.FillGradient(r, kind, from, to, innerRadius); });
}
void TMVDisplayList::Rectangle(const TRect& r) {
  FCalls.push_back([r](TMVSurface& s) { s.Rectangle(r); });
}
void TMVDisplayList::RoundRect(const TRect& r, int32_t ellipseWidth, int32_t ellipseHeight) {
  FCalls.push_back([=](TMVSurface& s) { s.RoundRect(r, ellipseWidth, ellipseHeight); });
}
void TMVDisplayList::Ellipse(const TRect& r) {
  FCalls.push_back([r](TMVSurface& s) { s.Ellipse(r); });
}
void TMVDisplayList::Pie(const TRect& r, TPoint start, TPoint end) {
  FCalls.push_back([=](TMVSurface& s) { s.Pie(r, start, end); });
}
void TMVDisplayList::Arc(const TRect& r, TPoint start, TPoint end) {
  FCalls.push_back([=](TMVSurface& s) { s.Arc(r, start, end); });
}
void TMVDisplayList::MoveTo(int32_t x, int32_t y) {
  FCalls.push_back([=](TMVSurface& s) { s.MoveTo(x, y); });
}
void TMVDisplayList::LineTo(int32_t x, int32_t y) {
  FCalls.push_back([=](TMVSurface& s) { s.LineTo(x, y); });
}
void TMVDisplayList::Polyline(std::span<const TPoint> points) {
  FCalls.push_back([points = Copy(points)](TMVSurface& s) { s.Polyline(points); });
}
void TMVDisplayList::Polygon(std::span<const TPoint> points) {
  FCalls.push_back([points = Copy(points)](TMVSurface& s) { s.Polygon(points); });
}
void TMVDisplayList::PolyBezier(std::span<const TPoint> points) {
  FCalls.push_back([points = Copy(points)](TMVSurface& s) { s.PolyBezier(points); });
}

void TMVDisplayList::BeginPath() {
  FCalls.push_back([](TMVSurface& s) { s.BeginPath(); });
}
void TMVDisplayList::EndPath() {
  FCalls.push_back([](TMVSurface& s) { s.EndPath(); });
}
void TMVDisplayList::StrokePath() {
  FCalls.push_back([](TMVSurface& s) { s.StrokePath(); });
}
void TMVDisplayList::FillPath() {
  FCalls.push_back([](TMVSurface& s) { s.FillPath(); });
}
void TMVDisplayList::StrokeAndFillPath() {
  FCalls.push_back([](TMVSurface& s) { s.StrokeAndFillPath(); });
}

void TMVDisplayList::StretchDraw(const TRect& r, const QImage& image) {
  FCalls.push_back([r, image](TMVSurface& s) { s.StretchDraw(r, image); });
}
void TMVDisplayList::StretchDraw(const TRect& r, const QImage& image, TColor transparent) {
  FCalls.push_back([=](TMVSurface& s) { s.StretchDraw(r, image, transparent); });
}
void TMVDisplayList::StretchDraw(const TRect& r, const TMVPicture& picture) {
  // The picture is copied once into a shared pointer, so the caller may change or drop its own
  // copy and every replay draws the same one.
  auto kept = std::make_shared<const TMVPicture>(picture);
  FCalls.push_back([r, kept](TMVSurface& s) { s.StretchDraw(r, *kept); });
}

// Kept and applied, so that ClipRegion reports the clip that replay will have.
void TMVDisplayList::SelectClipRegion(const std::optional<TMVRegion>& region) {
  Keep([region](TMVSurface& s) { s.SelectClipRegion(region); });
}
void TMVDisplayList::OffsetClipRegion(int32_t dx, int32_t dy) {
  Keep([=](TMVSurface& s) { s.OffsetClipRegion(dx, dy); });
}
std::optional<TMVRegion> TMVDisplayList::ClipRegion() const { return FAnswers->ClipRegion(); }

// Save and Restore reach the answering surface too, so pen, font and clip queries follow a
// Restore.
void TMVDisplayList::Save() {
  Keep([](TMVSurface& s) { s.Save(); });
}
void TMVDisplayList::Restore() {
  Keep([](TMVSurface& s) { s.Restore(); });
}

// A display list only records, so anything that needs to paint directly gets a logic_error.
QPainter& TMVDisplayList::Painter() { throw std::logic_error("a display list has no painter to paint around"); }
