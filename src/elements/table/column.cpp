#include "elements/table/column.h"

#include <algorithm>

#include "elements/table/table.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/label_stream.h"

namespace {
template <class E>
E ReadEnum(TMVReader& r, E last, E fallback) {
  const uint8_t v = r.Byte();
  return v <= static_cast<uint8_t>(last) ? static_cast<E>(v) : fallback;
}

TTextFormat ReadFormat(TMVReader& r) { return ReadEnum(r, TTextFormat::tfJustify, TTextFormat::tfLeft); }
}  // namespace

TMVColumn::TMVColumn(TMVTable* owner) : FOwner(owner) {}

// Setters.

template <class T>
void TMVColumn::Update(T& field, const T& value, bool shows) {
  if (field == value) return;
  FOwner->ColumnChanging();
  field = value;
  FOwner->ColumnChanged(shows);
}

void TMVColumn::UpdateHeight(int32_t& field, float value, bool shows) {
  Update(field, FOwner->Owner()->UnitsToInternal(value), shows);
}

void TMVColumn::SetWidth(int32_t value) {
  const int count = FOwner->ColumnCount();
  if (count <= 1)
    value = 100;
  else
    value = std::clamp(value, 5, std::max(5, 105 - 5 * count));
  if (value == FWidth) return;
  FOwner->ColumnChanging();
  const int32_t grown = value - FWidth;
  FWidth = value;
  FOwner->ShareWidth(FOwner->IndexOfColumn(this), std::abs(grown), grown > 0);
  FOwner->ColumnChanged(true);
}

void TMVColumn::SetFieldName(const QString& value) {
  FOwner->ColumnChanging();
  TMVCustomLab& lab = *FOwner->Owner();
  bool isDateTime = false;
  FFieldName = lab.GetDetailFieldFromCaption(value, isDateTime);
  if (TMVRecordCursor* detail = lab.Detail()) {
    // The field's type is only known while the detail data set is open.
    const bool wasOpen = detail->Active();
    try {
      if (!wasOpen) detail->Open();
      RefreshFieldKind(*detail);
    } catch (const EMvDataError& e) {
      // The name is kept; the kind stays as it was until the data opens.
      if (TMVFrontEnd* frontEnd = lab.FrontEnd()) frontEnd->ShowError(e.Message());
    }
    if (!wasOpen) detail->Close();
  }
  FOwner->ColumnChanged(true);
}

void TMVColumn::SetFormat(const QString& value) { Update(FFormat, value); }
void TMVColumn::SetColor(TColor value) { Update(FColor, value); }
void TMVColumn::SetFontColor(TColor value) { Update(FFontColor, value); }
float TMVColumn::FontHeight() const { return FOwner->Owner()->InternalToUnits(FFontHeight); }
void TMVColumn::SetFontHeight(float value) { UpdateHeight(FFontHeight, value, true); }
void TMVColumn::SetFontName(const QString& value) { Update(FFontName, value); }
void TMVColumn::SetAlign(TTextFormat value) { Update(FAlign, value); }
void TMVColumn::SetBold(bool value) { Update(FBold, value); }
void TMVColumn::SetItalic(bool value) { Update(FItalic, value); }
void TMVColumn::SetUnderline(bool value) { Update(FUnderline, value); }

void TMVColumn::SetShowTitle(bool value) { Update(FShowTitle, value); }

void TMVColumn::SetTitle(const QString& value) { Update(FTitle, value, FShowTitle); }

void TMVColumn::SetTitleColor(TColor value) { Update(FTitleColor, value); }
void TMVColumn::SetTitleFontColor(TColor value) { Update(FTitleFontColor, value); }
float TMVColumn::TitleFontHeight() const { return FOwner->Owner()->InternalToUnits(FTitleFontHeight); }
void TMVColumn::SetTitleFontHeight(float value) { UpdateHeight(FTitleFontHeight, value, FShowTitle); }
void TMVColumn::SetTitleFontName(const QString& value) { Update(FTitleFontName, value); }
void TMVColumn::SetTitleAlign(TTextFormat value) { Update(FTitleAlign, value, FShowTitle); }
void TMVColumn::SetTitleBold(bool value) { Update(FTitleBold, value); }
void TMVColumn::SetTitleItalic(bool value) { Update(FTitleItalic, value); }
void TMVColumn::SetTitleUnderline(bool value) { Update(FTitleUnderline, value); }
float TMVColumn::TitleHeight() const { return FOwner->Owner()->InternalToUnits(FTitleHeight); }
void TMVColumn::SetTitleHeight(float value) { UpdateHeight(FTitleHeight, value, FShowTitle); }

