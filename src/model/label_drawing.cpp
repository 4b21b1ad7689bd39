// Drawing the whole label: background, elements back to front, frame.

#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/element.h"
#include "surface/surface.h"

// The editor and the open dialog always show the background; other draw types show it only when it
// is set to print. The saved state restores the surface afterwards.
void TMVCustomLab::DrawBackground(TMVSurface& surface, const TRect& r, TMVDrawType drawType) {
  const bool always = drawType == TMVDrawType::tdLab || drawType == TMVDrawType::tdOpenDialog;
  if (!always && !FBackSurf.Print()) return;
  const TMVSavedState saved(surface);
  FBackSurf.Draw(surface, r, drawType);
}

void TMVCustomLab::DrawFrame(TMVSurface& surface, const TRect& r) {
  const TMVSavedState saved(surface);
  FFrame.Draw(surface, r, FMeasure.LabelType() == TMVLabelType::ltCircle);
}

// Walks the list from last to first, so the first element ends on top. Members of an existing
// layout are skipped, and so are selected elements in the editor view.
void TMVCustomLab::DrawElements(TMVSurface& surface, TPoint pos, TMVDrawType drawType, TMVFillType fill) {
  for (int i = ElementCount() - 1; i >= 0; --i) {
    TMVElement* e = ElementAt(i);
    if (e->IDLayout > 0 && FindLayout(e->IDLayout)) continue;         // drawn by its layout
    if (drawType == TMVDrawType::tdLab && e->IsSelected()) continue;  // drawn on the selection layer
    const TMVSavedState saved(surface);
    e->Draw(surface, pos, drawType, fill);
  }
}

void TMVCustomLab::DrawLabel(TMVSurface& surface, TPoint pos, TMVDrawType drawType, TMVFillType fill) {
  FCurDrawType = drawType;
  const TRect r{pos.x, pos.y, pos.x + FMeasure.WidthRaw(), pos.y + FMeasure.HeightRaw()};
  DrawBackground(surface, r, drawType);
  DrawElements(surface, pos, drawType, fill);
  // The frame is drawn last, so it lies over the background and the elements.
  DrawFrame(surface, r);
}

// Draws a thumbnail 260 wide with its height scaled to the label, so a 1000 by 500 label gives 260
// by 130. The sizes are floored at 1 so there is no division by zero or empty picture.
TMVPicture TMVCustomLab::GetMetafile() {
  const int32_t w = std::max(1, FMeasure.WidthRaw());
  const int32_t width = 260;
  const auto height = static_cast<int32_t>(static_cast<int64_t>(width) * FMeasure.HeightRaw() / w);
  TMVPicture picture(width, std::max(1, height));
  auto surface = picture.Record();
  FCurDrawType = TMVDrawType::tdOpenDialog;
  // The background is drawn in the thumbnail's own pixels, the rest in label units.
  DrawBackground(*surface, {0, 0, width, height}, TMVDrawType::tdOpenDialog);
  // Maps label units onto the thumbnail's pixels for the elements and the frame that follow.
  surface->SetMapping({0, 0}, {w, std::max(1, FMeasure.HeightRaw())}, {0, 0}, {width, std::max(1, height)});
  DrawElements(*surface, {0, 0}, TMVDrawType::tdOpenDialog, TMVFillType::ftNone);
  DrawFrame(*surface, {0, 0, FMeasure.WidthRaw(), FMeasure.HeightRaw()});
  // Releases the recording surface before the picture is returned.
  surface.reset();
  return picture;
}
