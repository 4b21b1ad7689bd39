#pragma once

// One element drawn on its own, as printing draws it, into a transparent
// image of its label with a border around it: what the element inks, and
// where.

#include <QImage>
#include <QRect>

#include "model/model_types.h"

class TMVCustomLab;
class TMVElement;

struct TMVElementRaster {
  QImage Image;  // transparent where the element leaves the label alone
  QRect Label;   // the label's pixels inside the image
  bool Round = false;
};

TMVElementRaster RenderAlone(const TMVCustomLab& lab, TMVElement& element, int dpi, TMVFillType fill);
// Whether the element inks any pixel outside its label (outside the circle
// of a round label).
bool InkOutside(const TMVElementRaster& raster);
// The element's ink in black and white, as a scanner sees it on white stock.
QImage OnWhite(const QImage& image);
