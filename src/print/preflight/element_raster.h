#pragma once

// One element drawn on its own, as printing draws it, into a transparent
// image of its label with a border around it: what the element inks, and
// where.

#include <QImage>
#include <QRect>

#include "model/model_types.h"
#include "surface/geometry.h"

class TMVCustomLab;
class TMVElement;

struct TMVElementRaster {
  QImage Image;  // transparent where the element leaves the label alone
  QRect Label;   // the label's pixels inside the image
  QRect Hole;    // a round label's central hole; empty when none
  QRect Ink;     // the box of every inked pixel; empty when none
  bool Round = false;
  int Dpi = 0;
};

TMVElementRaster RenderAlone(const TMVCustomLab& lab, TMVElement& element, int dpi, TMVFillType fill);
// Whether the element inks any pixel outside its label (outside the circle
// of a round label, or in its hole).
bool InkOutside(const TMVElementRaster& raster);
// Whether the element prints anything darker than mid grey, as it shows on
// white stock, well inside area (label units).
bool DarkIn(const TMVElementRaster& raster, const TRect& area);
// The raster's ink box in label units (1/100 mm), widened by margin.
TRect InkArea(const TMVElementRaster& raster, int32_t margin);
// The part area (label units) of what the element prints, drawn at dpi on
// white stock and in grey, as a scanner sees it.
QImage RenderOnWhite(TMVElement& element, int dpi, TMVFillType fill, const TRect& area);
