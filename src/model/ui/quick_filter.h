#pragma once

// The conditions the record grid's context menu adds to a data set's
// filter: a column compared with the value of the current record.

#include <QString>

#include "model/binding/field_type.h"

class TMVField;

// "([NAME] = 'O''Hara')": texts quoted with inner quotes doubled, decimals
// with "." whatever the locale wrote. Date-times are stored as day numbers,
// so they are compared as numbers (a quoted date would never match one).
// value: the field's text; for a date-time its day number.
QString QuickFilterCondition(const QString& fieldName, TMVFieldKind kind, const QString& op, const QString& value);
// The condition appended to an existing filter with " AND ".
QString AddQuickFilter(const QString& filter, const QString& condition);
// The value of the current record as the condition writes it.
QString QuickFilterValue(const TMVField& field);
