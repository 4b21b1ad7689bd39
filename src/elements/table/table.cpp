/*
 * Implements the table element: an owned list of columns, their shared layout and the table-wide
 * settings. Each structural change to the columns records undo, reruns Recalc and repaints, and
 * column setters come back through ColumnChanged for the same reason. Recalc works out, in order,
 * each column's offset and length, the header and footer bands, and how many rows fit. The record
 * writes the table's own fields and then each column.
 */
#include "elements/table/table.h"

#include <algorithm>

#include "common/arith.h"
#include "model/custom_lab.h"
#include "model/enum_names.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
// More rows than this are no table a label can print; the grid stops there.
constexpr int kMaxRows = 10000;

// Keeps lengths within plus or minus twice kMaxLength, so a 64-bit difference or running position
// fits the 32-bit fields.
int32_t ClampLength(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -2 * kMaxLength, 2 * kMaxLength)); }
}  // namespace

TMVTable::TMVTable(TMVCustomLab* owner) : TMVBaseEx2D(owner) {
  FSelType = TMVSelType::stRect;
  FPenWidth = 20;
}

TMVTable::~TMVTable() = default;

const TMVPropList& TMVTable::ClassProperties() {
  using P = TMVProps<TMVTable>;
  // Built once on the first call and extends the base element's list. EditTable has no setter, so
  // it is read-only.
  static const TMVPropList list(
      TMVBaseEx2D::ClassProperties(),
      {
          IDProperty(),
          P::WString(QStringLiteral("EditTable"), &TMVTable::EditTable, nullptr),
          P::WString(QStringLiteral("TitleText"), &TMVTable::TitleText, &TMVTable::SetTitleText),
          P::Float(QStringLiteral("TitleFontHeight"), &TMVTable::TitleFontHeight, &TMVTable::SetTitleFontHeight),
          P::Bool(QStringLiteral("TitleVisible"), &TMVTable::TitleVisible, &TMVTable::SetTitleVisible),
          P::Float(QStringLiteral("TitleHeight"), &TMVTable::TitleHeight, &TMVTable::SetTitleHeight),
          P::Color(QStringLiteral("GridColor"), &TMVTable::GridColor, &TMVTable::SetGridColor),
          P::Enum(QStringLiteral("GridStyle"), QStringLiteral("TMVGridStyle"), kGridStyleNames, &TMVTable::GridStyle,
                  &TMVTable::SetGridStyle),
          P::Int(QStringLiteral("Angle"), &TMVElement::Angle, &TMVElement::SetAngle),
          P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
          P::Color(QStringLiteral("RowColor"), &TMVTable::RowColor, &TMVTable::SetRowColor),
          P::Float(QStringLiteral("RowHeight"), &TMVTable::RowHeight, &TMVTable::SetRowHeight),
      });
  return list;
}

// Columns.

TMVColumn* TMVTable::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) return nullptr;
  return Columns[static_cast<size_t>(index)].get();
}

int TMVTable::IndexOfColumn(const TMVColumn* column) const {
  for (size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i].get() == column) return static_cast<int>(i);
  return -1;
}

// The first column takes 100 percent. A later one starts at 10, and the existing columns give up
// those 10 one percent at a time, so 50/50 becomes 45/45/10. Skip is -1 because the new column is
// not yet in the list.
TMVColumn* TMVTable::AddColumn(std::unique_ptr<TMVColumn> column) {
  if (!column) return nullptr;
  RecordUndo();
  if (Columns.empty()) {
    column->SetWidthRaw(100);
  } else {
    column->SetWidthRaw(10);
    ShareWidth(-1, 10, true);
  }
  column->SetDrawTableRaw(FDrawTable);
  Columns.push_back(std::move(column));
  Recalc();
  Repaint("");
  return Columns.back().get();
}

void TMVTable::RemoveColumn(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  RecordUndo();
  // The removed width goes to the first remaining column, so 20/30/50 losing the last column
  // becomes 70/30.
  const int32_t width = Columns[static_cast<size_t>(index)]->Width();
  Columns.erase(Columns.begin() + index);
  if (!Columns.empty()) Columns.front()->SetWidthRaw(Columns.front()->Width() + width);
  Recalc();
  Repaint("");
}

void TMVTable::ExchangeColumns(int i, int j) {
  if (i < 0 || j < 0 || i >= ColumnCount() || j >= ColumnCount() || i == j) return;
  RecordUndo();
  std::swap(Columns[static_cast<size_t>(i)], Columns[static_cast<size_t>(j)]);
  Recalc();
  Repaint("");
}

