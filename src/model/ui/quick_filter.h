#pragma once

// The conditions the record grid's context menu adds to a data set's
// filter: a column compared with the value of the current record.

#include <QString>

#include "model/binding/field_type.h"

// "([NAME] = 'O''Hara')": texts and date-times quoted with inner quotes
// doubled, decimals with "." whatever the locale wrote.
QString QuickFilterCondition(const QString& fieldName, TMVFieldKind kind, const QString& op, const QString& value);
// The condition appended to an existing filter with " AND ".
QString AddQuickFilter(const QString& filter, const QString& condition);
