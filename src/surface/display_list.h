#pragma once

// A surface that keeps the calls made on it, to draw them later, on another
// thread, on the real surface: the result is the one drawing there directly
// gives. What the drawing asks while it runs (text sizes, mapping, clipping)
// is answered at once by a painter of its own, at the resolution and size of
// the surface the calls are meant for; text measures in logical units do not
// depend on the device, so the answers are the ones the real surface gives.

#include <functional>
#include <memory>
#include <vector>

#include "surface/surface.h"

class TMVPainterSurface;

class TMVDisplayList final : public TMVSurface {
 public:
  TMVDisplayList(int dpiX, int dpiY, TSize deviceSize);
  ~TMVDisplayList() override;

  // A point in the calls where Replay asks whether to go on.
  void Checkpoint();
  // The calls in order on target; stopped (false) at the first checkpoint
  // where stop answers true.
  bool Replay(TMVSurface& target, const std::function<bool()>& stop) const;

  void SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg, TSize viewportExt) override;
  void ResetMapping() override;
  TPoint LPtoDP(TPoint p) const override;
  TPoint DPtoLP(TPoint p) const override;
  int DpiX() const override { return FDpiX; }
  int DpiY() const override { return FDpiY; }
  TSize DeviceSize() const override { return FDeviceSize; }

  void SetPen(const TMVPen& pen) override;
  const TMVPen& Pen() const override;
  void SetBrush(const TMVBrush& brush) override;
  const TMVBrush& Brush() const override;
  void SetFont(const TMVFont& font) override;
  const TMVFont& Font() const override;

  void SetTextCharacterExtra(int32_t extra) override;
  void SetTextJustification(int32_t breakExtra, int32_t breakCount) override;
  void TextOut(int32_t x, int32_t y, const QString& text) override;
  void TextRect(const TRect& clip, int32_t x, int32_t y, const QString& text) override;
  TSize TextExtent(const QString& text) const override;
  TTextMetric TextMetrics() const override;

  void FillRect(const TRect& r) override;
  void FillRects(std::span<const TRect> rects) override;
  void FillGradient(const TRect& r, TGradientKind kind, TColor from, TColor to, int32_t innerRadius) override;
  void Rectangle(const TRect& r) override;
  void RoundRect(const TRect& r, int32_t ellipseWidth, int32_t ellipseHeight) override;
  void Ellipse(const TRect& r) override;
  void Pie(const TRect& r, TPoint start, TPoint end) override;
  void Arc(const TRect& r, TPoint start, TPoint end) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polyline(std::span<const TPoint> points) override;
  void Polygon(std::span<const TPoint> points) override;
  void PolyBezier(std::span<const TPoint> points) override;

  void BeginPath() override;
  void EndPath() override;
  void StrokePath() override;
  void FillPath() override;
  void StrokeAndFillPath() override;

  void StretchDraw(const TRect& r, const QImage& image) override;
  void StretchDraw(const TRect& r, const QImage& image, TColor transparent) override;
  void StretchDraw(const TRect& r, const TMVPicture& picture) override;

  void SelectClipRegion(const std::optional<TMVRegion>& region) override;
  void OffsetClipRegion(int32_t dx, int32_t dy) override;
  std::optional<TMVRegion> ClipRegion() const override;

  void Save() override;
  void Restore() override;

  // Painting around the surface cannot be kept; raises std::logic_error.
  QPainter& Painter() override;

 private:
  using TCall = std::function<void(TMVSurface&)>;
  // Kept, and made at once on the answering surface so its state follows.
  void Keep(TCall call);

  int FDpiX;
  int FDpiY;
  TSize FDeviceSize;
  QImage FDevice;
  std::unique_ptr<TMVPainterSurface> FAnswers;
  std::vector<TCall> FCalls;
  std::vector<size_t> FCheckpoints;  // indexes into FCalls
};
