/*
 * Renders labels into white images at a chosen resolution and measures the result. TLabelCanvas
 * stacks a recording surface on a painter surface over its image, and Image() tears both down
 * before the pixels are read. Px, BoxOf and the colour tests turn units and pixels into values
 * that assertions compare.
 */
#include "elements/label_render.h"

#include "common/arith.h"
#include "support/test_support.h"

// For example, 2540 units give 600 pixels.
int Px(int32_t units) { return MulDiv(units, kDpi, 2540); }

TLabelCanvas::TLabelCanvas(const TMVCustomLab& lab, int dpi)
    : FImage(
          BlankImage(MulDiv(lab.Measure().WidthRaw(), dpi, 2540), MulDiv(lab.Measure().HeightRaw(), dpi, 2540), dpi)) {
  FPainter = std::make_unique<TMVPainterSurface>(&FImage);
  FPainter->SetMapping({0, 0}, {2540, 2540}, {0, 0}, {dpi, dpi});
  FRecording = std::make_unique<TRecordingSurface>(*FPainter);
}

TLabelCanvas::~TLabelCanvas() = default;

const QImage& TLabelCanvas::Image() {
  // The recording surface wraps the painter surface, so it is destroyed first.
  FRecording.reset();
  FPainter.reset();
  return FImage;
}

void TLabelCanvas::Save(const QString& name) { SaveTestImage(Image(), name); }

QRect BoxOf(const QImage& image, bool (*match)(QRgb)) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (match(line[x])) box |= QRect(x, y, 1, 1);
  }
  return box;
}

namespace {
bool Near(QRgb c, int r, int g, int b, int tolerance) {
  return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
         std::abs(qBlue(c) - b) <= tolerance;
}
}  // namespace

// Alpha is ignored, so any colour but pure white counts.
bool IsInk(QRgb c) { return (c & 0xFFFFFF) != 0xFFFFFF; }
bool IsDark(QRgb c) { return Near(c, 0, 0, 0, 60); }
bool IsGrey(QRgb c) { return Near(c, 128, 128, 128, 12); }
bool IsRed(QRgb c) { return Near(c, 255, 0, 0, 40); }
