#pragma once

// What the document and the elements need of a layout element, which is
// built with the other element kinds above the model.

#include "model/base_classes.h"

class TMVCustomLayout : public TMVBaseEx2D {
 public:
  using TMVBaseEx2D::TMVBaseEx2D;

  // The number members refer to (IDLayout); handed out by the document.
  virtual int32_t LayoutNumber() const = 0;
  virtual int RowCount() const = 0;
  virtual int ColCount() const = 0;
  // The cell in label coordinates (1/100 mm).
  virtual TRect CellRect(int row, int col) const = 0;
  // Bottom edge of row `row` and right edge of column `col` from the layout's box.
  virtual TRect RowBand(int row) const = 0;
  virtual TRect ColBand(int col) const = 0;

  virtual void AddMember(TMVElement* element) = 0;
  virtual void RemoveMember(TMVElement* element) = 0;
  virtual void ReleaseMembers() = 0;
  virtual void RealignMembers() = 0;
};
