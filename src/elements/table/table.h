#pragma once

// The records of the document's detail data set as a grid inside a box: a
// title band, a header with one caption per column, the rows that fit and a
// footer with one summary per column over all detail records. The grid can
// be turned by 90, 180 or 270 degrees.

#include <memory>
#include <vector>

#include "elements/table/column.h"
#include "model/base_classes.h"

// The title band across the top of a table.
struct TTableTitle {
  QString Text = QStringLiteral("Table Title");
  bool Visible = true;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TColor BackColor = clSilver;
  TColor FontColor = clBlack;
  QString FontName = QStringLiteral("Arial");
  int32_t FontHeight = 500;
  int32_t Height = 1000;
  TTextFormat Alignment = TTextFormat::tfCenter;
};

// What the last drawing of a table could not hold.
struct TMVTableFit {
  int CutTexts = 0;        // wider or taller than their cell
  int DroppedRecords = 0;  // detail records beyond the rows that fit
};

class TMVTable : public TMVBaseEx2D {
 public:
  explicit TMVTable(TMVCustomLab* owner);
  ~TMVTable() override;

  TMVEle ElementType() const override { return TMVEle::deTable; }
  QString IDStem() const override { return QStringLiteral("Table"); }
  const TMVPropList& Properties() const override { return ClassProperties(); }
  static const TMVPropList& ClassProperties();

  // Columns, from 0 in display order.
  int ColumnCount() const { return static_cast<int>(Columns.size()); }
  TMVColumn* Column(int index) const;
  int IndexOfColumn(const TMVColumn* column) const;
  // The first column takes the whole width, a later one 10 % from the others.
  TMVColumn* AddColumn(std::unique_ptr<TMVColumn> column);
  void RemoveColumn(int index);
  void ExchangeColumns(int i, int j);
  void ClearColumns() { Columns.clear(); }

  // Layout along and across the rows, recomputed from the box and the columns.
  void CalcColumns();
  void CalcHeader();
  void CalcFooter();
  void CalcRows();
  bool HeaderVisible = false;
  bool FooterVisible = false;
  int32_t HeaderH = 0;
  int32_t FooterH = 0;
  int Rows = 0;

  // Published.
  QString EditTable() const { return {}; }
  const QString& TitleText() const { return TableTitle.Text; }
  void SetTitleText(const QString& value);
  float TitleFontHeight() const { return ToUnits(TableTitle.FontHeight); }
  void SetTitleFontHeight(float value);
  bool TitleVisible() const { return TableTitle.Visible; }
  void SetTitleVisible(bool value);
  float TitleHeight() const { return ToUnits(TableTitle.Height); }
  void SetTitleHeight(float value);
  TColor GridColor() const { return FGridColor; }
  void SetGridColor(TColor value);
  TMVGridStyle GridStyle() const { return FGridStyle; }
  void SetGridStyle(TMVGridStyle value);
  TColor RowColor() const { return FRowColor; }
  void SetRowColor(TColor value);
  float RowHeight() const { return ToUnits(FRowHeight); }
  void SetRowHeight(float value);

  // Set through the table dialog.
  TMVDrawTable DrawTable() const { return FDrawTable; }
  void SetDrawTable(TMVDrawTable value);
  const TTableTitle& Title() const { return TableTitle; }
  void SetTitleFontName(const QString& value);
  void SetTitleBold(bool value);
  void SetTitleItalic(bool value);
  void SetTitleUnderline(bool value);
  void SetTitleAlignment(TTextFormat value);
  void SetTitleBackColor(TColor value);
  void SetTitleFontColor(TColor value);

  void SetBackColor(TColor value) override;
  void SetX1(float value) override;
  void SetY1(float value) override;
  void SetX2(float value) override;
  void SetY2(float value) override;
  void UpdateFromBorder() override;
  void Draw(TMVSurface& surface, TPoint po, TMVDrawType drawType, TMVFillType fill) override;
  const TMVTableFit& LastFit() const { return FLastFit; }
  void ClearOwned() override { ClearColumns(); }
  void Rotated() override { Recalc(); }

 protected:
  void WriteRecord(TMVWriter& w) const override;
  void ReadRecord(TMVReader& r) override;
  void AfterTextAlignMatched() override { Recalc(); }

 private:
  friend class TMVColumn;
  // The column setters record the table for undo and lay it out again.
  void ColumnChanging() { RecordUndo(); }
  void ColumnChanged(bool repaint);
  // Moves n percentage points from (shrink) or to the columns other than
  // `skip` that are wider than 5, one point per column and pass.
  void ShareWidth(int skip, int n, bool shrink);
  void Recalc();
  // Lengths along the columns (W) and across the rows (H).
  bool Upright() const { return FAngle != 90 && FAngle != 270; }
  int32_t LengthW() const;
  int32_t LengthH() const;
  int32_t TitleBand() const { return TableTitle.Visible ? TableTitle.Height : 0; }
  template <class T>
  void SetTitleField(T TTableTitle::*field, const T& value, const char* propName);

  TColor FGridColor = clSilver;
  TColor FRowColor = clSilver;
  bool FFixedHeight = false;
  int32_t FRowHeight = 1000;
  TMVGridStyle FGridStyle = TMVGridStyle::gsBoth;
  TMVDrawTable FDrawTable = TMVDrawTable::dtColumns;
  TTableTitle TableTitle;
  std::vector<std::unique_ptr<TMVColumn>> Columns;
  TMVTableFit FLastFit;
};
