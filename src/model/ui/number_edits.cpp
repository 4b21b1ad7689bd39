/*
 * Builds the spin edits for lengths and counts through one helper, so each field gets its name,
 * decimals, step and limits the same way. SetLengthStep changes the step later when the units
 * change.
 */
#include "model/ui/number_edits.h"

#include "editor/float_edit.h"

namespace {
TMvSpinEditFloat* MakeEdit(QWidget* parent, const char* name, TMVValueLimits limits, int digits, double step) {
  auto* edit = new TMvSpinEditFloat(parent);
  edit->setObjectName(QLatin1String(name));
  edit->SetDigits(digits);
  edit->SetIncrement(step);
  edit->SetMinValue(limits.Min);
  edit->SetMaxValue(limits.Max);
  // Room for a sheet length with its decimals, whatever the font's size.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 32);
  return edit;
}
}  // namespace

TMvSpinEditFloat* MakeLengthEdit(QWidget* parent, const char* name, TMVValueLimits limits) {
  return MakeEdit(parent, name, limits, 2, 0.01);
}

TMvSpinEditFloat* MakeCountEdit(QWidget* parent, const char* name, TMVValueLimits limits) {
  return MakeEdit(parent, name, limits, 0, 1);
}

// Millimetres step by 0.01, and every other unit by 0.05.
void SetLengthStep(TMvSpinEditFloat& edit, TMVUnits units) { edit.SetIncrement(units == TMVUnits::unMM ? 0.01 : 0.05); }
