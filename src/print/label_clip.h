#pragma once

// Round labels on printer pages: the page is clipped once to the union of
// the circles of all label cells on the sheet, so nothing drawn for a label
// leaves its circle.

#include "surface/geometry.h"
#include "surface/region.h"

class TMVCustomLab;

// offset: the printable area's top-left corner on the paper (1/100 mm).
TMVRegion SheetClipRegion(const TMVCustomLab& lab, TPoint offset);
