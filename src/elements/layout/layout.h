#pragma once

// A rectangle of the label divided into cells by column and row dividers.
// Member elements sit in one cell each, placed there by their EleAlign and
// Margin; they follow their cell when the layout or a divider changes, and
// the layout draws them on top of its lines.

#include <memory>
#include <vector>

#include "elements/layout/col_row.h"
#include "model/custom_layout.h"

class TMVLayout : public TMVCustomLayout {
 public:
  explicit TMVLayout(TMVCustomLab* owner);
  ~TMVLayout() override;

  TMVEle ElementType() const override { return TMVEle::deLayout; }
  QString IDStem() const override { return QStringLiteral("Layout"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Cells and membership.
  int32_t LayoutNumber() const override { return IDL; }
  int ColCount() const override { return static_cast<int>(Columns.size()) + 1; }
  int RowCount() const override { return static_cast<int>(Rows.size()) + 1; }
  // Cells out of range are read as the nearest cell.
  TRect CellRect(int row, int col) const override;
  TRect RowBand(int row) const override;
  TRect ColBand(int col) const override;
  void AddMember(TMVElement* element) override;
  void RemoveMember(TMVElement* element) override;
  void ReleaseMembers() override;
  void RealignMembers() override;
  // The members in list order.
  std::vector<TMVElement*> Elements() const;

  // Published.
  void SetColCount(int n);
  void SetRowCount(int n);
  bool EqualCols() const { return FEqualCols; }
  void SetEqualCols(bool value);
  bool EqualRows() const { return FEqualRows; }
  void SetEqualRows(bool value);

  // Drawn as a dotted outline only, while the editor uses it as a reference rectangle.
  bool IsRefRect() const { return FIsRefRect; }
  void SetIsRefRect(bool value) { FIsRefRect = value; }

  void EqualizeCols(bool realign);
  void EqualizeRows(bool realign);
  // The editor's divider drags: divider i (from 0) gets the new size and the
  // next divider gives or takes the difference, so later edges stay.
  void DragColumn(int i, int32_t width);
  void DragRow(int i, int32_t height);

  // Programming operations; numbers from 1 (RemoveColumn and RemoveRow from 2).
  void AddColumn(std::unique_ptr<TMVColLayout> column);
  void AddRow(std::unique_ptr<TMVRowLayout> row);
  void RemoveColumn(int number);
  void RemoveRow(int number);
  TMVColLayout* GetColumn(int n) const;
  TMVRowLayout* GetRow(int n) const;
  void Clear();
  void ClearColumns() { Columns.clear(); }
  void ClearRows() { Rows.clear(); }

  void SetX1(float value) override;
  void SetY1(float value) override;
  void SetX2(float value) override;
  void SetY2(float value) override;
  void UpdateFromBorder() override;
  bool GetIsSelected() const override;
  bool PointInObject(TPoint pu) const override;
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;
  void ClearOwned() override { Clear(); }
  void Rotated() override;

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;

 private:
  // Columns and rows share every rule; an axis says which one is meant.
  enum class TAxis : uint8_t { Cols, Rows };
  using TDividers = std::vector<std::unique_ptr<TMVColRowBase>>;

  TDividers& Dividers(TAxis a) { return a == TAxis::Cols ? Columns : Rows; }
  const TDividers& Dividers(TAxis a) const { return a == TAxis::Cols ? Columns : Rows; }
  bool& Equal(TAxis a) { return a == TAxis::Cols ? FEqualCols : FEqualRows; }
  int32_t Start(TAxis a) const { return a == TAxis::Cols ? FP1.x : FP1.y; }
  int32_t End(TAxis a) const { return a == TAxis::Cols ? FP2.x : FP2.y; }
  int Count(TAxis a) const { return static_cast<int>(Dividers(a).size()) + 1; }
  static uint16_t& CellIndex(TMVElement& e, TAxis a) { return a == TAxis::Cols ? e.ColLayout : e.RowLayout; }
  // Start and end of cell i along the axis.
  std::pair<int32_t, int32_t> Edges(TAxis a, int i) const;
  std::unique_ptr<TMVColRowBase> MakeDivider(TAxis a);
  void Append(TAxis a, std::unique_ptr<TMVColRowBase> divider);
  void Equalize(TAxis a, bool realign);
  void SetCount(TAxis a, int n, const char* propName);
  void Drag(TAxis a, int i, int32_t size, const char* propName);
  void Remove(TAxis a, int number);
  // Members of cell `index` leave the layout where they stand; members of
  // later cells move down one cell when `shift` is set.
  void ReleaseCell(TAxis a, int index, bool shift);
  void ReleaseMember(TMVElement& e);
  void WriteDividers(TMVWriter& w, TAxis a) const;
  void ReadDividers(TMVReader& r, TAxis a);
  void DrawDividers(TMVSurface& surface, TPoint po, TAxis a, TMVDrawType drawType);

  int32_t IDL;
  bool FEqualRows = true;
  bool FEqualCols = true;
  bool FIsRefRect = false;
  TDividers Columns;
  TDividers Rows;
  // Members by serial number: a member deleted behind the layout's back is
  // simply not found.
  std::vector<uint32_t> FMembers;
};
