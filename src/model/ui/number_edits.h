#pragma once

// The number fields of the sheet dialogs: lengths step by 0.01 in
// millimetres and 0.05 in inches and centimetres with two decimals, counts
// by 1 without decimals, each within its limits.

#include "model/units.h"
#include "platform/sheet_limits.h"

class QWidget;
class TMvSpinEditFloat;

TMvSpinEditFloat* MakeLengthEdit(QWidget* parent, const char* name, TMVValueLimits limits);
TMvSpinEditFloat* MakeCountEdit(QWidget* parent, const char* name, TMVValueLimits limits);
// The length step of a unit.
void SetLengthStep(TMvSpinEditFloat& edit, TMVUnits units);
