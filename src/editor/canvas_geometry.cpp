#include "editor/canvas_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Scale of the fixed zooms zm50 ... zm500.
constexpr std::array kZoomFactors{0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};

// "Rounded" without qualification: halves to even; kept in range for
// absurd label sizes, which Limit then brings down.
int32_t Round(double v) { return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0)); }

// Room the canvas leaves in the scroll box: its 12-pixel borders plus a
// little, and the width of a vertical scroll bar when one will appear.
constexpr int32_t kBorders = 28;
constexpr int32_t kBordersWithScrollBar = 46;
constexpr int32_t kScrollBarThreshold = 16;

// Each layer of the canvas is a bitmap: a label metres wide at 500 % would
// ask for gigabytes, so the canvas is scaled down to stay within these.
constexpr double kMaxCanvasPixels = 32.0 * 1024 * 1024;
constexpr double kMaxCanvasSide = 32767;

// Shrinks the canvas and its scale alike when it exceeds the limits.
void Limit(TMVCanvasGeometry& g) {
  const double w = g.Canvas.cx;
  const double h = g.Canvas.cy;
  const double s = std::min({1.0, std::sqrt(kMaxCanvasPixels / (w * h)), kMaxCanvasSide / w, kMaxCanvasSide / h});
  if (s >= 1.0) return;
  g.Canvas = {std::max(1, static_cast<int32_t>(w * s)), std::max(1, static_cast<int32_t>(h * s))};
  g.Factor *= s;
}
}  // namespace

double ZoomFactor(TMVZoom zoom) {
  const auto i = static_cast<size_t>(zoom);
  return i < kZoomFactors.size() ? kZoomFactors[i] : 1.0;
}

TMVCanvasGeometry CanvasGeometry(TMVZoom zoom, TSize label, TSize dpi, TSize client) {
  const bool document = label.cx > 0 && label.cy > 0;
  // Without a document the canvas stands for a 300 x 200 pixel label.
  const double w = document ? label.cx : 300.0;
  const double h = document ? label.cy : 200.0;
  const double dpiX = std::max(1, dpi.cx);
  const double dpiY = std::max(1, dpi.cy);
  TMVCanvasGeometry g;
  if (zoom != TMVZoom::zmWidth && zoom != TMVZoom::zmFitAll) {
    g.Factor = ZoomFactor(zoom);
    g.Canvas = document ? TSize{Round(g.Factor * w * dpiX / 2540), Round(g.Factor * h * dpiY / 2540)}
                        : TSize{Round(g.Factor * w), Round(g.Factor * h)};
  } else {
    int32_t c = client.cx - kBorders;
    int32_t ch = Round(c / w * h);
    if (ch > client.cy - kScrollBarThreshold) {
      if (zoom == TMVZoom::zmWidth) {
        c = client.cx - kBordersWithScrollBar;
        ch = Round(c / w * h);
      } else {
        ch = client.cy - kBorders;
        c = Round(ch / h * w);
      }
    }
    // A window too small for the borders still gets a canvas of one pixel.
    g.Canvas = {std::max(1, c), std::max(1, ch)};
    g.Factor = document ? g.Canvas.cx * 2540.0 / (w * dpiX) : g.Canvas.cx / 300.0;
  }
  g.Canvas = {std::max(1, g.Canvas.cx), std::max(1, g.Canvas.cy)};
  Limit(g);
  return g;
}
