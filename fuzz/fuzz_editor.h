#pragma once

// An editor link for the fuzz target: one pixel per millimetre, and a paint
// of the whole label at every update, as the design editor does, so that a
// loaded label attaches its elements to its layouts again.

#include <QImage>
#include <algorithm>

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "surface/painter_surface.h"

class TFuzzEditor final : public TMVEditorLink {
 public:
  explicit TFuzzEditor(TMVCustomLab& lab) : FLab(lab) { lab.SetEditor(this); }
  ~TFuzzEditor() override { FLab.SetEditor(nullptr); }
  TFuzzEditor(const TFuzzEditor&) = delete;
  TFuzzEditor& operator=(const TFuzzEditor&) = delete;

  // A small picture of the whole label on the editor target.
  void Paint() {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    TMVPainterSurface surface(&image);
    const TSize label{std::max(1, FLab.Measure().WidthRaw()), std::max(1, FLab.Measure().HeightRaw())};
    surface.SetMapping({0, 0}, label, {0, 0}, {48, 48});
    FLab.DrawLabel(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }

  void RequestRepaint(int, bool, const QString&) override {}
  void LabelSizeChanged() override {}
  void UpdateEditor(bool) override { Paint(); }
  bool IsDrawing() const override { return false; }
  int32_t LabelToPixelX(int32_t x) const override { return x / 100; }
  int32_t LabelToPixelY(int32_t y) const override { return y / 100; }
  int32_t PixelToLabelX(int32_t px) const override { return px * 100; }
  int32_t PixelToLabelY(int32_t py) const override { return py * 100; }
  TSize CanvasSize() const override {
    return {std::max(0, FLab.Measure().WidthRaw() / 100), std::max(0, FLab.Measure().HeightRaw() / 100)};
  }
  bool SnapsToGrid() const override { return false; }
  int32_t GridStepX() const override { return 100; }
  int32_t GridStepY() const override { return 100; }
  void Select(TMVElement*) override {}
  void Unselect(TMVElement*) override {}
  void ClearSelection() override {}
  int SelectedCount() const override { return 0; }
  void DrawSelectionMarks(TMVElement&, TMVSurface&, const TMVSelectionMarks&) override {}
  bool ShowMarks() const override { return true; }
  TColor MarkColor() const override { return clRed; }
  void ShowGuideMarkers(bool) override {}
  void MoveGuideMarkers(int32_t, int32_t) override {}
  void ClearRulerSelection() override {}
  TMVEditorFileSettings FileSettings() const override { return FSettings; }
  void ApplyFileSettings(const TMVEditorFileSettings& settings) override { FSettings = settings; }
  TColor BackgroundColor() const override { return clWhite; }

 private:
  TMVCustomLab& FLab;
  TMVEditorFileSettings FSettings;
};
