#pragma once

// Rendering elements into 600 dpi images, and reading the pixels back in
// label units.

#include <QImage>
#include <memory>

#include "elements/recording_surface.h"
#include "model/custom_lab.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

inline constexpr int kDpi = 600;

// Label units (1/100 mm) to pixels at 600 dpi, rounded.
int Px(int32_t units);

// A white page the size of the document's label, with a surface mapped to
// label units and a recording surface over it; 600 dpi unless a printer's
// resolution is asked for.
class TLabelCanvas {
 public:
  explicit TLabelCanvas(const TMVCustomLab& lab, int dpi = kDpi);
  ~TLabelCanvas();
  TRecordingSurface& Surface() { return *FRecording; }
  // Ends painting and gives the picture.
  const QImage& Image();
  // Saves the picture for a person to look at.
  void Save(const QString& name);

 private:
  QImage FImage;
  std::unique_ptr<TMVPainterSurface> FPainter;
  std::unique_ptr<TRecordingSurface> FRecording;
};

// Bounding box (pixels) of the pixels that match a test; empty when none.
QRect BoxOf(const QImage& image, bool (*match)(QRgb));
bool IsInk(QRgb c);   // anything but white
bool IsDark(QRgb c);  // near black
bool IsGrey(QRgb c);  // near 0x808080
bool IsRed(QRgb c);   // near pure red
