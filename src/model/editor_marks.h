#pragma once

// Marks that elements queue while the editor paints them, and that the
// editor draws after the elements and reads for hit testing (pixels).

#include <cstdint>

#include "surface/geometry.h"

// Tipo of a handle pair in the document's SelectArray.
enum TMvSelKind : uint16_t {
  skLineEnds = 1,     // the two ends of a selected line
  skHandles = 2,      // side handles of the only selected element
  skGroupHandles = 3  // side handles of one element among several selected
};

// Tipo of a reference mark of the line tools in the document's RefArray.
enum TMvRefKind : uint16_t {
  rfTrimHorizontal = 1,
  rfTrimVertical = 2,
  rfExtendHorizontal = 3,
  rfExtendVertical = 4,
  rfReference = 5  // a join line, or the middle lines of a reference rectangle
};

// A handle pair or a line-tool reference mark: Tipo says which images the
// editor draws at Pos1 and Pos2.
struct TMvSel {
  uint16_t Tipo = 0;
  TPoint Pos1;
  TPoint Pos2;
};
