// Drawing a poly-text: its parts side by side in text mode, or one linear
// symbol of their identifiers and values in barcode mode.

#include <algorithm>
#include <array>
#include <limits>

#include "barcodes/bar_factor.h"
#include "barcodes/encoders/linear/gs1.h"
#include "barcodes/encoders/linear/linear_encoder.h"
#include "barcodes/linear_symbol.h"
#include "barcodes/turned_drawing.h"
#include "elements/polytext/poly_text.h"
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/rotation.h"
#include "platform/code_page.h"
#include "surface/surface.h"

namespace {
// The placeholder of data the symbology rejects is 20 mm wide.
constexpr int32_t kPlaceholderWidth = 2000;

void SetPartFont(TMVSurface& surface, const TMVDataPoly& part, int angle, int32_t spacing) {
  // Whole turns change nothing, and keep the tenths of a degree in range.
  surface.SetFont({part.FontName(), part.FontHeightRaw(), part.Bold(), part.Italic(), part.Underline(), false,
                   part.FontColor(), (angle % 360) * 10});
  surface.SetBrush({part.Color(), part.Transparent() ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
  surface.SetTextCharacterExtra(spacing);
}

// Where a part's data mark goes: inside its top-left corner as the text runs.
TPoint DataMarkInset(int angle) {
  switch (angle) {
    case 90:
      return {1, -8};
    case 180:
      return {-8, -8};
    case 270:
      return {-8, 1};
    default:
      return {1, 1};
  }
}
}  // namespace

void TMVPolyText::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType)) return;
  if (FIsBarcode)
    DrawBarcode(surface, po, drawType, fill);
  else
    DrawText(surface, po, drawType, fill);
}

void TMVPolyText::DrawText(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  int64_t width = 0;
  int32_t height = 0;
  for (const auto& part : DataElements) {
    part->FCalcText = part->Value(drawType, fill);
    SetPartFont(surface, *part, FAngle, FTextD);
    const TSize extent = surface.TextExtent(part->FCalcText);
    part->FSize = {Coord(extent.cx), Coord(extent.cy)};
    width += part->FSize.cx;
    height = std::max(height, part->FSize.cy);
  }
  // TTextAlign runs left, centre, right within bottom, top, centre.
  const int align = static_cast<int>(FAlign);
  const std::array<int64_t, 3> lefts{FP1.x, FP1.x - width / 2, FP1.x - width};
  int64_t x = lefts[static_cast<size_t>(align % 3)];
  int32_t top = DataElements.empty() ? FP1.y : std::numeric_limits<int32_t>::max();
  for (const auto& part : DataElements) {
    const int32_t h = part->FSize.cy;
    const std::array<int64_t, 3> tops{int64_t{FP1.y} - h, FP1.y, int64_t{FP1.y} - h / 2};
    part->FTL = {Coord(x), Coord(tops[static_cast<size_t>(align / 3 % 3)])};
    top = std::min(top, part->FTL.y);
    x += part->FSize.cx;
  }
  FTL = {Coord(lefts[static_cast<size_t>(align % 3)]), top};
  FSize = {Coord(width), height};
  FP2 = {Coord(int64_t{FTL.x} + FSize.cx), Coord(int64_t{FTL.y} + FSize.cy)};
  if (FAngle > 0) {
    FTL = RotatePoint(FTL, FP1, FAngle);
    for (const auto& part : DataElements) part->FTL = RotatePoint(part->FTL, FP1, FAngle);
  }
  for (const auto& part : DataElements) {
    SetPartFont(surface, *part, FAngle, FTextD);
    const TPoint at = Offset(part->FTL, po);
    surface.TextOut(at.x, at.y, part->FCalcText);
  }
  if (drawType != TMVDrawType::tdLab) return;

  TMVEditorLink* editor = FOwner->Editor();
  if (editor && editor->ShowMarks())
    for (const auto& part : DataElements)
      if (part->Database())
        editor->AddDataMark(
            TPoint{editor->LabelToPixelX(part->FTL.x), editor->LabelToPixelY(part->FTL.y)} + DataMarkInset(FAngle),
            IsSelected());
  if (FAngle > 0) FP2 = RotatePoint(FP2, FP1, FAngle);
  FinishDraw(surface, po, RectFromPoints(FTL, FP2));
}

