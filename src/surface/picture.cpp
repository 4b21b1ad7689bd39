#include "surface/picture.h"

#include "surface/painter_surface.h"

std::unique_ptr<TMVSurface> TMVPicture::Record() {
  FPicture = QPicture();
  return std::make_unique<TMVPainterSurface>(&FPicture);
}
