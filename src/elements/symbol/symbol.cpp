/*
 * Implements the label symbol: one character of a chosen font or, when FNumber is nonzero, a
 * predefined vector symbol. Setters record undo, store the value, repaint and mark the label
 * modified. Draw recomputes the frame corner FP2 from the text extent or the font height, pads and
 * turns it, then paints. WriteRecord and ReadRecord must keep the same field order.
 */
#include "elements/symbol/symbol.h"

#include "elements/symbol/symbol_number.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "model/rotation.h"
#include "platform/code_page.h"
#include "surface/surface.h"

namespace {
// The character chooser shows 240 characters a page.
constexpr int32_t kCharsPerPage = 240;
}  // namespace

// The chooser opens on the page of the default character: '$' is code 36, so the page is 36 / 240
// = 0.
TMVSymbol::TMVSymbol(TMVCustomLab* owner) : TMVData(owner) {
  FSelType = TMVSelType::stPoint;
  FStartChar = FWCaracter.unicode() / kCharsPerPage;
}

const TMVPropList& TMVSymbol::ClassProperties() {
  using P = TMVProps<TMVSymbol>;
  static const TMVPropList list(
      TMVData::ClassProperties(),
      {
          IDProperty(),
          P::Float(QStringLiteral("FontHeight"), &TMVSymbol::FontHeight, &TMVSymbol::SetFontHeight),
          P::String(QStringLiteral("FontName"), &TMVSymbol::FontName, &TMVSymbol::SetFontName),
          P::WChar(QStringLiteral("Character"), &TMVSymbol::Character, &TMVSymbol::SetCharacter),
          P::Bool(QStringLiteral("Bold"), &TMVSymbol::Bold, &TMVSymbol::SetBold),
          P::Int(QStringLiteral("Angle"), &TMVSymbol::Angle, &TMVSymbol::SetAngle),
          P::Bool(QStringLiteral("ShowBorder"), &TMVSymbol::ShowBorder, &TMVSymbol::SetShowBorder),
          P::Color(QStringLiteral("BorderColor"), &TMVSymbol::BorderColor, &TMVSymbol::SetBorderColor),
          P::Float(QStringLiteral("BorderRadio"), &TMVSymbol::BorderRadio, &TMVSymbol::SetBorderRadio),
          P::Float(QStringLiteral("PenWidth"), &TMVSymbol::PenWidth, &TMVSymbol::SetPenWidth),
          P::Float(QStringLiteral("PaddingX"), &TMVSymbol::PaddingX, &TMVSymbol::SetPaddingX),
          P::Float(QStringLiteral("PaddingY"), &TMVSymbol::PaddingY, &TMVSymbol::SetPaddingY),
      });
  return list;
}

// Choosing a character leaves predefined mode and moves the chooser page: U+0100 (256) gives page
// 1. It repaints even when the character is unchanged.
void TMVSymbol::SetCharacter(QChar value) {
  RecordUndo();
  FNumber = 0;
  FWCaracter = value;
  FStartChar = value.unicode() / kCharsPerPage;
  Repaint("Symbol");
  Modified();
}

void TMVSymbol::SetNumber(int32_t value) {
  RecordUndo();
  // Clamping turns 0 or -5 into 1 and 60 into 48, so this setter never returns to character mode;
  // only SetCharacter does.
  const int32_t number = std::clamp(value, 1, kPredefinedSymbols);
  if (number == FNumber) return;
  FNumber = number;
  Repaint("Symbol");
  Modified();
}

void TMVSymbol::SetBold(bool value) {
  RecordUndo();
  if (value == FBold) return;
  FBold = value;
  Repaint("Bold");
  Modified();
}

bool TMVSymbol::FieldAllows(TMVDrawType drawType, TMVFillType fill) const {
  // Only print and preview are filtered, and only for fill modes that fill fields; elements not
  // bound to the database, and counters, always draw. A Boolean field prints when true, an integer
  // only when it is exactly 1 (2 hides the symbol), and other value types never hide it.
  if (drawType != TMVDrawType::tdPrint && drawType != TMVDrawType::tdPreview) return true;
  if (!FillsFields(fill)) return true;
  if (!FDatabase || FIsCounter) return true;
  const QVariant value = FOwner->FieldValue(FFieldName);
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return false;  // a null field is neither yes nor 1
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return value.toLongLong() == 1;
    default:
      return true;  // other kinds of field do not decide
  }
}

