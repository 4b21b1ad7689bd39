#pragma once

// Marks that elements queue while the editor paints them, and that the
// editor draws after the elements and reads for hit testing (pixels).

#include <cstdint>

#include "surface/geometry.h"

// A handle pair or a line-tool reference mark: Tipo says which images the
// editor draws at Pos1 and Pos2.
struct TMvSel {
  uint16_t Tipo = 0;
  TPoint Pos1;
  TPoint Pos2;
};
