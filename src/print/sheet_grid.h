#pragma once

// How labels fill sheets: labels across a row and rows down a sheet, where
// the first sheet starts, how many pages a job needs and where each label
// lies. Counts from a damaged file (zero or negative rows, a first row past
// the sheet) are brought into range here so that no walk can loop forever.

#include <cstdint>

#include "surface/geometry.h"

class TMVCustomLab;

struct TMVSheetGrid {
  explicit TMVSheetGrid(const TMVCustomLab& lab);

  int32_t Across;    // labels in a row (NuVer)
  int32_t Down;      // rows on a sheet (NuHor)
  int32_t FirstRow;  // where the first sheet starts
  int32_t FirstCol;

  // P: labels on a full sheet.
  int64_t PerPage() const { return static_cast<int64_t>(Across) * Down; }
  // F: labels on the first sheet.
  int64_t FirstSheet() const { return PerPage() - static_cast<int64_t>(Across) * (FirstRow - 1) - (FirstCol - 1); }
  // Pages a job of that many labels fills (at least 1).
  int32_t Pages(int64_t labels) const;
  // Labels printed before page pageNo (from 1).
  int64_t LabelsBefore(int32_t pageNo) const;
};

// Top-left corners of labels on a page, shifted back by the offset of the
// printable area (1/100 mm).
class TMVLabelPlacer {
 public:
  TMVLabelPlacer(const TMVCustomLab& lab, TPoint offset);
  TPoint Position(int32_t row, int32_t col) const;
  TRect LabelRect(int32_t row, int32_t col) const;

 private:
  int64_t FLeft, FTop, FStepX, FStepY;
  int32_t FWidth, FHeight;
};
