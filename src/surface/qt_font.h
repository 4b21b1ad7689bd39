#pragma once

#include <QFont>

#include "surface/drawing_tools.h"
#include "surface/geometry.h"

// The Qt font for a surface font: a positive height is the cell height
// (ascent + descent), a negative one the character height, both in logical units.
QFont ToQFont(const TMVFont& font);

// Advance width and cell height of text in font, in the font's units. The
// measure does not depend on the device, so it is kept for the next draw:
// paragraphs measure every word on every frame.
TSize MeasuredExtent(const QFont& font, const QString& text);
