#pragma once

// The 48 predefined vector symbols, chosen by number.

#include "elements/symbol/symbol_canvas.h"

class TMVSurface;

inline constexpr int kPredefinedSymbols = 48;

// Draws symbol num (1..48; any other number draws nothing) in the square
// of side width whose anchor corner is anchor, turned counter-clockwise by
// angle (0, 90, 180, 270) about the anchor.
void DrawPredefinedSymbol(TMVSurface& surface, TPoint anchor, int32_t width, int num, const TSymbolColors& colors,
                          int angle);
