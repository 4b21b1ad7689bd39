/*
 * Implements the column's setters and its record format. Every setter except SetWidth and
 * SetFieldName goes through Update, which skips an unchanged value and otherwise places the store
 * between the owning table's ColumnChanging and ColumnChanged calls. Height setters convert
 * display units to internal units before that comparison. SetWidth and SetFieldName talk to the
 * table and the detail data set directly. WriteRecord and ReadRecord move each persisted field in
 * one fixed order.
 */
#include "elements/table/column.h"

#include <algorithm>

#include "elements/table/table.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/label_stream.h"

namespace {
// All three alignment fields are read through this helper, so they are parsed with the same
// arguments to Enum.
TTextFormat ReadFormat(TMVReader& r) { return r.Enum(TTextFormat::tfJustify, TTextFormat::tfLeft); }
}  // namespace

TMVColumn::TMVColumn(TMVTable* owner) : FOwner(owner) {}

// Setters.

template <class T>
void TMVColumn::Update(T& field, const T& value, bool shows) {
  // Equal values return before ColumnChanging, so a set that changes nothing leaves no undo step
  // and causes no relayout or repaint.
  if (field == value) return;
  FOwner->ColumnChanging();
  field = value;
  FOwner->ColumnChanged(shows);
}

// The value is converted to internal units first, so two display values that convert to the same
// internal number count as no change.
void TMVColumn::UpdateHeight(int32_t& field, float value, bool shows) {
  Update(field, FOwner->Owner()->UnitsToInternal(value), shows);
}

void TMVColumn::SetWidth(int32_t value) {
  // A lone column always takes the whole table. Otherwise the width is held between 5 and 100
  // minus 5 for each other column, so every other column can keep 5 percent. With 4 columns the
  // range is 5 to 85; from 20 columns on it is exactly 5.
  const int count = FOwner->ColumnCount();
  if (count <= 1)
    value = 100;
  else
    value = std::clamp(value, 5, std::max(5, 105 - 5 * count));
  if (value == FWidth) return;
  FOwner->ColumnChanging();
  // The difference is taken from or given to the other columns one percent at a time. Setting the
  // first of 40/30/30 to 60 gives grown 20, and ShareWidth shrinks the other two to 20/20.
  const int32_t grown = value - FWidth;
  FWidth = value;
  FOwner->ShareWidth(FOwner->IndexOfColumn(this), std::abs(grown), grown > 0);
  FOwner->ColumnChanged(true);
}

