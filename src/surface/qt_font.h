#pragma once

#include <QFont>

#include "surface/drawing_tools.h"

// The Qt font for a surface font: a positive height is the cell height
// (ascent + descent), a negative one the character height, both in logical units.
QFont ToQFont(const TMVFont& font);
