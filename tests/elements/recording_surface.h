/*
 * TRecordingSurface draws through an inner surface held by reference and forwards every call
 * unchanged. Rectangle, RoundRect, Ellipse and TextOut also append their arguments to public logs.
 * Justification from SetTextJustification is held and stored only with the next TextOut, then
 * reset, so each TTextCall shows what applied to that one output. The inner surface is not owned
 * and must outlive the wrapper.
 */
#pragma once

// A surface that draws through another one and keeps a log of the text
// outputs and shapes, so tests can check where each line went as well as
// what the pixels show.

#include <QString>
#include <vector>

#include "surface/surface.h"

struct TTextCall {
  TPoint At;
  QString Text;
  int32_t BreakExtra = 0;  // justification in force for this output
  // Number of breaks the extra is spread over. It stays zero when no SetTextJustification came
  // since the previous TextOut.
  int32_t BreakCount = 0;
};

class TRecordingSurface final : public TMVSurface {
 public:
  explicit TRecordingSurface(TMVSurface& inner) : FInner(inner) {}

  // One entry per TextOut in call order. Texts drawn through TextRect are not logged here.
  std::vector<TTextCall> Texts;
  std::vector<TRect> Ellipses;
  std::vector<TRect> RoundRects;
  // Each shape log keeps the rectangles as passed in, before any mapping, so tests compare them
  // with label coordinates.
  std::vector<TRect> Rectangles;

  void SetMapping(TPoint wo, TSize we, TPoint vo, TSize ve) override { FInner.SetMapping(wo, we, vo, ve); }
  void ResetMapping() override { FInner.ResetMapping(); }
  TPoint LPtoDP(TPoint p) const override { return FInner.LPtoDP(p); }
  TPoint DPtoLP(TPoint p) const override { return FInner.DPtoLP(p); }
  int DpiX() const override { return FInner.DpiX(); }
  int DpiY() const override { return FInner.DpiY(); }
  TSize DeviceSize() const override { return FInner.DeviceSize(); }
  void SetPen(const TMVPen& pen) override { FInner.SetPen(pen); }
  const TMVPen& Pen() const override { return FInner.Pen(); }
  void SetBrush(const TMVBrush& brush) override { FInner.SetBrush(brush); }
  const TMVBrush& Brush() const override { return FInner.Brush(); }
  void SetFont(const TMVFont& font) override { FInner.SetFont(font); }
  const TMVFont& Font() const override { return FInner.Font(); }
  void SetTextCharacterExtra(int32_t extra) override { FInner.SetTextCharacterExtra(extra); }
  void SetTextJustification(int32_t breakExtra, int32_t breakCount) override {
    // Kept locally as well as forwarded, since the inner surface offers no way to read
    // justification back.
    FBreakExtra = breakExtra;
    FBreakCount = breakCount;
    FInner.SetTextJustification(breakExtra, breakCount);
  }
  void TextOut(int32_t x, int32_t y, const QString& text) override {
    Texts.push_back({{x, y}, text, FBreakExtra, FBreakCount});
    // Reset after logging so a later TextOut without a new SetTextJustification records zero, not
    // stale values.
    FBreakExtra = FBreakCount = 0;
    FInner.TextOut(x, y, text);
  }
  void TextRect(const TRect& clip, int32_t x, int32_t y, const QString& text) override {
    // Forwarded only; this path leaves Texts unchanged.
    FInner.TextRect(clip, x, y, text);
  }
  TSize TextExtent(const QString& text) const override { return FInner.TextExtent(text); }
  TTextMetric TextMetrics() const override { return FInner.TextMetrics(); }
  void FillRect(const TRect& r) override { FInner.FillRect(r); }
  void FillRects(std::span<const TRect> r) override { FInner.FillRects(r); }
  void FillGradient(const TRect& r, TGradientKind k, TColor from, TColor to, int32_t inner) override {
    FInner.FillGradient(r, k, from, to, inner);
  }
  void Rectangle(const TRect& r) override {
    Rectangles.push_back(r);
    FInner.Rectangle(r);
  }
  void RoundRect(const TRect& r, int32_t w, int32_t h) override {
    RoundRects.push_back(r);
    FInner.RoundRect(r, w, h);
  }
  void Ellipse(const TRect& r) override {
    Ellipses.push_back(r);
    FInner.Ellipse(r);
  }
  void Pie(const TRect& r, TPoint s, TPoint e) override { FInner.Pie(r, s, e); }
  void Arc(const TRect& r, TPoint s, TPoint e) override { FInner.Arc(r, s, e); }
  void MoveTo(int32_t x, int32_t y) override { FInner.MoveTo(x, y); }
  void LineTo(int32_t x, int32_t y) override { FInner.LineTo(x, y); }
  void Polyline(std::span<const TPoint> p) override { FInner.Polyline(p); }
  void Polygon(std::span<const TPoint> p) override { FInner.Polygon(p); }
  void PolyBezier(std::span<const TPoint> p) override { FInner.PolyBezier(p); }
  void BeginPath() override { FInner.BeginPath(); }
  void EndPath() override { FInner.EndPath(); }
  void StrokePath() override { FInner.StrokePath(); }
  void FillPath() override { FInner.FillPath(); }
  void StrokeAndFillPath() override { FInner.StrokeAndFillPath(); }
  void StretchDraw(const TRect& r, const QImage& i) override { FInner.StretchDraw(r, i); }
  void StretchDraw(const TRect& r, const QImage& i, TColor t) override { FInner.StretchDraw(r, i, t); }
  void StretchDraw(const TRect& r, const TMVPicture& p) override { FInner.StretchDraw(r, p); }
  void SelectClipRegion(const std::optional<TMVRegion>& r) override { FInner.SelectClipRegion(r); }
  void OffsetClipRegion(int32_t dx, int32_t dy) override { FInner.OffsetClipRegion(dx, dy); }
  std::optional<TMVRegion> ClipRegion() const override { return FInner.ClipRegion(); }
  void Save() override { FInner.Save(); }
  void Restore() override { FInner.Restore(); }
  QPainter& Painter() override { return FInner.Painter(); }

 private:
  // A reference: this class neither owns nor deletes the inner surface.
  TMVSurface& FInner;
  int32_t FBreakExtra = 0;
  int32_t FBreakCount = 0;
};
