/*
 * Divides a label rectangle into cells using two lists of dividers, one for columns and one for
 * rows, and keeps member elements placed in those cells. Each divider stores the size of the cell
 * before it, and the last cell runs to the box edge, so cell edges are running sums. Every count,
 * drag, add or remove follows the same sequence: record undo, change the dividers, re-equalize
 * where the equal flag is set, realign members, then repaint and mark modified. Members are held
 * by serial number and resolved through the owner on each use. The record layout is the base
 * record, then the two equal flags, then columns and rows.
 */
#include "elements/layout/layout.h"

#include <algorithm>

#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
// More cells than this are no layout a label can use; the count setters stop here.
constexpr int kMaxCells = 1000;

// Keeps edges within twice the maximum length, so sums of extents from damaged or dragged sizes
// still fit in int32.
int32_t ClampEdge(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -2 * kMaxLength, 2 * kMaxLength)); }
}  // namespace

TMVLayout::TMVLayout(TMVCustomLab* owner) : TMVCustomLayout(owner), IDL(owner->NextLayoutNumber()) {
  FSelType = TMVSelType::stRect;
}

TMVLayout::~TMVLayout() = default;

const TMVPropList& TMVLayout::ClassProperties() {
  using P = TMVProps<TMVLayout>;
  static const TMVPropList list(
      TMVBaseEx2D::ClassProperties(),
      {
          P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
          P::Int(QStringLiteral("ColCount"), &TMVLayout::ColCount, &TMVLayout::SetColCount),
          P::Int(QStringLiteral("RowCount"), &TMVLayout::RowCount, &TMVLayout::SetRowCount),
          P::Bool(QStringLiteral("EqualRows"), &TMVLayout::EqualRows, &TMVLayout::SetEqualRows),
          P::Bool(QStringLiteral("EqualCols"), &TMVLayout::EqualCols, &TMVLayout::SetEqualCols),
          IDProperty(),
      });
  return list;
}

// Cells.

std::pair<int32_t, int32_t> TMVLayout::Edges(TAxis a, int i) const {
  // Cell i starts at the layout start plus the extents of all earlier dividers; the last cell ends
  // at the layout end. Example: start 0, end 1000, dividers 300 and 200 give cells 0..300,
  // 300..500 and 500..1000.
  const TDividers& d = Dividers(a);
  const auto last = static_cast<int>(d.size());
  i = std::clamp(i, 0, last);
  int64_t start = Start(a);
  for (int k = 0; k < i; ++k) start += d[static_cast<size_t>(k)]->Extent();
  const int64_t end = i == last ? End(a) : start + d[static_cast<size_t>(i)]->Extent();
  return {ClampEdge(start), ClampEdge(end)};
}

TRect TMVLayout::CellRect(int row, int col) const {
  const auto [left, right] = Edges(TAxis::Cols, col);
  const auto [top, bottom] = Edges(TAxis::Rows, row);
  return {left, top, right, bottom};
}

TRect TMVLayout::RowBand(int row) const {
  const auto [top, bottom] = Edges(TAxis::Rows, row);
  return {FP1.x, top, FP2.x, bottom};
}

TRect TMVLayout::ColBand(int col) const {
  const auto [left, right] = Edges(TAxis::Cols, col);
  return {left, FP1.y, right, FP2.y};
}

// Membership.

std::vector<TMVElement*> TMVLayout::Elements() const {
  std::vector<TMVElement*> members;
  // A serial that no longer resolves, or an element now tied to another layout number, is skipped.
  for (const uint32_t serial : FMembers)
    if (TMVElement* e = FOwner->ElementBySerial(serial); e && e->IDLayout == IDL) members.push_back(e);
  return members;
}

void TMVLayout::AddMember(TMVElement* element) {
  // A layout inside a layout would draw and place itself through its members.
  if (!element || element == this || element->ElementType() == TMVEle::deLayout) return;
  // Adding the same element twice keeps a single entry.
  if (std::find(FMembers.begin(), FMembers.end(), element->Serial()) == FMembers.end())
    FMembers.push_back(element->Serial());
}

void TMVLayout::RemoveMember(TMVElement* element) {
  if (element) std::erase(FMembers, element->Serial());
}

void TMVLayout::ReleaseMember(TMVElement& e) {
  // The raw setter clears the alignment without moving the element, so it stays where it stands.
  e.SetEleAlignRaw(TMVEleAlign::eaNone);
  e.ClearLayout();
  std::erase(FMembers, e.Serial());
}

void TMVLayout::ReleaseMembers() {
  for (TMVElement* e : Elements()) {
    e->SetEleAlignRaw(TMVEleAlign::eaNone);
    e->ClearLayout();
  }
  FMembers.clear();
}

void TMVLayout::ReleaseCell(TAxis a, int index, bool shift) {
  for (TMVElement* e : Elements()) {
    // A reference, so the decrement below changes the element's own cell index.
    uint16_t& cell = CellIndex(*e, a);
    if (cell == index)
      ReleaseMember(*e);
    else if (shift && cell > index)
      --cell;
  }
}