void TMVColumn::SetShowFooter(bool value) { Update(FShowFooter, value); }
void TMVColumn::SetFooterType(TMVFooterType value) { Update(FFooterType, value, FShowFooter); }
void TMVColumn::SetFooterColor(TColor value) { Update(FFooterColor, value); }
void TMVColumn::SetFooterFontColor(TColor value) { Update(FFooterFontColor, value); }
float TMVColumn::FooterFontHeight() const { return FOwner->Owner()->InternalToUnits(FFooterFontHeight); }
void TMVColumn::SetFooterFontHeight(float value) { UpdateHeight(FFooterFontHeight, value, FShowFooter); }
void TMVColumn::SetFooterFontName(const QString& value) { Update(FFooterFontName, value); }
void TMVColumn::SetFooterAlign(TTextFormat value) { Update(FFooterAlign, value); }
void TMVColumn::SetFooterBold(bool value) { Update(FFooterBold, value); }
void TMVColumn::SetFooterItalic(bool value) { Update(FFooterItalic, value); }
void TMVColumn::SetFooterUnderline(bool value) { Update(FFooterUnderline, value); }
float TMVColumn::FooterHeight() const { return FOwner->Owner()->InternalToUnits(FFooterHeight); }
void TMVColumn::SetFooterHeight(float value) { UpdateHeight(FFooterHeight, value, FShowFooter); }

// Styles for drawing.

TCellStyle TMVColumn::ValueStyle() const {
  return {FFontName, FFontHeight, FFontColor, FBold, FItalic, FUnderline, FAlign};
}

TCellStyle TMVColumn::TitleStyle() const {
  return {FTitleFontName, FTitleFontHeight, FTitleFontColor, FTitleBold, FTitleItalic, FTitleUnderline, FTitleAlign};
}

TCellStyle TMVColumn::FooterStyle() const {
  return {FFooterFontName, FFooterFontHeight, FFooterFontColor, FFooterBold,
          FFooterItalic,   FFooterUnderline,  FFooterAlign};
}

// Record.

void TMVColumn::WriteRecord(TMVWriter& w) const {
  w.Color(FColor);
  w.Int32(FWidth);
  w.Bool(FBold);
  w.Bool(FItalic);
  w.Bool(FUnderline);
  w.Int32(FFontHeight);
  w.Color(FFontColor);
  w.Color(FTitleColor);
  w.Color(FTitleFontColor);
  w.Int32(FTitleHeight);
  w.Int32(FTitleFontHeight);
  w.Enum(FAlign);
  w.Enum(FTitleAlign);
  w.Bool(FTitleBold);
  w.Bool(FTitleItalic);
  w.Bool(FTitleUnderline);
  w.Bool(FShowTitle);
  w.Bool(FShowFooter);
  w.Enum(FDrawTable);
  w.Color(FFooterColor);
  w.Color(FFooterFontColor);
  w.Bool(FFooterBold);
  w.Bool(FFooterUnderline);
  w.Bool(FFooterItalic);
  w.Enum(FFooterAlign);
  w.Int32(FFooterHeight);
  w.Int32(FFooterFontHeight);
  w.Enum(FFooterType);
  w.Wide(FTitle);
  w.Narrow(FFontName);
  w.Narrow(FTitleFontName);
  w.Narrow(FFooterFontName);
  w.Narrow(FFieldName);
  w.Narrow(FFormat);
}

void TMVColumn::ReadRecord(TMVReader& r) {
  FColor = r.Color();
  FWidth = r.Length();
  FBold = r.Bool();
  FItalic = r.Bool();
  FUnderline = r.Bool();
  FFontHeight = r.Length();
  FFontColor = r.Color();
  FTitleColor = r.Color();
  FTitleFontColor = r.Color();
  FTitleHeight = r.Length();
  FTitleFontHeight = r.Length();
  FAlign = ReadFormat(r);
  FTitleAlign = ReadFormat(r);
  FTitleBold = r.Bool();
  FTitleItalic = r.Bool();
  FTitleUnderline = r.Bool();
  FShowTitle = r.Bool();
  FShowFooter = r.Bool();
  FDrawTable = ReadEnum(r, TMVDrawTable::dtRows, TMVDrawTable::dtColumns);
  FFooterColor = r.Color();
  FFooterFontColor = r.Color();
  FFooterBold = r.Bool();
  FFooterUnderline = r.Bool();
  FFooterItalic = r.Bool();
  FFooterAlign = ReadFormat(r);
  FFooterHeight = r.Length();
  FFooterFontHeight = r.Length();
  FFooterType = ReadEnum(r, TMVFooterType::ftCount, TMVFooterType::ftCount);
  FTitle = r.Text();
  FFontName = r.Narrow();
  FTitleFontName = r.Narrow();
  FFooterFontName = r.Narrow();
  FFieldName = r.Narrow();
  FFormat = r.Narrow();
}