// Hands out n percent one step at a time in passes over the columns. It skips index skip and any
// column at 5 or less, whether shrinking or growing. A pass that changes nothing ends the loop, so
// fewer than n may move. Shrinking by 7 from 50/30/20 with skip 0 gives 50/26/17.
void TMVTable::ShareWidth(int skip, int n, bool shrink) {
  int moved = 0;
  while (moved < n) {
    bool any = false;
    for (int i = 0; i < ColumnCount() && moved < n; ++i) {
      TMVColumn& c = *Columns[static_cast<size_t>(i)];
      if (i == skip || c.Width() <= 5) continue;
      c.SetWidthRaw(c.Width() + (shrink ? -1 : 1));
      ++moved;
      any = true;
    }
    if (!any) return;
  }
}

// Modified marks the document as changed even when the change is not repainted.
void TMVTable::ColumnChanged(bool repaint) {
  Recalc();
  Modified();
  if (repaint) Repaint("");
}

// Layout.

int32_t TMVTable::LengthW() const { return ClampLength(Upright() ? int64_t{FP2.x} - FP1.x : int64_t{FP2.y} - FP1.y); }
// Upright decides which axis gives the table's width and which gives its height.
int32_t TMVTable::LengthH() const { return ClampLength(Upright() ? int64_t{FP2.y} - FP1.y : int64_t{FP2.x} - FP1.x); }

void TMVTable::CalcColumns() {
  const int64_t length = LengthW();
  int64_t pos = 0;
  for (size_t i = 0; i < Columns.size(); ++i) {
    TMVColumn& c = *Columns[i];
    c.PosT = ClampLength(pos);
    // The last column reaches the far edge whatever the percentages add up to.
    const int64_t width = i + 1 == Columns.size()
                              ? length - pos
                              : RoundHalfEven(static_cast<double>(c.Width()) * static_cast<double>(length) / 100.0);
    // Widths round half to even. For example, 50 percent of 1001 is 500.5 and gives 500, and the
    // last of two columns gets 501.
    c.ColWidth = ClampLength(width);
    pos += c.ColWidth;
  }
}

// The header band is as tall as the tallest title among the columns that show one. With no such
// column it is hidden and zero.
void TMVTable::CalcHeader() {
  HeaderVisible = false;
  HeaderH = 0;
  for (const auto& c : Columns)
    if (c->ShowTitle()) {
      HeaderVisible = true;
      HeaderH = std::max(HeaderH, c->TitleHeightRaw());
    }
}

void TMVTable::CalcFooter() {
  FooterVisible = false;
  FooterH = 0;
  for (const auto& c : Columns)
    if (c->ShowFooter()) {
      FooterVisible = true;
      FooterH = std::max(FooterH, c->FooterHeightRaw());
    }
}

// Reads the header and footer results, so it must follow CalcHeader and CalcFooter. For example, a
// height of 5000 less a title band of 800 and a header of 800 leaves 3400, which at row height 400
// gives 8 rows. No room or no row height gives 0.
void TMVTable::CalcRows() {
  int64_t room = LengthH();
  room -= TitleBand();
  if (HeaderVisible) room -= HeaderH;
  if (FooterVisible) room -= FooterH;
  Rows = FRowHeight > 0 && room > 0 ? static_cast<int>(std::min<int64_t>(room / FRowHeight, kMaxRows)) : 0;
}

void TMVTable::Recalc() {
  CalcColumns();
  CalcHeader();
  CalcFooter();
  CalcRows();
}

// Setters.

template <class T>
void TMVTable::SetTitleField(T TTableTitle::*field, const T& value, const char* propName) {
  // Rows are recomputed only when Change reports a change, since CalcRows subtracts the title
  // band.
  if (Change(TableTitle.*field, value, propName)) CalcRows();
}

void TMVTable::SetTitleText(const QString& value) { SetTitleField(&TTableTitle::Text, value, "TitleText"); }
void TMVTable::SetTitleFontHeight(float value) {
  SetTitleField(&TTableTitle::FontHeight, ToInternal(value), "TitleFontHeight");
}
void TMVTable::SetTitleVisible(bool value) { SetTitleField(&TTableTitle::Visible, value, "TitleVisible"); }
void TMVTable::SetTitleHeight(float value) { SetTitleField(&TTableTitle::Height, ToInternal(value), "TitleHeight"); }
void TMVTable::SetTitleFontName(const QString& value) { SetTitleField(&TTableTitle::FontName, value, ""); }
void TMVTable::SetTitleBold(bool value) { SetTitleField(&TTableTitle::Bold, value, ""); }
void TMVTable::SetTitleItalic(bool value) { SetTitleField(&TTableTitle::Italic, value, ""); }
void TMVTable::SetTitleUnderline(bool value) { SetTitleField(&TTableTitle::Underline, value, ""); }
void TMVTable::SetTitleAlignment(TTextFormat value) { SetTitleField(&TTableTitle::Alignment, value, ""); }
void TMVTable::SetTitleBackColor(TColor value) { SetTitleField(&TTableTitle::BackColor, value, ""); }
void TMVTable::SetTitleFontColor(TColor value) { SetTitleField(&TTableTitle::FontColor, value, ""); }

