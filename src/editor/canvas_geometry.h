#pragma once

// The size of the label canvas for a zoom: the fixed zooms show the label at
// a scale of its real size on the screen, the two fit modes fill the scroll
// box's client area.

#include "editor/editor_types.h"
#include "surface/geometry.h"

struct TMVCanvasGeometry {
  TSize Canvas;       // pixels
  double Factor = 1;  // 1.0 = real size
};

// Scale factor of a fixed zoom; the fit modes have none and give 1.0.
double ZoomFactor(TMVZoom zoom);

// label: label size in 1/100 mm, or 0 x 0 without a document; client: the
// scroll box's client size; dpi: screen pixels per inch.
TMVCanvasGeometry CanvasGeometry(TMVZoom zoom, TSize label, TSize dpi, TSize client);
