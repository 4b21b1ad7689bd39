#pragma once

// Where a walk over label positions draws its pages: printer pages (a
// printer, a PDF file, PNG files) or preview pages (recorded pictures).

#include <cstdint>

#include "model/model_types.h"
#include "surface/geometry.h"

class TMVSurface;

class TMVPageTarget {
 public:
  virtual ~TMVPageTarget() = default;

  // The surface of page pageNo (from 1), mapped so that one logical unit is
  // 1/100 mm from the printable area's top-left corner.
  virtual TMVSurface& BeginPage(int pageNo) = 0;
  virtual void EndPage() = 0;
  // The printable area's top-left corner on the paper (1/100 mm); label
  // positions are shifted back by it.
  virtual TPoint Offset() const = 0;
  virtual TMVDrawType DrawType() const = 0;
  // Round labels: each label clipped to its own circle (preview pages), or
  // each page clipped once to the union of all label circles (printers).
  virtual bool ClipEachLabel() const = 0;
  // After each label, with the labels still to come on the page: a target
  // that holds the page in memory refuses one that would outgrow its limit.
  virtual void LabelDrawn(int64_t labelsLeftOnPage) { (void)labelsLeftOnPage; }
};
