/*
 * Shared behaviour of layout dividers: property lists, attachment to a layout, undo and record
 * I/O. The column and row kinds each add one size property on top of the base list. Undo goes to
 * the owning layout's record, because a divider's state is stored there.
 */
#include "elements/layout/col_row.h"

#include "elements/layout/layout.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"

TMVColRowBase::TMVColRowBase(TMVCustomLab* owner, TMVLayout* layout) : TMVElement(owner), FLayout(layout) {
  FSelType = TMVSelType::stColRow;
}

const TMVPropList& TMVColRowBase::ClassProperties() {
  using P = TMVProps<TMVElement>;
  // Built once; the element's own properties come first, then the divider's line properties.
  static const TMVPropList list(
      TMVElement::ClassProperties(),
      {
          P::Color(QStringLiteral("LineColor"), &TMVElement::Color, &TMVElement::SetColor),
          P::Float(QStringLiteral("PenWidth"), &TMVElement::PenWidth, &TMVElement::SetPenWidth),
          P::Bool(QStringLiteral("Print"), &TMVElement::Print, &TMVElement::SetPrint),
      });
  return list;
}

const TMVPropList& TMVColLayout::ClassProperties() {
  using P = TMVProps<TMVColLayout>;
  static const TMVPropList list(TMVColRowBase::ClassProperties(),
                                {P::Float(QStringLiteral("Width"), &TMVColLayout::Width, &TMVColLayout::SetWidth)});
  return list;
}

const TMVPropList& TMVRowLayout::ClassProperties() {
  using P = TMVProps<TMVRowLayout>;
  static const TMVPropList list(TMVColRowBase::ClassProperties(),
                                {P::Float(QStringLiteral("Height"), &TMVRowLayout::Height, &TMVRowLayout::SetHeight)});
  return list;
}

// IDLayout must match the layout's number, or the divider is not recognised as part of that
// layout.
void TMVColRowBase::Attach(TMVLayout* layout, uint16_t index, int32_t layoutNumber) {
  FLayout = layout;
  FIndex = index;
  IDLayout = layoutNumber;
}

// A divider's state is part of its layout's record.
void TMVColRowBase::RecordUndo() {
  if (FLayout) FOwner->RecordUndo(0, FLayout);
}

void TMVColRowBase::SetExtent(float value) {
  // Undo is recorded before the size changes; ToInternal converts from the document's unit.
  RecordUndo();
  SetExtentRaw(ToInternal(value));
  Modified();
}

void TMVColRowBase::WriteRecord(TMVWriter& w) const {
  TMVElement::WriteRecord(w);
  // The extent follows the base record; ReadRecord reads the same order back.
  w.Int32(Extent());
}

void TMVColRowBase::ReadRecord(TMVReader& r) {
  TMVElement::ReadRecord(r);
  SetExtentRaw(r.Length());
}
