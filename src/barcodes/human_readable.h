#pragma once

// The human-readable line of a linear barcode: EAN and UPC digits in their
// groups beside and between the guard bars, every other symbology's text
// centred under the bars.

#include <QString>
#include <string_view>

class TMVSurface;
class TTurn;
struct TLinearSymbol;

// width: the symbol's width with its quiet zones; the turn's anchor is the
// symbol's top-left corner.
void DrawHumanReadable(TMVSurface& surface, const TTurn& turn, const TLinearSymbol& symbol, std::string_view pattern,
                       int32_t width, const QString& text);
