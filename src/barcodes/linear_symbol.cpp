/*
 * Measures and draws a linear barcode from its pattern, where each character is one code.
 * BarWidths gives each code's width and CodeKind gives its bar shape. LinearSymbolSize gives the
 * box of margins, bars and the optional text line. DrawLinearSymbol fills the background over that
 * same box, collects the bars under the symbol's turn and fills them in a single pass, then draws
 * the text.
 */
#include "barcodes/linear_symbol.h"

#include "barcodes/encoders/linear/element_codes.h"
#include "barcodes/human_readable.h"
#include "barcodes/turned_drawing.h"
#include "common/arith.h"
#include "surface/surface.h"

TSize LinearSymbolSize(const TLinearSymbol& symbol, std::string_view pattern) {
  const TBarWidths widths = BarWidths(symbol.CodeType, symbol.BarWidth, symbol.Factor);
  // The text line adds FontHeight to the height only when the number is shown.
  const int64_t text = symbol.ShowNumber ? symbol.FontHeight : 0;
  return {Coord(PatternWidth(pattern, widths, symbol.LeftMargin)),
          Coord(int64_t{symbol.TopMargin} + symbol.BHeight + text)};
}

void DrawLinearSymbol(TMVSurface& surface, TPoint xy, const TLinearSymbol& symbol, std::string_view pattern,
                      const QString& text) {
  const TBarWidths widths = BarWidths(symbol.CodeType, symbol.BarWidth, symbol.Factor);
  const TSize size = LinearSymbolSize(symbol, pattern);
  const TTurn turn(xy, symbol.Angle);
  // A clear pen keeps the fills from getting an outline.
  surface.SetPen({symbol.Color, 0, TPenStyle::psClear});
  if (!symbol.Transparent) {
    surface.SetBrush({symbol.BackColor, TBrushStyle::bsSolid});
    // The box comes from LinearSymbolSize, so the background matches the measured size.
    turn.Fill(surface, xy.x, xy.y, int64_t{xy.x} + size.cx, int64_t{xy.y} + size.cy);
  }

  surface.SetBrush({symbol.Color, TBrushStyle::bsSolid});
  const int64_t top = int64_t{xy.y} + symbol.TopMargin;
  const int64_t bottom = top + symbol.BHeight;
  // Short bars are the lower two fifths of the bar height, truncated: for BHeight 101 the product
  // 202 / 5 gives 40.
  const int64_t shortTop = bottom - int64_t{symbol.BHeight} * 2 / 5;
  // Guard bars reach three quarters of the font height below the other bars, into the text line.
  const int64_t guardBottom = bottom + MulDiv(symbol.FontHeight, 3, 4);
  int64_t x = int64_t{xy.x} + symbol.LeftMargin;
  TTurnedFills bars(turn);
  for (const char code : pattern) {
    const int32_t w = CodeWidth(code, widths);
    // Every bar is filled up to x + w - 1 and a fill excludes its right
    // edge, so a bar covers one unit less than its width.
    switch (CodeKind(code)) {
      case TBarKind::bkBar:
        bars.Add(x, top, x + w - 1, bottom);
        break;
      case TBarKind::bkGuardBar:
        bars.Add(x, top, x + w - 1, guardBottom);
        break;
      case TBarKind::bkShortBar:
        bars.Add(x, shortTop, x + w - 1, bottom);
        break;
      // Spaces and other kinds draw nothing, but x still moves forward by their width.
      default:
        break;
    }
    x += w;
  }
  bars.Fill(surface);
  // size.cx is the full symbol width, which DrawHumanReadable uses to centre the text of other
  // symbologies.
  if (symbol.ShowNumber) DrawHumanReadable(surface, turn, symbol, pattern, size.cx, text);
}
