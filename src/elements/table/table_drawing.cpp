// Drawing a table: background, title, header, rows, footer and grid, laid
// out in the table's own frame and turned with it.

#include <algorithm>

#include "elements/table/table.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "model/outline.h"
#include "surface/surface.h"

namespace {
// Bands of alternating colour stop here, as the rows do.
constexpr int kMaxBands = 10000;

// The extent of a cell across the rows.
struct TBand {
  int64_t Top;
  int64_t Bottom;
};

int32_t Clamp(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -4 * kMaxLength, 4 * kMaxLength)); }

// The table's own frame: u runs along the columns, v down the rows; a point
// (u, v) lands on the label according to the table's turn.
class TTableFrame {
 public:
  TTableFrame(TPoint p1, TPoint p2, int turn, TPoint po) : FP1(p1 + po), FP2(p2 + po), FTurn(turn) {}

  TPoint At(int64_t u, int64_t v) const {
    switch (FTurn) {
      case 90:
        return {Clamp(FP1.x + v), Clamp(FP2.y - u)};
      case 180:
        return {Clamp(FP2.x - u), Clamp(FP2.y - v)};
      case 270:
        return {Clamp(FP2.x - v), Clamp(FP1.y + u)};
      default:
        return {Clamp(FP1.x + u), Clamp(FP1.y + v)};
    }
  }
  TRect Band(int64_t u0, int64_t v0, int64_t u1, int64_t v1) const { return RectFromPoints(At(u0, v0), At(u1, v1)); }
  int Turn() const { return FTurn; }

  void Fill(TMVSurface& surface, const TRect& band, TColor color) const {
    surface.SetBrush({color, TBrushStyle::bsSolid});
    surface.FillRect(band);
  }
  void Line(TMVSurface& surface, int64_t u0, int64_t v0, int64_t u1, int64_t v1) const {
    const TPoint a = At(u0, v0);
    const TPoint b = At(u1, v1);
    surface.MoveTo(a.x, a.y);
    surface.LineTo(b.x, b.y);
  }
  // A text in a cell from `start` to `start + width` along u and over the
  // band [top, bottom] across, its own top at v, inset by g from the cell's
  // sides. False when the text does not fit its cell.
  bool Text(TMVSurface& surface, const TCellStyle& style, const QString& text, int64_t start, int64_t width, int32_t g,
            TBand band, int64_t v) const {
    surface.SetFont({style.FontName, style.FontHeight, style.Bold, style.Italic, style.Underline, false,
                     style.FontColor, FTurn * 10});
    surface.SetBrush({clWhite, TBrushStyle::bsClear});
    surface.SetTextCharacterExtra(0);
    const int64_t textWidth = surface.TextExtent(text).cx;
    int64_t u = start + g;
    if (style.Align == TTextFormat::tfRight)
      u = start + width - g - textWidth;
    else if (style.Align != TTextFormat::tfLeft)
      u = start + width / 2 - textWidth / 2;
    const TPoint at = At(u, v);
    surface.TextOut(at.x, at.y, text);
    // A rounded cell height may pass its band by a unit or two.
    constexpr int64_t kGrace = 2;
    return text.isEmpty() || (u >= start && u + textWidth <= start + width && v + kGrace >= band.Top &&
                              v + surface.TextExtent(text).cy <= band.Bottom + kGrace);
  }

 private:
  TPoint FP1;
  TPoint FP2;
  int FTurn;
};

int TurnOf(int angle) { return angle == 90 || angle == 180 || angle == 270 ? angle : 0; }
}  // namespace

