#pragma once

// A recorded vector picture (preview pages, thumbnails) with its logical size;
// replayed by TMVSurface::StretchDraw onto any other surface at any scale.

#include <QPicture>
#include <memory>

#include "surface/geometry.h"

class TMVSurface;

class TMVPicture {
 public:
  TMVPicture() = default;
  TMVPicture(int32_t width, int32_t height) : FWidth(width), FHeight(height) {}

  // A surface that records into this picture until it is destroyed; its
  // logical units are the picture's own.
  std::unique_ptr<TMVSurface> Record();

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  bool IsEmpty() const { return FPicture.isNull(); }
  const QPicture& Recording() const { return FPicture; }

 private:
  QPicture FPicture;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
};
