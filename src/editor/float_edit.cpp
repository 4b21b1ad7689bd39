#include "editor/float_edit.h"

#include "surface/color.h"

namespace {
// The colour of the field being edited.
constexpr TColor kFocusColor = 16771515;
}  // namespace

TFloatEdit::TFloatEdit(double maximum, QWidget* parent) : QDoubleSpinBox(parent) {
  setDecimals(2);
  setRange(0, maximum);
}

void TFloatEdit::focusInEvent(QFocusEvent* event) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(kFocusColor));
  setPalette(p);
  QDoubleSpinBox::focusInEvent(event);
}

void TFloatEdit::focusOutEvent(QFocusEvent* event) {
  setPalette(QPalette());
  QDoubleSpinBox::focusOutEvent(event);
}
