/*
 * Checks TMVSheetGrid, which counts the cells left on the first sheet from the first row and
 * column and the pages a number of labels needs. It also checks TMVLabelPlacer, which gives each
 * cell's position and rectangle. The counts across and down come from the label's Measure and the
 * start cell from PrintInfo.
 */
#include "print/sheet_grid.h"

#include <gtest/gtest.h>

#include "model/custom_lab.h"

namespace {
struct TGridCase {
  int Line;
  int32_t Across, Down, FirstRow, FirstCol;
  int64_t Labels;
  int64_t FirstSheet;
  int32_t Pages;
};

// Down and Across below 1 come only from damaged files.
constexpr TGridCase kCases[] = {
    {__LINE__, 3, 7, 2, 3, 40, 16, 3},  // 16 + 21 + 3
    {__LINE__, 3, 7, 2, 3, 16, 16, 1}, {__LINE__, 3, 7, 2, 3, 17, 16, 2},
    {__LINE__, 3, 7, 2, 3, 37, 16, 2}, {__LINE__, 3, 7, 2, 3, 38, 16, 3},
    {__LINE__, 3, 7, 1, 1, 21, 21, 1},  // exactly P
    {__LINE__, 3, 7, 1, 1, 22, 21, 2},  // P + 1
    {__LINE__, 3, 7, 1, 1, 42, 21, 2}, {__LINE__, 3, 7, 1, 1, 1, 21, 1},
    {__LINE__, 3, 7, 7, 3, 2, 1, 2},   // the last cell of the sheet first
    {__LINE__, 0, -4, 1, 1, 3, 1, 3},  // one label per sheet
};
}  // namespace

TEST(SheetGrid, FirstSheetAndPagesFollowTheFirstRowAndColumn) {
  // From row 2, column 3 on a 3 x 7 sheet, 16 cells remain. 17 labels spill onto a second page and
  // 38 = 16 + 21 + 1 onto a third. Counts below 1 give one cell per sheet.
  for (const TGridCase& c : kCases) {
    TMVCustomLab lab;
    // SetCountsRaw takes down first, then across.
    lab.Measure().SetCountsRaw(c.Down, c.Across);
    lab.PrintInfo().SetFirstRow(c.FirstRow);
    lab.PrintInfo().SetFirstCol(c.FirstCol);
    const TMVSheetGrid grid(lab);
    EXPECT_EQ(grid.FirstSheet(), c.FirstSheet) << "line " << c.Line;
    EXPECT_EQ(grid.Pages(c.Labels), c.Pages) << "line " << c.Line;
  }
}

TEST(SheetGrid, LabelsBeforeAPageCountTheShortFirstSheet) {
  TMVCustomLab lab;  // 3 x 7
  lab.PrintInfo().SetFirstRow(2);
  lab.PrintInfo().SetFirstCol(3);
  const TMVSheetGrid grid(lab);
  // Adds the short first sheet's 16 and then 21 per later sheet: 0, 16, 37.
  EXPECT_EQ(grid.LabelsBefore(1), 0);
  EXPECT_EQ(grid.LabelsBefore(2), 16);
  EXPECT_EQ(grid.LabelsBefore(3), 37);
}

TEST(SheetGrid, AFirstRowPastAShrunkSheetIsBroughtBackOntoIt) {
  TMVCustomLab lab;
  lab.PrintInfo().SetFirstRow(7);
  lab.PrintInfo().SetFirstCol(3);
  lab.Measure().SetCountsRaw(2, 2);
  const TMVSheetGrid grid(lab);
  // Row 7 and column 3 are brought back onto the 2 x 2 sheet at its last cell, leaving one cell on
  // the first sheet.
  EXPECT_EQ(grid.FirstRow, 2);
  EXPECT_EQ(grid.FirstCol, 2);
  EXPECT_EQ(grid.FirstSheet(), 1);
}

TEST(SheetGrid, PositionsFollowMarginsGapsAndTheOffset) {
  TMVCustomLab lab;  // 60 x 35 mm labels, margins 5 and 10 mm, gaps 4 mm
  const TMVLabelPlacer placer(lab, {300, 200});
  // The offset is subtracted from the margins: {500 - 300, 1000 - 200}. Position takes row, then
  // column.
  EXPECT_EQ(placer.Position(1, 1), (TPoint{200, 800}));
  EXPECT_EQ(placer.Position(7, 3), (TPoint{200 + 2 * 6400, 800 + 6 * 3900}));
  // Row 1, column 2 starts at x = 500 + 6400 - 300 = 6600 and spans the 6000 x 3500 label.
  EXPECT_EQ(placer.LabelRect(1, 2), (TRect{6600, 800, 12600, 4300}));
}