void TMVLayout::RealignMembers() {
  for (TMVElement* e : Elements()) e->ApplyEleAlign(false);
}

// Dividers.

std::unique_ptr<TMVColRowBase> TMVLayout::MakeDivider(TAxis a) {
  if (a == TAxis::Cols) return std::make_unique<TMVColLayout>(FOwner, this);
  return std::make_unique<TMVRowLayout>(FOwner, this);
}

void TMVLayout::Append(TAxis a, std::unique_ptr<TMVColRowBase> divider) {
  TDividers& d = Dividers(a);
  divider->Attach(this, static_cast<uint16_t>(d.size()), IDL);
  d.push_back(std::move(divider));
}

void TMVLayout::Equalize(TAxis a, bool realign) {
  if (Equal(a)) {
    // Integer division drops the remainder into the last cell. Example: 1000 over 3 cells gives
    // dividers of 333, and the last cell spans 334.
    const auto size = static_cast<int32_t>((static_cast<int64_t>(End(a)) - Start(a)) / Count(a));
    for (const auto& d : Dividers(a)) d->SetExtentRaw(size);
  }
  if (realign) RealignMembers();
}

void TMVLayout::EqualizeCols(bool realign) { Equalize(TAxis::Cols, realign); }
void TMVLayout::EqualizeRows(bool realign) { Equalize(TAxis::Rows, realign); }

void TMVLayout::SetCount(TAxis a, int n, const char* propName) {
  const int count = Count(a);
  // The count is capped at kMaxCells; zero or negative counts and unchanged counts do nothing.
  n = std::min(n, kMaxCells);
  if (n == count || n <= 0) return;
  RecordUndo();
  TDividers& d = Dividers(a);
  if (n > count) {
    const int64_t span = static_cast<int64_t>(End(a)) - Start(a);
    int64_t size = 0;
    if (Equal(a)) {
      size = span / n;
      for (const auto& divider : d) divider->SetExtentRaw(static_cast<int32_t>(size));
    } else {
      // The new cells share what the last cell had, so they stay inside the box.
      int64_t used = 0;
      for (const auto& divider : d) used += divider->Extent();
      // Example: span 1000, two dividers using 600, going from 3 to 5 cells gives 400 / 3 = 133
      // for each new divider, leaving 134 for the last cell.
      size = std::max<int64_t>(0, (span - used) / (n - count + 1));
    }
    while (Count(a) < n) {
      std::unique_ptr<TMVColRowBase> divider = MakeDivider(a);
      divider->SetExtentRaw(ClampEdge(size));
      Append(a, std::move(divider));
    }
  } else {
    // Each step releases the members of the last cell, drops the last divider and re-equalizes
    // what is left.
    while (Count(a) > n) {
      ReleaseCell(a, Count(a) - 1, false);
      d.pop_back();
      Equalize(a, false);
    }
  }
  RealignMembers();
  Repaint(propName);
  Modified();
}

void TMVLayout::SetColCount(int n) { SetCount(TAxis::Cols, n, "ColCount"); }
void TMVLayout::SetRowCount(int n) { SetCount(TAxis::Rows, n, "RowCount"); }

void TMVLayout::SetEqualCols(bool value) {
  if (value == FEqualCols) return;
  RecordUndo();
  FEqualCols = value;
  EqualizeCols(true);
  Repaint("EqualCols");
  Modified();
}

void TMVLayout::SetEqualRows(bool value) {
  if (value == FEqualRows) return;
  RecordUndo();
  FEqualRows = value;
  EqualizeRows(true);
  Repaint("EqualRows");
  Modified();
}

void TMVLayout::Drag(TAxis a, int i, int32_t size, const char* propName) {
  TDividers& d = Dividers(a);
  if (i < 0 || i >= static_cast<int>(d.size())) return;
  TMVColRowBase& divider = *d[static_cast<size_t>(i)];
  const int32_t old = divider.Extent();
  size = ClampEdge(size);
  if (size == old) return;
  RecordUndo();
  // A drag ends equal sizing along that axis.
  Equal(a) = false;
  divider.SetExtentRaw(size);
  if (i + 1 < static_cast<int>(d.size())) {
    TMVColRowBase& next = *d[static_cast<size_t>(i) + 1];
    // Example: dividers 300 and 200, with the first dragged to 350, makes the next one 150, so the
    // edge at 500 stays. Dragging the last divider moves the difference into the last cell.
    next.SetExtentRaw(ClampEdge(static_cast<int64_t>(next.Extent()) + old - size));
  }
  RealignMembers();
  Repaint(propName);
  Modified();
}

void TMVLayout::DragColumn(int i, int32_t width) { Drag(TAxis::Cols, i, width, "Width"); }
void TMVLayout::DragRow(int i, int32_t height) { Drag(TAxis::Rows, i, height, "Height"); }

void TMVLayout::AddColumn(std::unique_ptr<TMVColLayout> column) {
  if (!column || ColCount() >= kMaxCells) return;
  RecordUndo();
  Append(TAxis::Cols, std::move(column));
  // The new divider keeps its own extent unless equal columns are on.
  EqualizeCols(true);
  Repaint("");
  Modified();
}

