#pragma once

// The drawing surface every element, the editor, printing and previews draw
// on. Coordinates are logical units; the mapping turns them into device pixels.

#include <QImage>
#include <QString>
#include <optional>
#include <span>

#include "surface/drawing_tools.h"
#include "surface/geometry.h"
#include "surface/region.h"

class TMVPicture;
class QPainter;

class TMVSurface {
 public:
  virtual ~TMVSurface() = default;

  // Anisotropic mapping: device = (logical - WindowOrg) * ViewportExt / WindowExt + ViewportOrg.
  virtual void SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg, TSize viewportExt) = 0;
  // One logical unit per device pixel, origin at the device's top-left.
  virtual void ResetMapping() = 0;
  virtual TPoint LPtoDP(TPoint p) const = 0;
  virtual TPoint DPtoLP(TPoint p) const = 0;
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  virtual TSize DeviceSize() const = 0;  // pixels

  virtual void SetPen(const TMVPen& pen) = 0;
  virtual const TMVPen& Pen() const = 0;
  virtual void SetBrush(const TMVBrush& brush) = 0;
  virtual const TMVBrush& Brush() const = 0;
  virtual void SetFont(const TMVFont& font) = 0;
  virtual const TMVFont& Font() const = 0;

  // Extra space after every character of the following text output.
  virtual void SetTextCharacterExtra(int32_t extra) = 0;
  // Extra width spread over the break characters (spaces) of the next output.
  virtual void SetTextJustification(int32_t breakExtra, int32_t breakCount) = 0;
  // Text placed by the top-left corner of its first cell; the cells are
  // filled with the brush colour when the brush is solid.
  virtual void TextOut(int32_t x, int32_t y, const QString& text) = 0;
  // TextOut clipped to a rectangle.
  virtual void TextRect(const TRect& clip, int32_t x, int32_t y, const QString& text) = 0;
  virtual TSize TextExtent(const QString& text) const = 0;
  virtual TTextMetric TextMetrics() const = 0;

  // Filled with the brush, right and bottom edges excluded.
  virtual void FillRect(const TRect& r) = 0;
  // Many rectangles filled at once, as FillRect fills each: a symbol's
  // modules or bars become one fill on vector outputs instead of hundreds.
  virtual void FillRects(std::span<const TRect> rects) = 0;
  // r shaded from `from` to `to` as kind says, as one gradient that a PDF
  // keeps as a shading; gkInward fills only the inscribed circle and reaches
  // `to` at innerRadius from the centre.
  virtual void FillGradient(const TRect& r, TGradientKind kind, TColor from, TColor to, int32_t innerRadius) = 0;
  // Closed figures: outlined with the pen, filled with the brush.
  virtual void Rectangle(const TRect& r) = 0;
  virtual void RoundRect(const TRect& r, int32_t ellipseWidth, int32_t ellipseHeight) = 0;
  virtual void Ellipse(const TRect& r) = 0;
  // Counter-clockwise from the radial through start to the radial through end.
  virtual void Pie(const TRect& r, TPoint start, TPoint end) = 0;
  virtual void Arc(const TRect& r, TPoint start, TPoint end) = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  virtual void LineTo(int32_t x, int32_t y) = 0;
  virtual void Polyline(std::span<const TPoint> points) = 0;
  virtual void Polygon(std::span<const TPoint> points) = 0;
  // Start point then three points per cubic segment.
  virtual void PolyBezier(std::span<const TPoint> points) = 0;

  // Between BeginPath and EndPath, lines, curves and figures are collected
  // into the path instead of being drawn.
  virtual void BeginPath() = 0;
  virtual void EndPath() = 0;
  virtual void StrokePath() = 0;
  virtual void FillPath() = 0;
  virtual void StrokeAndFillPath() = 0;

  virtual void StretchDraw(const TRect& r, const QImage& image) = 0;
  // Pixels of the transparent colour are left undrawn.
  virtual void StretchDraw(const TRect& r, const QImage& image, TColor transparent) = 0;
  virtual void StretchDraw(const TRect& r, const TMVPicture& picture) = 0;

  // nullopt removes clipping.
  virtual void SelectClipRegion(const std::optional<TMVRegion>& region) = 0;
  virtual void OffsetClipRegion(int32_t dx, int32_t dy) = 0;
  virtual std::optional<TMVRegion> ClipRegion() const = 0;

  // Saves and restores pen, brush, font, mapping and clipping.
  virtual void Save() = 0;
  virtual void Restore() = 0;

  // The painter underneath, for the few callers that compose layers.
  virtual QPainter& Painter() = 0;
};

// The surface's state saved for a scope and restored however it ends, so a
// drawing that raises leaves no saved state behind.
class TMVSavedState {
 public:
  explicit TMVSavedState(TMVSurface& surface) : FSurface(surface) { FSurface.Save(); }
  ~TMVSavedState() { FSurface.Restore(); }
  TMVSavedState(const TMVSavedState&) = delete;
  TMVSavedState& operator=(const TMVSavedState&) = delete;

 private:
  TMVSurface& FSurface;
};
