/*
 * Shared behaviour of the two-dimensional code elements: module width and height are kept in 1/100
 * mm, and a ratio can tie the height to the width. The last encoded symbol is cached against its
 * text. Each size setter records undo, adjusts the linked dimension, refreshes that property and
 * repaints. Draw encodes the bound text or the element's own text, then draws either the invalid
 * placeholder or the background, the merged module runs and the finish. WriteGeometry and
 * ReadGeometry share one field order that the record format depends on.
 */
#include "barcodes/module_code.h"

#include <algorithm>
#include <cmath>

#include "common/arith.h"
#include "model/label_stream.h"
#include "surface/surface.h"

namespace {
// v x ratio / 100 rounded, inside 32 bits.
int32_t Scaled(int32_t v, double ratio) {
  // The product is clamped to ±2e9 before rounding half-even, so the cast to int32 cannot
  // overflow; callers pass the ratio already divided by 100.
  return static_cast<int32_t>(RoundHalfEven(std::clamp(v * ratio, -2.0e9, 2.0e9)));
}
}  // namespace

TMVModuleCode::TMVModuleCode(TMVCustomLab* owner) : TMVCodeElement(owner) {}

int32_t TMVModuleCode::HeightForWidth(int32_t width) const {
  // With FRatio 150 and width 30 this gives 30 × 1.5 = 45; with FRatio 100 and width 20 it gives
  // 20, which is raised to kMinBHeight (26).
  return std::max(kMinBHeight, Scaled(width, FRatio / 100.0));
}

void TMVModuleCode::SetBarWidth(float value) {
  RecordUndo();
  // The width never drops below kMinBarWidth (20), whatever value is given.
  FBWidth = std::max(kMinBarWidth, Hundredths(value));
  // Square modules take precedence over the ratio, and BHeight is not refreshed here, which fits
  // the QR Code element since it publishes no BHeight.
  if (SquareModules()) {
    FBHeight = FBWidth;
  } else if (FRatio > 0) {
    FBHeight = HeightForWidth(FBWidth);
    RefreshProperty("BHeight");
  }
  Repaint("BarWidth");
  Modified();
}

void TMVModuleCode::SetBHeight(float value) {
  RecordUndo();
  FBHeight = std::max(kMinBHeight, Hundredths(value));
  if (FRatio > 0) {
    // The inverse of HeightForWidth: with FRatio 200 and height 60 the width becomes 60 × 100 /
    // 200 = 30, held at least at kMinBarWidth.
    FBWidth = std::max(kMinBarWidth, Scaled(FBHeight, 100.0 / FRatio));
    RefreshProperty("BarWidth");
  }
  Repaint("BHeight");
  Modified();
}

void TMVModuleCode::SetRatio(float value) {
  RecordUndo();
  // Zero or negative input stores 0, which unlinks height from width; with a positive ratio the
  // height is recomputed at once from the current width.
  const int32_t ratio = value > 0 ? Hundredths(value) : 0;
  FRatio = std::max(0, ratio);
  if (FRatio > 0) {
    FBHeight = HeightForWidth(FBWidth);
    RefreshProperty("BHeight");
    Repaint("Ratio");
  }
  Modified();
}

void TMVModuleCode::SetLeftMargin(float value) { Change(FLeftMargin, ToInternal(value), "LeftMargin"); }
void TMVModuleCode::SetTopMargin(float value) { Change(FTopMargin, ToInternal(value), "TopMargin"); }

void TMVModuleCode::Reencode() {
  // Encodes even when the text is unchanged, because a symbol setting may have changed the result.
  FSymbolText = CodeText();
  FSymbolValid = EncodeSymbol(FSymbolText);
  FEncoded = true;
}

void TMVModuleCode::SymbolFor(const QString& text) {
  // The cache is skipped only after a first encoding, so text that merely equals the initial empty
  // FSymbolText still gets encoded.
  if (FEncoded && text == FSymbolText) return;
  FSymbolText = text;
  FSymbolValid = EncodeSymbol(text);
  FEncoded = true;
}

void TMVModuleCode::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType)) return;
  // Printed data is encoded into the symbol only; the element keeps its own
  // text, which the editor shows again at its next drawing.
  SymbolFor(BoundText(drawType, fill).value_or(CodeText()));
  if (!FSymbolValid) {
    DrawInvalid(surface, po, drawType, {0, PlaceholderHeight()});
    return;
  }
  const TModuleGrid grid = Modules();
  // The sums are computed in 64 bits and then clamped by Coord; for example 21 columns of width 30
  // with margins of 300 give 21 × 30 + 600 = 1230.
  const TSize size{Coord(int64_t{grid.Cols} * FBWidth + 2 * int64_t{FLeftMargin}),
                   Coord(int64_t{grid.Rows} * FBHeight + 2 * int64_t{FTopMargin})};
  const TPoint xy = Offset(FP1, po);
  const TTurn turn(xy, FAngle);
  FillBackground(surface, turn, size);
  surface.SetPen({FColor, 0, TPenStyle::psClear});
  surface.SetBrush({FColor, TBrushStyle::bsSolid});
  // Module (0, 0) starts inside the quiet zones, offset from the anchor by both margins.
  DrawModules(surface, turn, {Coord(int64_t{xy.x} + FLeftMargin), Coord(int64_t{xy.y} + FTopMargin)}, FBWidth, FBHeight,
              grid);
  FinishSymbol(surface, po, drawType, size, {FLeftMargin, FTopMargin, true});
}

// ReadGeometry reads these five values in this same order.
void TMVModuleCode::WriteGeometry(TMVWriter& w) const {
  w.Int32(FBWidth);
  w.Int32(FBHeight);
  w.Int32(FLeftMargin);
  w.Int32(FTopMargin);
  w.Int32(FRatio);
}

// No range checks are made here; the setters' minimums do not apply to values read from a record.
void TMVModuleCode::ReadGeometry(TMVReader& r) {
  FBWidth = r.Int32();
  FBHeight = r.Int32();
  FLeftMargin = r.Int32();
  FTopMargin = r.Int32();
  FRatio = r.Int32();
}