void TMVTable::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType) {
  if (!ShouldDraw(drawType)) return;
  Recalc();
  const bool inEditor = drawType == TMVDrawType::tdLab;
  const TTableFrame f(FP1, FP2, TurnOf(FAngle), po);
  const int64_t W = LengthW();
  const int64_t H = LengthH();
  const bool horizontal = FGridStyle == TMVGridStyle::gsHorz || FGridStyle == TMVGridStyle::gsBoth;
  const bool vertical = FGridStyle == TMVGridStyle::gsVert || FGridStyle == TMVGridStyle::gsBoth;
  const int32_t g = horizontal ? FPenWidth : 0;
  const int64_t T = TitleBand();
  const int64_t R0 = T + (HeaderVisible ? HeaderH : 0);
  FLastFit = {};
  const auto cut = [this](bool fits) { FLastFit.CutTexts += fits ? 0 : 1; };

  if (!FTransparent) {
    if (FDrawTable == TMVDrawTable::dtColumns) {
      for (const auto& c : Columns) f.Fill(surface, f.Band(c->PosT, 0, int64_t{c->PosT} + c->ColWidth, H), c->Color());
    } else if (FRowHeight > 0) {
      int64_t start = R0;
      for (int k = 0; start < H && k < kMaxBands; ++k, start += FRowHeight)
        f.Fill(surface, f.Band(0, start, W, std::min(start + FRowHeight, H)), k % 2 == 0 ? FRowColor : FBackColor);
    }
    DrawOutline(surface, RectFromPoints(FP1 + po, FP2 + po), {.Color = FColor, .Width = FPenWidth, .FarEdges = false});
  }

  if (TableTitle.Visible) {
    f.Fill(surface, f.Band(0, 0, W + g, int64_t{TableTitle.Height} + g), TableTitle.BackColor);
    const TCellStyle style{TableTitle.FontName, TableTitle.FontHeight, TableTitle.FontColor, TableTitle.Bold,
                           TableTitle.Italic,   TableTitle.Underline,  TableTitle.Alignment};
    cut(f.Text(surface, style, TableTitle.Text, 0, W, g, {0, TableTitle.Height},
               TableTitle.Height / 2 - TableTitle.FontHeight / 2));
  }

  if (HeaderVisible)
    for (const auto& c : Columns) {
      if (!c->ShowTitle()) continue;
      f.Fill(surface, f.Band(c->PosT, T, int64_t{c->PosT} + c->ColWidth, T + HeaderH), c->TitleColor());
      const TCellStyle style = c->TitleStyle();
      cut(f.Text(surface, style, c->Title(), c->PosT, c->ColWidth, g, {T, T + HeaderH},
                 T + HeaderH / 2 - style.FontHeight / 2));
    }

  auto rowText = [&](const TMVColumn& c, const QString& text, int64_t rowTop) {
    const TCellStyle style = c.ValueStyle();
    cut(f.Text(surface, style, text, c.PosT, c.ColWidth, g, {rowTop, rowTop + FRowHeight},
               rowTop + FRowHeight / 2 - style.FontHeight / 2));
  };
  TMVRecordCursor* detail = FOwner->Detail();
  const bool records = !inEditor && detail && detail->Active();
  for (const auto& c : Columns) c->ResetFooter();
  if (records) {
    // Every detail record counts in the footers, also those beyond the rows that fit.
    for (const auto& c : Columns) c->RefreshFieldKind(*detail);
    detail->First();
    for (int64_t k = 0; !detail->Eof(); ++k) {
      for (const auto& c : Columns) {
        if (k < Rows) rowText(*c, c->CellText(*detail, FOwner->FormatSettings), R0 + k * FRowHeight);
        if (c->ShowFooter()) c->Accumulate(*detail);
      }
      if (k >= Rows) ++FLastFit.DroppedRecords;
      detail->Next();
    }
  } else if (inEditor) {
    for (int i = 0; i < ColumnCount(); ++i)
      rowText(*Columns[static_cast<size_t>(i)], QStringLiteral("Col-%1").arg(i), R0);
  }

  if (FooterVisible)
    for (int i = 0; i < ColumnCount(); ++i) {
      TMVColumn& c = *Columns[static_cast<size_t>(i)];
      if (!c.ShowFooter()) continue;
      c.FooterText = inEditor  ? QStringLiteral("Foot-%1").arg(i)
                     : records ? c.FooterValue(FOwner->FormatSettings)
                               : QString();
      f.Fill(surface, f.Band(c.PosT, H - FooterH, int64_t{c.PosT} + c.ColWidth, H), c.FooterColor());
      const TCellStyle style = c.FooterStyle();
      cut(f.Text(surface, style, c.FooterText, c.PosT, c.ColWidth, g, {H - FooterH, H},
                 H - FooterH / 2 - style.FontHeight / 2));
    }

  if (FGridStyle != TMVGridStyle::gsNone) {
    surface.SetPen({FGridColor, FPenWidth, TPenStyle::psSolid, TPenEnd::peFlat, TPenJoin::pjMiter});
    if (vertical) {
      f.Line(surface, 0, T, 0, H);
      for (size_t i = 1; i < Columns.size(); ++i) f.Line(surface, Columns[i]->PosT, T, Columns[i]->PosT, H);
      f.Line(surface, W, T, W, H);
    }
    if (horizontal) {
      // No line under the title nor between the header and the first row.
      if (!TableTitle.Visible) f.Line(surface, 0, 0, W, 0);
      for (int64_t r = 1; r <= Rows; ++r) f.Line(surface, 0, R0 + r * FRowHeight, W, R0 + r * FRowHeight);
      f.Line(surface, 0, H, W, H);
    }
  }

  if (inEditor) FinishEditorDraw(surface, {FP1.x, FP1.y, FP2.x, FP2.y}, true);
}
