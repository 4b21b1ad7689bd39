/*
 * Holds the ruler settings and mirrors each one into the shared TMVDataRuler that the ruler
 * controls draw from. Most setters pass their field, the new value and the matching data-ruler
 * member to Change. Size and visibility changes are reported through OnResize instead.
 */
#include "editor/rulers.h"

#include <algorithm>

namespace {
constexpr uint16_t kMinSize = 18;
constexpr uint16_t kMaxSize = 30;

QFont DefaultFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(9);
  return font;
}
}  // namespace

TMVRulers::TMVRulers(int dpiX, int dpiY) : FDataRuler(dpiX, dpiY), FFont(DefaultFont()) {
  // Copies every default into the data ruler so both start in step.
  FDataRuler.Font = FFont;
  FDataRuler.Color = FColor;
  FDataRuler.ToColor = FToColor;
  FDataRuler.SizeColor = FSizeColor;
  FDataRuler.MarkColor = FMarkColor;
  FDataRuler.TickColor = FTickColor;
  FDataRuler.Style = FStyle;
}

void TMVRulers::SetFont(const QFont& font) { Change(FFont, font, &TMVDataRuler::Font); }
void TMVRulers::SetColor(TColor value) { Change(FColor, value, &TMVDataRuler::Color); }
void TMVRulers::SetSizeColor(TColor value) { Change(FSizeColor, value, &TMVDataRuler::SizeColor); }
void TMVRulers::SetShowSize(bool value) { Change(FShowSize, value, &TMVDataRuler::ShowSize); }
void TMVRulers::SetMarkColor(TColor value) { Change(FMarkColor, value, &TMVDataRuler::MarkColor); }
void TMVRulers::SetTickColor(TColor value) { Change(FTickColor, value, &TMVDataRuler::TickColor); }
void TMVRulers::SetStyle(TMVRulerStyle value) { Change(FStyle, value, &TMVDataRuler::Style); }

void TMVRulers::SetToColor(TColor value) {
  if (value == FToColor) return;
  FToColor = value;
  FDataRuler.ToColor = value;
  // The first style draws no second colour.
  if (FStyle != TMVRulerStyle::rsStyle01) FDataRuler.Redraw();
}

void TMVRulers::SetAdjustAligns(bool value) {
  // No redraw here, and no equality test; AdjustAligns is read only by the ruler controls' mouse
  // handling.
  FAdjustAligns = value;
  FDataRuler.AdjustAligns = value;
}

void TMVRulers::SetSize(uint16_t value) {
  if (value == FSize) return;
  // Equality is tested before clamping: with FSize at 30, a value of 40 still differs, clamps to
  // 30 and calls Resized.
  FSize = std::clamp(value, kMinSize, kMaxSize);
  Resized();
}

void TMVRulers::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  Resized();
}

void TMVRulers::Resized() {
  // OnResize may be empty; nothing is notified then.
  if (OnResize) OnResize();
}