void TMVSymbol::DrawSymbolNumber(TMVSurface& surface, int32_t x, int32_t y, int32_t width, int num, TColor fColor,
                                 TColor bColor, bool takeAngle, bool isLab) const {
  const TSymbolColors colors{fColor, bColor, isLab ? FOwner->BackSurf().Color() : bColor, FTransparent};
  DrawPredefinedSymbol(surface, {x, y}, width, num, colors, takeAngle ? FAngle : 0);
}

void TMVSymbol::Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) {
  if (!ShouldDraw(drawType) || !FieldAllows(drawType, fill)) return;
  const bool predefined = FNumber != 0;
  TMVFont font;
  font.Name = FFontName;
  font.Height = FFontHeight;
  font.Color = FColor;
  font.Bold = FBold;
  // Escapement counts tenths of a degree: 90 becomes 900.
  font.Escapement = FAngle * 10;
  const QString text(FWCaracter);
  if (predefined) {
    // A predefined symbol is a square of side FFontHeight: FP1 (10, 10) and height 40 give FP2
    // (50, 50).
    FP2 = {FP1.x + FFontHeight, FP1.y + FFontHeight};
  } else {
    // The font must be selected before TextExtent so the extent matches its face, height and
    // boldness.
    surface.SetFont(font);
    surface.SetTextCharacterExtra(0);
    const TSize extent = surface.TextExtent(text);
    FP2 = {FP1.x + extent.cx, FP1.y + extent.cy};
  }
  TPoint origin = FP1;
  if (FShowBorder) {
    // Padding and pen width go on both sides, and the content moves in by one side: padding (2, 3)
    // and pen 1 turn FP2 (50, 50) into (56, 58) and the origin into (13, 14).
    FP2 = FP2 + TPoint{2 * FPadding.x + 2 * FPenWidth, 2 * FPadding.y + 2 * FPenWidth};
    origin = FP1 + TPoint{FPadding.x + FPenWidth, FPadding.y + FPenWidth};
  }
  if (FAngle > 0) {
    FP2 = RotatePoint(FP2, FP1, FAngle);
    origin = RotatePoint(origin, FP1, FAngle);
  }
  const TRect frame = RectFromPoints(FP1, FP2);
  // Set before painting so the border and the editor marks use the size just computed.
  SetFrame(frame);
  if (FShowBorder) DrawBorderBox(surface, frame.Offset(po.x, po.y));
  const TPoint at = origin + po;
  if (predefined) {
    DrawSymbolNumber(surface, at.x, at.y, FFontHeight, FNumber, FColor, FBackColor, true, true);
  } else {
    surface.SetFont(font);
    surface.SetBrush({FBackColor, FTransparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
    surface.TextOut(at.x, at.y, text);
  }
  if (drawType != TMVDrawType::tdLab) return;
  FinishEditorDraw(surface, frame, FDatabase, false);
  DrawAnchorCross(surface, FP1 + po);
}

void TMVSymbol::WriteRecord(TMVWriter& w) const {
  TMVData::WriteRecord(w);
  w.UInt16(FWCaracter.unicode());
  w.Bool(FBold);
  w.UInt32(static_cast<uint32_t>(FStartChar));
  w.UInt32(static_cast<uint32_t>(FEndChar));
  w.Int32(FNumber);
}

void TMVSymbol::ReadRecord(TMVReader& r) {
  TMVData::ReadRecord(r);
  const int32_t version = r.Version();
  // Versions 19 and 20 store both the byte and the wide character, so both are read there.
  if (version <= 20) FCaracter = r.Byte();
  if (version >= 19) FWCaracter = QChar(r.UInt16());
  FBold = r.Bool();
  if (version >= 19) {
    FStartChar = static_cast<int32_t>(r.UInt32());
    FEndChar = static_cast<int32_t>(r.UInt32());
  }
  FNumber = version >= 20 ? r.Int32() : 0;
  // For version 20 and older the stored byte, read as code page 1252, overrides any wide character
  // read for versions 19 and 20; if it converts to nothing, the byte is used as the code itself.
  if (version <= 20) {
    const QString converted = FromCp1252(QByteArray(1, static_cast<char>(FCaracter)));
    FWCaracter = converted.isEmpty() ? QChar(FCaracter) : converted.front();
  }
}