void TMVPolyText::DrawBarcode(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  FCode.clear();
  FDText.clear();
  // A reader takes whatever follows a field of variable length as more of
  // its data, up to a separator.
  const bool gs1 = IsGs1(FCodeType);
  QString openAi;
  for (const auto& part : DataElements) {
    const QString value = part->Value(drawType, fill);
    if (gs1 && !part->IA().isEmpty() && !openAi.isEmpty() && !HasPredefinedLength(openAi.toStdString()))
      FCode += QLatin1Char(kGs1Separator);
    if (!part->IA().isEmpty()) openAi = part->IA();
    FCode += part->IA() + value;
    FDText += part->IA().isEmpty() ? value : QLatin1Char('(') + part->IA() + QLatin1Char(')') + value;
  }
  const QByteArray data = ToCp1252(FCode);
  const TBarEncoding encoding = EncodeBarcode(std::string_view(data.constData(), static_cast<size_t>(data.size())),
                                              FCodeType, FCheckSum, FShowNumber);
  if (!encoding.Valid) {
    DrawPlaceholder(surface, po, drawType == TMVDrawType::tdLab);
    return;
  }
  FCode = FromCp1252(QByteArray::fromStdString(encoding.Text));
  FTextD = FDistance;
  FFactor = ClampFactor(FCodeType, FFactor);
  TLinearSymbol symbol;
  symbol.CodeType = FCodeType;
  symbol.BarWidth = FBarWidth;
  symbol.Factor = FFactor;
  symbol.BHeight = FBHeight;
  symbol.LeftMargin = FLeftMargin;
  symbol.TopMargin = FTopMargin;
  symbol.ShowNumber = FShowNumber;
  symbol.Distance = FDistance;
  // The human-readable line takes the first part's font.
  if (!DataElements.empty()) {
    symbol.FontName = DataElements.front()->FontName();
    symbol.FontHeight = DataElements.front()->FontHeightRaw();
  }
  symbol.Color = FColor;
  symbol.BackColor = FBackColor;
  symbol.Transparent = FTransparent;
  symbol.Angle = FAngle;
  DrawLinearSymbol(surface, Offset(FP1, po), symbol, encoding.Pattern, FDText);
  if (drawType != TMVDrawType::tdLab) return;
  const TSize size = LinearSymbolSize(symbol, encoding.Pattern);
  // The second point keeps the size for placement inside the label or a cell.
  FP2 = {Coord(int64_t{FP1.x} + size.cx), Coord(int64_t{FP1.y} + size.cy)};
  FTL = FP1;
  FinishDraw(surface, po, TTurn(FP1, FAngle).Rect(FP1.x, FP1.y, FP2.x, FP2.y));
}

void TMVPolyText::DrawPlaceholder(TMVSurface& surface, TPoint po, bool inEditor) {
  const TPoint xy = Offset(FP1, po);
  DrawInvalidMark(surface, {xy.x, xy.y, Coord(int64_t{xy.x} + kPlaceholderWidth), Coord(int64_t{xy.y} + FBHeight)},
                  {clRed, 0, TPenStyle::psSolid}, true);
  // Printing and previewing only look at the design: one record's rejected
  // data must not turn the element (an undo step, a modified label) for the
  // labels after it.
  if (!inEditor) return;
  SetAngle(0);
  FTL = FP1;
  FP2 = {Coord(int64_t{FP1.x} + kPlaceholderWidth), Coord(int64_t{FP1.y} + FBHeight)};
  FinishDraw(surface, po, RectFromPoints(FP1, FP2));
}

void TMVPolyText::FinishDraw(TMVSurface& surface, TPoint po, const TRect& frame) {
  FinishEditorDraw(surface, frame, false, false);
  DrawAnchorCross(surface, Offset(FP1, po));
}
