#pragma once

// An editor link that paints the label whenever the document asks for an
// update, as the design editor does, so that elements know their boxes in
// pixels (one pixel per millimetre) when layouts take their members.

#include <QImage>

#include "model/custom_lab.h"
#include "model/fake_editor.h"
#include "surface/painter_surface.h"

class TPaintingEditor : public TFakeEditor {
 public:
  explicit TPaintingEditor(TMVCustomLab& lab) : FLab(lab) {
    lab.SetEditor(this);
    LabelSizeChanged();
  }
  ~TPaintingEditor() override { FLab.SetEditor(nullptr); }
  TPaintingEditor(const TPaintingEditor&) = delete;
  TPaintingEditor& operator=(const TPaintingEditor&) = delete;

  void LabelSizeChanged() override { Canvas = {FLab.Measure().WidthRaw() / 100, FLab.Measure().HeightRaw() / 100}; }
  void UpdateEditor(bool) override { Paint(); }
  void Paint() {
    QImage image(std::max(1, Canvas.cx), std::max(1, Canvas.cy), QImage::Format_ARGB32);
    image.fill(Qt::white);
    TMVPainterSurface surface(&image);
    surface.SetMapping({0, 0}, {100, 100}, {0, 0}, {1, 1});
    FLab.DrawLabel(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  }

 private:
  TMVCustomLab& FLab;
};