void TMVTable::SetGridColor(TColor value) { Change(FGridColor, value, "LineColor"); }

void TMVTable::SetGridStyle(TMVGridStyle value) {
  if (value > TMVGridStyle::gsBoth) return;
  Change(FGridStyle, value, "GridStyle");
}

void TMVTable::SetRowColor(TColor value) { Change(FRowColor, value, "RowColor"); }

void TMVTable::SetRowHeight(float value) {
  // Rows divide the table's height: they are at least 0.01 mm high.
  if (Change(FRowHeight, std::max(1, ToInternal(value)), "RowHeight")) CalcRows();
}

void TMVTable::SetDrawTable(TMVDrawTable value) {
  // Out-of-range values are ignored, and the columns are updated only when the table's own value
  // changed.
  if (value > TMVDrawTable::dtRows || !Change(FDrawTable, value, "")) return;
  for (const auto& c : Columns) c->SetDrawTableRaw(value);
}

// The columns take the colour in the same undo step.
void TMVTable::SetBackColor(TColor value) {
  // Returns early only when the table and every column already have the colour. A call with the
  // table's current colour still resets any column that differs.
  const bool same = value == FBackColor &&
                    std::all_of(Columns.begin(), Columns.end(), [&](const auto& c) { return c->Color() == value; });
  if (same) return;
  RecordUndo();
  FBackColor = value;
  for (const auto& c : Columns) c->SetColorRaw(value);
  Repaint("BackColor");
  Modified();
}

void TMVTable::SetX1(float value) {
  // The coordinate setters and UpdateFromBorder rerun Recalc after the base class moves the
  // corners, since every length is derived from them.
  TMVBaseEx2D::SetX1(value);
  Recalc();
}

void TMVTable::SetX2(float value) {
  TMVBaseEx2D::SetX2(value);
  Recalc();
}

void TMVTable::SetY1(float value) {
  TMVBaseEx2D::SetY1(value);
  Recalc();
}

void TMVTable::SetY2(float value) {
  TMVBaseEx2D::SetY2(value);
  Recalc();
}

void TMVTable::UpdateFromBorder() {
  TMVBaseEx2D::UpdateFromBorder();
  Recalc();
}

// Record.

void TMVTable::WriteRecord(TMVWriter& w) const {
  // Writes the table fields in a fixed order that ReadRecord mirrors, then the column count and
  // each column's record.
  TMVBaseEx2D::WriteRecord(w);
  w.Color(FGridColor);
  w.Enum(FGridStyle);
  w.Bool(FFixedHeight);
  w.Int32(FRowHeight);
  w.Bool(TableTitle.Visible);
  w.Bool(TableTitle.Bold);
  w.Bool(TableTitle.Italic);
  w.Bool(TableTitle.Underline);
  w.Int32(TableTitle.FontHeight);
  w.Int32(TableTitle.Height);
  w.Color(TableTitle.BackColor);
  w.Color(TableTitle.FontColor);
  w.Enum(TableTitle.Alignment);
  w.Enum(FDrawTable);
  w.Wide(TableTitle.Text);
  w.Wide(TableTitle.FontName);
  w.Int32(static_cast<int32_t>(Columns.size()));
  for (const auto& c : Columns) c->WriteRecord(w);
}

void TMVTable::ReadRecord(TMVReader& r) {
  TMVBaseEx2D::ReadRecord(r);
  FGridColor = r.Color();
  FGridStyle = r.Enum(TMVGridStyle::gsBoth, TMVGridStyle::gsBoth);
  FFixedHeight = r.Bool();
  // A stored row height below 1 is raised to 1.
  FRowHeight = std::max(1, r.Length());
  TableTitle.Visible = r.Bool();
  TableTitle.Bold = r.Bool();
  TableTitle.Italic = r.Bool();
  TableTitle.Underline = r.Bool();
  TableTitle.FontHeight = r.Length();
  TableTitle.Height = r.Length();
  TableTitle.BackColor = r.Color();
  TableTitle.FontColor = r.Color();
  TableTitle.Alignment = r.Enum(TTextFormat::tfJustify, TTextFormat::tfCenter);
  // Only a stored byte of 1 means rows; any other value means columns.
  FDrawTable = r.Byte() == 1 ? TMVDrawTable::dtRows : TMVDrawTable::dtColumns;
  TableTitle.Text = r.Text();
  TableTitle.FontName = r.Text();
  const int32_t count = r.Int32();
  // Every column record takes dozens of bytes; a count beyond the bytes left is corrupt.
  if (count < 0 || count > r.Remaining()) throw EMvError(MvErrors::ReadingFile);
  Columns.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto column = std::make_unique<TMVColumn>(this);
    column->ReadRecord(r);
    Columns.push_back(std::move(column));
  }
  // The columns were read past their setters, so the layout is computed once here at the end.
  Recalc();
}
