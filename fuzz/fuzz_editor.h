#pragma once

// The tests' editor link with marks shown and a paint of the whole label at
// every update, as the design editor does, so that a loaded label attaches
// its elements to its layouts again and draws their editor marks.

#include <QImage>
#include <algorithm>

#include "model/custom_lab.h"
#include "model/fake_editor.h"
#include "surface/painter_surface.h"

class TFuzzEditor final : public TFakeEditor {
 public:
  explicit TFuzzEditor(TMVCustomLab& lab) : FLab(lab) { lab.SetEditor(this); }
  ~TFuzzEditor() override { FLab.SetEditor(nullptr); }
  TFuzzEditor(const TFuzzEditor&) = delete;
  TFuzzEditor& operator=(const TFuzzEditor&) = delete;

  // Repaints are not recorded: a label may ask for many.
  void RequestRepaint(TMVRepaintKind, bool, const QString&) override {}
  void UpdateEditor(bool) override { Paint(); }
  bool IsDrawing() const override { return false; }
  // Nothing is kept selected: a loaded label may delete what it selected.
  void Select(TMVElement*) override {}
  void Unselect(TMVElement*) override {}
  bool ShowMarks() const override { return true; }
  TSize CanvasSize() const override {
    return {std::max(0, FLab.Measure().WidthRaw() / 100), std::max(0, FLab.Measure().HeightRaw() / 100)};
  }

 private:
  // A small picture of the whole label on the editor target.
  void Paint() {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    TMVPainterSurface surface(&image);
    const TSize label{std::max(1, FLab.Measure().WidthRaw()), std::max(1, FLab.Measure().HeightRaw())};
    surface.SetMapping({0, 0}, label, {0, 0}, {48, 48});
    FLab.DrawLabel(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }

  TMVCustomLab& FLab;
};
