/*
 * Places each control below the previous one and starts a new column to the right when it would
 * end past the bottom, except as a column's first control, which always stays.
 */
#include "data/ui/fill_layout.h"

#include "model/binding/field_type.h"

QPoint TFillLayout::Place(int height) {
  if (FY + height > kBottom && FY > kStart) {
    FX += kColumnStep;
    FY = kStart;
  }
  return {FX, FY};
}

int FillFitHeight(int typeCode) {
  if (typeCode == tcNote) return TFillLayout::kNote;
  if (typeCode == tcImage) return TFillLayout::kImage;
  return TFillLayout::kOneLine;
}
