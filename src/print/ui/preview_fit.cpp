#include "print/ui/preview_fit.h"

#include "common/arith.h"

namespace {
int Scale(int a, int b, int c) { return c == 0 ? 0 : MulDiv(a, b, c); }

// Width or height fixed by the scroll box, the other side by the page's
// proportions, the box centred along the other side.
QRect FitWhole(int pw, int ph, int w, int h) {
  if (static_cast<int64_t>(w) * ph > static_cast<int64_t>(pw) * h) {
    const int height = h - 2;
    const int width = Scale(height, pw, ph);
    return {(w - width) / 2, 0, width, height};
  }
  const int width = w - 2;
  const int height = Scale(width, ph, pw);
  return {0, (h - height) / 2, width, height};
}
}  // namespace

QRect FitPaperBox(const TMVPaperFit& fit) {
  const int w = fit.Box.width();
  const int h = fit.Box.height();
  const int pw = fit.Page.width();
  const int ph = fit.Page.height();
  switch (fit.State) {
    case TMVVisualState::vsNone:
      return {24, 24, w - 48, h - 48};
    case TMVVisualState::vsOnePage:
      return FitWhole(pw, ph, w, h);
    case TMVVisualState::vsTwoPage:
      // Two pages side by side with 24 pixels between them.
      return FitWhole(pw + pw + 24, ph, w, h);
    case TMVVisualState::vsWidth: {
      int width = w;
      int height = Scale(width, ph, pw);
      if (height > h - 2) {
        width -= fit.ScrollBarWidth + 2;
        height = Scale(width, ph, pw);
      }
      return {0, 0, width, height};
    }
    case TMVVisualState::vsZoom: {
      const int width = Scale(fit.Fitted.width(), fit.Zoom, 100);
      const int height = Scale(fit.Fitted.height(), fit.Zoom, 100);
      return {width < w ? (w - width) / 2 : 0, height < h ? (h - height) / 2 : 0, width, height};
    }
  }
  return {};
}
