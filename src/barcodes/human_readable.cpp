#include "barcodes/human_readable.h"

#include "barcodes/encoders/linear/element_codes.h"
#include "barcodes/linear_symbol.h"
#include "barcodes/turned_drawing.h"
#include "common/arith.h"
#include "surface/surface.h"

namespace {
// Places pieces of the line relative to the symbol's top-left corner.
class TLineWriter {
 public:
  TLineWriter(TMVSurface& surface, const TTurn& turn, const TLinearSymbol& symbol, std::string_view pattern)
      : FSurface(surface),
        FTurn(turn),
        FSymbol(symbol),
        FPattern(pattern),
        FWidths(BarWidths(symbol.CodeType, symbol.BarWidth, symbol.Factor)) {}

  int64_t Width(const QString& s) const { return FSurface.TextExtent(s).cx; }
  // LeftMargin + the widths of the first k codes.
  int64_t Pos(size_t k) const {
    int64_t x = FSymbol.LeftMargin;
    for (size_t i = 0; i < k && i < FPattern.size(); ++i) x += CodeWidth(FPattern[i], FWidths);
    return x;
  }
  // Left-aligned at x (relative to the symbol), text top below the bars.
  void At(int64_t x, const QString& s) const {
    const TPoint anchor = FTurn.Anchor();
    const TPoint p = FTurn.Point(anchor.x + x, int64_t{anchor.y} + FSymbol.TopMargin + FSymbol.BHeight);
    FSurface.TextOut(p.x, p.y, s);
  }
  // Centred on x; half the width truncated toward zero.
  void Centred(int64_t x, const QString& s) const { At(x - Width(s) / 2 + FSymbol.Distance, s); }
  // Left of the bars: the number system digit of EAN-13 and UPC.
  void Before(const QString& s) const {
    At(int64_t{FSymbol.LeftMargin} - Width(s) - 2 * int64_t{FSymbol.BarWidth} + FSymbol.Distance, s);
  }
  // Right of the bars, after code k: the check digit of UPC.
  void After(size_t k, const QString& s) const { At(Pos(k) + 2 * int64_t{FSymbol.BarWidth}, s); }

 private:
  TMVSurface& FSurface;
  const TTurn& FTurn;
  const TLinearSymbol& FSymbol;
  std::string_view FPattern;
  TBarWidths FWidths;
};
}  // namespace

void DrawHumanReadable(TMVSurface& surface, const TTurn& turn, const TLinearSymbol& symbol, std::string_view pattern,
                       int32_t width, const QString& text) {
  TMVFont font;
  font.Name = symbol.FontName;
  font.Height = symbol.FontHeight;
  font.Color = symbol.Color;
  // Whole turns dropped first: any angle a damaged file holds stays in range.
  font.Escapement = symbol.Angle % 360 * 10;
  surface.SetFont(font);
  surface.SetBrush({symbol.BackColor, TBrushStyle::bsClear});
  surface.SetTextCharacterExtra(symbol.Distance);

  const TLineWriter line(surface, turn, symbol, pattern);
  // The positions are those of the guard and centre patterns: code 15 is the
  // middle of the left half of EAN-13, UPC-A and UPC-E, code 44 of the right half.
  switch (symbol.CodeType) {
    case TMVBar::EAN13:
      line.Before(text.left(1));
      line.Centred(line.Pos(15), text.mid(1, 6));
      line.Centred(line.Pos(44), text.mid(7, 6));
      break;
    case TMVBar::EAN8:
      line.Centred(line.Pos(11), text.mid(0, 4));
      line.Centred(line.Pos(32), text.mid(4, 4));
      break;
    case TMVBar::UPCA:
      line.Before(text.left(1));
      line.Centred(line.Pos(15), text.mid(0, 6));
      line.Centred(line.Pos(44), text.mid(6, 6));
      line.After(59, text.mid(11, 1));
      break;
    case TMVBar::UPCE0:
      line.Before(text.left(1));
      line.Centred(line.Pos(15), text.mid(1, 6));
      line.After(33, text.mid(7, 1));
      break;
    default: {
      const int64_t centre = RoundHalfUp(width / 2.0) + symbol.Distance / 2;
      line.At(centre - line.Width(text) / 2, text);
      break;
    }
  }
  surface.SetTextCharacterExtra(0);
}
