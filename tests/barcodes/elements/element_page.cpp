/*
 * Builds the test document and draws single elements to images. TCodeLab registers the barcode
 * kinds and binds its one-record data set. RenderElement first draws in editor mode through
 * DrawnFrame to learn the element's box, then shifts the element so the box sits kBorder inside a
 * white image, draws it for the chosen target, and restores its position.
 */
#include "barcodes/elements/element_page.h"

#include <memory>

#include "barcodes/barcode_kinds.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

namespace {
constexpr int32_t kBorder = 500;

// 2540 units make an inch; the +1 rounds up, so 500 units at 300 dpi give 500·300/2540 = 59, then
// 60 pixels.
int Pixels(int32_t units, int dpi) { return static_cast<int>(static_cast<int64_t>(units) * dpi / 2540) + 1; }
}  // namespace

TCodeLab::TCodeLab() {
  RegisterBarcodeKinds();
  SetDataSet(&Record);
}

TRect DrawnFrame(TMVElement& element) {
  QImage scratch = BlankImage(4, 4, 96);
  TMVPainterSurface surface(&scratch);
  element.Draw(surface, {0, 0}, TMVDrawType::tdLab, TMVFillType::ftNone);
  return element.Frame();
}

QImage RenderElement(TMVElement& element, int dpi, TMVDrawType target, TMVFillType fill) {
  const TPoint anchor = element.P1();
  const TRect frame = DrawnFrame(element);
  element.SetP1Raw({anchor.x - frame.Left + kBorder, anchor.y - frame.Top + kBorder});
  QImage image = BlankImage(Pixels(frame.Width() + 2 * kBorder, dpi), Pixels(frame.Height() + 2 * kBorder, dpi), dpi);
  {
    TMVPainterSurface surface(&image);
    surface.SetMapping({0, 0}, {2540, 2540}, {0, 0}, {dpi, dpi});
    element.Draw(surface, {0, 0}, target, fill);
  }
  element.SetP1Raw(anchor);
  return image;
}
