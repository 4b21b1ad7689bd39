/*
 * Works out a sheet's label grid and a job's page count from the label design, and places each
 * label cell in page coordinates.
 */
#include "print/sheet_grid.h"

#include <algorithm>

#include "common/arith.h"
#include "model/custom_lab.h"

TMVSheetGrid::TMVSheetGrid(const TMVCustomLab& lab)
    : Across(std::max(1, lab.Measure().NuVer())),
      Down(std::max(1, lab.Measure().NuHor())),
      FirstRow(std::clamp(lab.PrintInfo().FirstRow(), 1, Down)),
      FirstCol(std::clamp(lab.PrintInfo().FirstCol(), 1, Across)) {}

// The first sheet holds FirstSheet labels and every later one PerPage: with 10 and 12, 35 labels
// leave 25 after the first sheet, two full pages and one partial, so 4 pages.
int32_t TMVSheetGrid::Pages(int64_t labels) const {
  const int64_t f = FirstSheet();
  if (labels <= f) return 1;
  const int64_t d = labels - f;
  const int64_t p = PerPage();
  return Saturate(d / p + (d % p != 0 ? 2 : 1));
}

int64_t TMVSheetGrid::LabelsBefore(int32_t pageNo) const {
  // With the same sizes, page 3 starts after 10 + 12 = 22 labels.
  return pageNo <= 1 ? 0 : (pageNo - 2) * PerPage() + FirstSheet();
}

TMVLabelPlacer::TMVLabelPlacer(const TMVCustomLab& lab, TPoint offset) {
  const TMVMeasure& m = lab.Measure();
  // Positions are relative to the printable area, so the printer's unprintable offset is taken off
  // the design's margins.
  FLeft = static_cast<int64_t>(m.MarLeftRaw()) - offset.x;
  FTop = static_cast<int64_t>(m.MarTopRaw()) - offset.y;
  FStepX = static_cast<int64_t>(m.WidthRaw()) + m.DiHorRaw();
  FStepY = static_cast<int64_t>(m.HeightRaw()) + m.DiVerRaw();
  FWidth = m.WidthRaw();
  FHeight = m.HeightRaw();
}

TPoint TMVLabelPlacer::Position(int32_t row, int32_t col) const {
  return {Saturate(FLeft + (col - 1) * FStepX), Saturate(FTop + (row - 1) * FStepY)};
}

TRect TMVLabelPlacer::LabelRect(int32_t row, int32_t col) const {
  const TPoint p = Position(row, col);
  return {p.x, p.y, Saturate(int64_t{p.x} + FWidth), Saturate(int64_t{p.y} + FHeight)};
}
