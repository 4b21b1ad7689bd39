/*
 * Implements the shared text behaviour: font and spacing rows listed after the data element's own,
 * setters that notify the named inspector row and mark the document modified, binding hooks that
 * put the bound field's caption in the text, and the record layout. WriteRecord and ReadRecord
 * keep one field order, and the alignment byte is checked against the file version.
 */
#include "elements/data_text.h"

#include <algorithm>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "surface/surface.h"

TMVDataText::TMVDataText(TMVCustomLab* owner) : TMVData(owner) { FAlign = TTextAlign::taLeTo; }

const TMVPropList& TMVDataText::ClassProperties() {
  using P = TMVProps<TMVDataText>;
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          P::Float(QStringLiteral("FontHeight"), &TMVData::FontHeight, &TMVData::SetFontHeight),
          P::String(QStringLiteral("FontName"), &TMVData::FontName, &TMVData::SetFontName),
          P::Float(QStringLiteral("Separation"), &TMVDataText::Separation, &TMVDataText::SetSeparation),
          P::Bool(QStringLiteral("Bold"), &TMVDataText::Bold, &TMVDataText::SetBold),
          P::Bool(QStringLiteral("Underline"), &TMVDataText::Underline, &TMVDataText::SetUnderline),
          P::Bool(QStringLiteral("Italic"), &TMVDataText::Italic, &TMVDataText::SetItalic),
      });
  return list;
}

// FTextD holds hundredths of a millimetre: 150 reads back as 1.5.
float TMVDataText::Separation() const { return static_cast<float>(FTextD / 100.0); }

void TMVDataText::SetSeparation(float value) {
  RecordUndo();
  // Clamped to ±2e9 hundredths before the cast, so a very large value still fits int32; 0.125 mm
  // gives 12.5, which rounds half to even to 12.
  const double hundredths = std::clamp(static_cast<double>(value) * 100, -2.0e9, 2.0e9);
  FTextD = static_cast<int32_t>(RoundHalfEven(hundredths));
  Repaint("Distance");
  Modified();
}

void TMVDataText::SetBold(bool value) { Change(FBold, value, "Bold"); }
void TMVDataText::SetUnderline(bool value) { Change(FUnderline, value, "Underline"); }
void TMVDataText::SetItalic(bool value) { Change(FItalic, value, "Italic"); }
void TMVDataText::SetText(const QString& value) { Change(FText, value, "Text"); }

void TMVDataText::SetData(bool value) {
  TMVData::SetData(value);
  ShowBoundField("Database");
}

void TMVDataText::SetFieldName(const QString& value) {
  // An empty name is ignored, so this setter never clears a binding.
  if (value.isEmpty()) return;
  TMVData::SetFieldName(value);
  ShowBoundField("FieldName");
}

void TMVDataText::ShowBoundField(const char* propName) {
  // A bound element with a field name takes the owner's caption for that field as its text;
  // otherwise FText stays as it was.
  if (FDatabase && !FFieldName.isEmpty()) FText = FOwner->FieldCaption(FFieldName, FIsCounter);
  Repaint(propName);
  Repaint("Text");  // the inspector's Text row follows the binding
  Modified();
}

void TMVDataText::SetCanvasFont(TMVSurface& surface) const {
  TMVFont font;
  font.Name = FFontName;
  font.Height = FFontHeight;
  font.Bold = FBold;
  font.Italic = FItalic;
  font.Underline = FUnderline;
  font.Color = FColor;
  // Whole turns change nothing, and keep the tenths of a degree in range.
  font.Escapement = (FAngle % 360) * 10;
  surface.SetFont(font);
  surface.SetBrush({FBackColor, FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
  surface.SetTextCharacterExtra(FTextD);
}

// Text is written wide and the display format narrow; ReadRecord reads the fields back in exactly
// this order.
void TMVDataText::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  w.Wide(FText);
  w.Narrow(FDisplayFormat);
  w.Enum(FAlign);
  w.Bool(FBold);
  w.Bool(FItalic);
  w.Bool(FUnderline);
  w.Bool(FShadow);
  w.Color(FShadowColor);
  w.Point(FShadowGap);
}

void TMVDataText::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  FText = r.Text();
  FDisplayFormat = r.Narrow();
  // Files before version 20 knew only the six anchors up to taRiTo.
  const uint8_t align = r.Byte();
  const uint8_t last = static_cast<uint8_t>(r.Version() < 20 ? TTextAlign::taRiTo : TTextAlign::taRiCe);
  // An out-of-range byte falls back to taLeTo; for a file older than version 20, any value above
  // taRiTo does.
  FAlign = align <= last ? static_cast<TTextAlign>(align) : TTextAlign::taLeTo;
  FBold = r.Bool();
  FItalic = r.Bool();
  FUnderline = r.Bool();
  FShadow = r.Bool();
  FShadowColor = r.Color();
  FShadowGap = r.LengthPoint();
}
