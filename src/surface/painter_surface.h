#pragma once

// The drawing surface over QPainter: draws on any Qt paint device (images,
// PDF and printer pages, recorded pictures, widgets).

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

#include "surface/surface.h"

class TMVPainterSurface final : public TMVSurface {
 public:
  // Paints on device with a painter of its own, ended with the surface.
  explicit TMVPainterSurface(QPaintDevice* device);
  // Paints through a painter that the caller owns and keeps active.
  explicit TMVPainterSurface(QPainter& painter);
  // Records into picture (TMVPicture::Record), holding images beside the
  // vector parts instead of encoding them.
  explicit TMVPainterSurface(TMVPicture& picture);
  ~TMVPainterSurface() override;

  void SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg, TSize viewportExt) override;
  void ResetMapping() override;
  TPoint LPtoDP(TPoint p) const override;
  TPoint DPtoLP(TPoint p) const override;
  int DpiX() const override;
  int DpiY() const override;
  TSize DeviceSize() const override;

  void SetPen(const TMVPen& pen) override { FState.Pen = pen; }
  const TMVPen& Pen() const override { return FState.Pen; }
  void SetBrush(const TMVBrush& brush) override { FState.Brush = brush; }
  const TMVBrush& Brush() const override { return FState.Brush; }
  void SetFont(const TMVFont& font) override;
  const TMVFont& Font() const override { return FState.Font; }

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
  std::optional<TMVRegion> ClipRegion() const override { return FState.Clip; }

  void Save() override;
  void Restore() override;

  QPainter& Painter() override { return *FPainter; }

 private:
  struct State {
    TMVPen Pen;
    TMVBrush Brush;
    TMVFont Font;
    QFont QtFont;
    int32_t CharExtra = 0;
    QTransform Mapping;
    std::optional<TMVRegion> Clip;
    QTransform ClipMapping;  // the mapping the clip was given in
  };
  using ShapeOf = std::function<QPainterPath(const QRectF&)>;

  void Init();
  void ApplyTransform();
  void ApplyClip();
  void DrawImage(const QRectF& r, const QImage& image);
  // A recording's new vector part gets the painter's state back: every level
  // Save() left on its stack, then the current one.
  void RestorePainterState();
  QFont TextFont() const;
  // Whether text in this font, at the current transform, is drawn as outlines.
  bool NeedsOutlines(const QFont& font) const;
  QPen MakePen() const;
  double DevicePixelInLogical() const;
  // Fills and outlines a closed figure given by its bounds, with the rules of
  // inside-frame and thin pens, or adds it to the open path.
  void DrawFigure(const QRectF& bounds, const ShapeOf& shape);
  void StrokeOpen(const QPainterPath& path);

  std::unique_ptr<QPainter> FOwnPainter;
  QPainter* FPainter = nullptr;
  TMVPicture* FRecording = nullptr;
  // The last picture masked for a transparent colour, reused while the
  // same picture is drawn label after label.
  qint64 FMaskedKey = 0;
  TColor FMaskedColor = 0;
  QImage FMasked;
  QTransform FBase;
  State FState;
  std::vector<State> FStack;
  TPoint FPos;
  double FWordSpacing = 0;
  bool FInPath = false;
  QPainterPath FPath;
};