void TMVColumn::SetFieldName(const QString& value) {
  // Unlike Update, there is no equality check here, so every call records the table and lays it
  // out again.
  FOwner->ColumnChanging();
  TMVCustomLab& lab = *FOwner->Owner();
  bool isDateTime = false;
  // The given text is looked up as a caption of the detail data, and the stored name is whatever
  // that lookup returns.
  FFieldName = lab.GetDetailFieldFromCaption(value, isDateTime);
  if (TMVRecordCursor* detail = lab.Detail()) {
    // The field's type is only known while the detail data set is open.
    const bool wasOpen = detail->Active();
    try {
      // A closed data set is opened only for the lookup and is closed again below, both after
      // success and after a reported data error.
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
void TMVColumn::SetFontColor(TColor value) { Update(FValueStyle.FontColor, value); }
float TMVColumn::FontHeight() const { return FOwner->Owner()->InternalToUnits(FValueStyle.FontHeight); }
void TMVColumn::SetFontHeight(float value) { UpdateHeight(FValueStyle.FontHeight, value, true); }
void TMVColumn::SetFontName(const QString& value) { Update(FValueStyle.FontName, value); }
void TMVColumn::SetAlign(TTextFormat value) { Update(FValueStyle.Align, value); }
void TMVColumn::SetBold(bool value) { Update(FValueStyle.Bold, value); }
void TMVColumn::SetItalic(bool value) { Update(FValueStyle.Italic, value); }
void TMVColumn::SetUnderline(bool value) { Update(FValueStyle.Underline, value); }

void TMVColumn::SetShowTitle(bool value) { Update(FShowTitle, value); }

// The title text, height, font height and alignment pass FShowTitle as shows, so changing a hidden
// title is stored and laid out but not repainted. The footer type and heights do the same with
// FShowFooter.
void TMVColumn::SetTitle(const QString& value) { Update(FTitle, value, FShowTitle); }

void TMVColumn::SetTitleColor(TColor value) { Update(FTitleColor, value); }
void TMVColumn::SetTitleFontColor(TColor value) { Update(FTitleStyle.FontColor, value); }
float TMVColumn::TitleFontHeight() const { return FOwner->Owner()->InternalToUnits(FTitleStyle.FontHeight); }
void TMVColumn::SetTitleFontHeight(float value) { UpdateHeight(FTitleStyle.FontHeight, value, FShowTitle); }
void TMVColumn::SetTitleFontName(const QString& value) { Update(FTitleStyle.FontName, value); }
void TMVColumn::SetTitleAlign(TTextFormat value) { Update(FTitleStyle.Align, value, FShowTitle); }
void TMVColumn::SetTitleBold(bool value) { Update(FTitleStyle.Bold, value); }
void TMVColumn::SetTitleItalic(bool value) { Update(FTitleStyle.Italic, value); }
void TMVColumn::SetTitleUnderline(bool value) { Update(FTitleStyle.Underline, value); }
float TMVColumn::TitleHeight() const { return FOwner->Owner()->InternalToUnits(FTitleHeight); }
void TMVColumn::SetTitleHeight(float value) { UpdateHeight(FTitleHeight, value, FShowTitle); }

void TMVColumn::SetShowFooter(bool value) { Update(FShowFooter, value); }
void TMVColumn::SetFooterType(TMVFooterType value) { Update(FFooterType, value, FShowFooter); }
void TMVColumn::SetFooterColor(TColor value) { Update(FFooterColor, value); }
void TMVColumn::SetFooterFontColor(TColor value) { Update(FFooterStyle.FontColor, value); }
float TMVColumn::FooterFontHeight() const { return FOwner->Owner()->InternalToUnits(FFooterStyle.FontHeight); }
void TMVColumn::SetFooterFontHeight(float value) { UpdateHeight(FFooterStyle.FontHeight, value, FShowFooter); }
void TMVColumn::SetFooterFontName(const QString& value) { Update(FFooterStyle.FontName, value); }
void TMVColumn::SetFooterAlign(TTextFormat value) { Update(FFooterStyle.Align, value); }
void TMVColumn::SetFooterBold(bool value) { Update(FFooterStyle.Bold, value); }
void TMVColumn::SetFooterItalic(bool value) { Update(FFooterStyle.Italic, value); }
void TMVColumn::SetFooterUnderline(bool value) { Update(FFooterStyle.Underline, value); }
float TMVColumn::FooterHeight() const { return FOwner->Owner()->InternalToUnits(FFooterHeight); }
void TMVColumn::SetFooterHeight(float value) { UpdateHeight(FFooterHeight, value, FShowFooter); }

// Record.

void TMVColumn::WriteRecord(TMVWriter& w) const {
  w.Color(FColor);
  w.Int32(FWidth);
  w.Bool(FValueStyle.Bold);
  w.Bool(FValueStyle.Italic);
  w.Bool(FValueStyle.Underline);
  w.Int32(FValueStyle.FontHeight);
  w.Color(FValueStyle.FontColor);
  w.Color(FTitleColor);
  w.Color(FTitleStyle.FontColor);
  w.Int32(FTitleHeight);
  w.Int32(FTitleStyle.FontHeight);
  w.Enum(FValueStyle.Align);
  w.Enum(FTitleStyle.Align);
  w.Bool(FTitleStyle.Bold);
  w.Bool(FTitleStyle.Italic);
  w.Bool(FTitleStyle.Underline);
  w.Bool(FShowTitle);
  w.Bool(FShowFooter);
  w.Enum(FDrawTable);
  w.Color(FFooterColor);
  w.Color(FFooterStyle.FontColor);
  w.Bool(FFooterStyle.Bold);
  w.Bool(FFooterStyle.Underline);
  w.Bool(FFooterStyle.Italic);
  w.Enum(FFooterStyle.Align);
  w.Int32(FFooterHeight);
  w.Int32(FFooterStyle.FontHeight);
  w.Enum(FFooterType);
  // The title goes out as wide text; the font names, field name and format go out as narrow text.
  w.Wide(FTitle);
  w.Narrow(FValueStyle.FontName);
  w.Narrow(FTitleStyle.FontName);
  w.Narrow(FFooterStyle.FontName);
  w.Narrow(FFieldName);
  w.Narrow(FFormat);
}

// Values are stored straight into members and bypass the setters, so no undo, relayout or repaint
// happens; the table's ReadRecord calls Recalc afterwards. Widths are taken as stored, without the
// clamp in SetWidth.
void TMVColumn::ReadRecord(TMVReader& r) {
  FColor = r.Color();
  FWidth = r.Length();
  FValueStyle.Bold = r.Bool();
  FValueStyle.Italic = r.Bool();
  FValueStyle.Underline = r.Bool();
  FValueStyle.FontHeight = r.Length();
  FValueStyle.FontColor = r.Color();
  FTitleColor = r.Color();
  FTitleStyle.FontColor = r.Color();
  FTitleHeight = r.Length();
  FTitleStyle.FontHeight = r.Length();
  FValueStyle.Align = ReadFormat(r);
  FTitleStyle.Align = ReadFormat(r);
  FTitleStyle.Bold = r.Bool();
  FTitleStyle.Italic = r.Bool();
  FTitleStyle.Underline = r.Bool();
  FShowTitle = r.Bool();
  FShowFooter = r.Bool();
  FDrawTable = r.Enum(TMVDrawTable::dtRows, TMVDrawTable::dtColumns);
  FFooterColor = r.Color();
  FFooterStyle.FontColor = r.Color();
  FFooterStyle.Bold = r.Bool();
  FFooterStyle.Underline = r.Bool();
  FFooterStyle.Italic = r.Bool();
  FFooterStyle.Align = ReadFormat(r);
  FFooterHeight = r.Length();
  FFooterStyle.FontHeight = r.Length();
  FFooterType = r.Enum(TMVFooterType::ftCount, TMVFooterType::ftCount);
  FTitle = r.Text();
  FValueStyle.FontName = r.Narrow();
  FTitleStyle.FontName = r.Narrow();
  FFooterStyle.FontName = r.Narrow();
  FFieldName = r.Narrow();
  FFormat = r.Narrow();
}