void TMVLayout::AddRow(std::unique_ptr<TMVRowLayout> row) {
  if (!row || RowCount() >= kMaxCells) return;
  RecordUndo();
  Append(TAxis::Rows, std::move(row));
  EqualizeRows(true);
  Repaint("");
  Modified();
}

void TMVLayout::Remove(TAxis a, int number) {
  TDividers& d = Dividers(a);
  // Cell number (from 1) goes with the divider at index number - 2; the first cell has no such
  // divider, so numbers below 2 are ignored.
  if (number < 2 || number > static_cast<int>(d.size()) + 1) return;
  RecordUndo();
  // Members of the cells after the removed one keep their cell, now one lower.
  ReleaseCell(a, number - 1, true);
  d.erase(d.begin() + (number - 2));
  // Renumbering keeps each divider's Index equal to its position.
  for (size_t i = 0; i < d.size(); ++i) d[i]->Attach(this, static_cast<uint16_t>(i), IDL);
  Equalize(a, false);
  RealignMembers();
  Repaint("");
  Modified();
}

void TMVLayout::RemoveColumn(int number) { Remove(TAxis::Cols, number); }
void TMVLayout::RemoveRow(int number) { Remove(TAxis::Rows, number); }

TMVColLayout* TMVLayout::GetColumn(int n) const {
  if (n < 1 || n > static_cast<int>(Columns.size())) return nullptr;
  // Dividers are numbered from 1; out-of-range numbers give nullptr.
  return static_cast<TMVColLayout*>(Columns[static_cast<size_t>(n - 1)].get());
}

TMVRowLayout* TMVLayout::GetRow(int n) const {
  if (n < 1 || n > static_cast<int>(Rows.size())) return nullptr;
  return static_cast<TMVRowLayout*>(Rows[static_cast<size_t>(n - 1)].get());
}

void TMVLayout::Clear() {
  // Only dividers are dropped; the member list is left as it is.
  Columns.clear();
  Rows.clear();
}

// Geometry.

void TMVLayout::SetX1(float value) {
  TMVCustomLayout::SetX1(value);
  // Moving an edge refills equal cells and moves members with them.
  EqualizeCols(true);
}

void TMVLayout::SetX2(float value) {
  TMVCustomLayout::SetX2(value);
  EqualizeCols(true);
}

void TMVLayout::SetY1(float value) {
  TMVCustomLayout::SetY1(value);
  EqualizeRows(true);
}

void TMVLayout::SetY2(float value) {
  TMVCustomLayout::SetY2(value);
  EqualizeRows(true);
}

void TMVLayout::UpdateFromBorder() {
  TMVCustomLayout::UpdateFromBorder();
  // Rows are equalized without realigning, so members realign only once, after the columns.
  EqualizeRows(false);
  EqualizeCols(true);
}

// The box turned with the label: equal cells fill it again.
void TMVLayout::Rotated() {
  EqualizeCols(false);
  EqualizeRows(false);
}

bool TMVLayout::GetIsSelected() const {
  if (FIsSelected) return true;
  auto selected = [](const auto& d) { return d->IsSelected(); };
  // A layout also counts as selected when any of its dividers is.
  return std::any_of(Columns.begin(), Columns.end(), selected) || std::any_of(Rows.begin(), Rows.end(), selected);
}

// Records.

void TMVLayout::WriteDividers(TMVWriter& w, TAxis a) const {
  const TDividers& d = Dividers(a);
  // The count precedes the records; ReadDividers expects the same order.
  w.Int32(static_cast<int32_t>(d.size()));
  for (const auto& divider : d) divider->WriteRecord(w);
}

void TMVLayout::ReadDividers(TMVReader& r, TAxis a) {
  const int32_t n = r.Int32();
  // Every divider record takes dozens of bytes; a count beyond the bytes left is corrupt.
  if (n < 0 || n > r.Remaining()) throw EMvError(MvErrors::ReadingFile);
  // Existing dividers are dropped only after the count has passed the check.
  Dividers(a).clear();
  for (int32_t i = 0; i < n; ++i) {
    std::unique_ptr<TMVColRowBase> divider = MakeDivider(a);
    divider->ReadRecord(r);
    Append(a, std::move(divider));
  }
}

void TMVLayout::WriteRecord(TMVWriter& w) const {
  TMVCustomLayout::WriteRecord(w);
  // The field order must match ReadRecord: flags first, then columns, then rows.
  w.Bool(FEqualRows);
  w.Bool(FEqualCols);
  WriteDividers(w, TAxis::Cols);
  WriteDividers(w, TAxis::Rows);
}

void TMVLayout::ReadRecord(TMVReader& r) {
  TMVCustomLayout::ReadRecord(r);
  FEqualRows = r.Bool();
  FEqualCols = r.Bool();
  ReadDividers(r, TAxis::Cols);
  ReadDividers(r, TAxis::Rows);
}
