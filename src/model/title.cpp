/*
 * Implements the page title: properties in the owner's units, setters that mark the label modified
 * only on a real change, and drawing where the owner's page-title event supplies or vetoes the
 * text.
 */
#include "model/title.h"

#include "model/custom_lab.h"
#include "surface/surface.h"

// Copies every setting except the owner.
void TMVTitle::Assign(const TMVTitle& s) {
  FPosition = s.FPosition;
  FFontHeight = s.FFontHeight;
  FFontName = s.FFontName;
  FText = s.FText;
  FPrint = s.FPrint;
  FColor = s.FColor;
}

// Position and font height are published in the owner's units but stored in internal units.
const TMVPropList& TMVTitle::Properties() const {
  using P = TMVProps<TMVTitle>;
  static const TMVPropList list({
      P::Float(QStringLiteral("PositionX"), &TMVTitle::PositionX, &TMVTitle::SetPositionX),
      P::Float(QStringLiteral("PositionY"), &TMVTitle::PositionY, &TMVTitle::SetPositionY),
      P::Float(QStringLiteral("FontHeight"), &TMVTitle::FontHeight, &TMVTitle::SetFontHeight),
      P::String(QStringLiteral("FontName"), &TMVTitle::FontName, &TMVTitle::SetFontName),
      P::WString(QStringLiteral("Text"), &TMVTitle::Text, &TMVTitle::SetText),
      P::Bool(QStringLiteral("Print"), &TMVTitle::Print, &TMVTitle::SetPrint),
      P::Color(QStringLiteral("FontColor"), &TMVTitle::FontColor, &TMVTitle::SetFontColor),
  });
  return list;
}

float TMVTitle::PositionX() const { return FOwner->InternalToUnits(FPosition.x); }
float TMVTitle::PositionY() const { return FOwner->InternalToUnits(FPosition.y); }
float TMVTitle::FontHeight() const { return FOwner->InternalToUnits(FFontHeight); }
// Compares first so an unchanged value does not mark the label modified.
template <class T>
void TMVTitle::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  FOwner->SetModified(true);
}

// Converted before comparing, so a value mapping to the same internal number leaves the label
// unmodified.
void TMVTitle::SetPositionX(float v) { Change(FPosition.x, FOwner->UnitsToInternal(v)); }
void TMVTitle::SetPositionY(float v) { Change(FPosition.y, FOwner->UnitsToInternal(v)); }
void TMVTitle::SetFontHeight(float v) { Change(FFontHeight, FOwner->UnitsToInternal(v)); }
void TMVTitle::SetFontName(const QString& v) { Change(FFontName, v); }
void TMVTitle::SetText(const QString& v) { Change(FText, v); }
void TMVTitle::SetPrint(bool v) { Change(FPrint, v); }
void TMVTitle::SetFontColor(TColor v) { Change(FColor, v); }

void TMVTitle::Draw(TMVSurface& surface, int page) {
  // Without a handler nothing is drawn, even with Print on.
  if (!FPrint || !FOwner->OnPrintTitle) return;
  QString text = FText;
  // The handler may rewrite the text; an empty result skips the page, and a non-empty one replaces
  // the stored text without marking the label modified.
  FOwner->OnPrintTitle(FOwner, page, text);
  if (text.isEmpty()) return;
  FText = text;
  TMVFont font;
  font.Name = FFontName;
  font.Height = FFontHeight;
  font.Color = FColor;
  surface.SetFont(font);
  surface.SetTextCharacterExtra(0);
  surface.SetBrush({clWhite, TBrushStyle::bsClear});
  surface.TextOut(FPosition.x, FPosition.y, FText);
}
