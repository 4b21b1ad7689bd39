#pragma once

// Reading a stored value as another type and converting a value for a
// field kind. Null reads as empty text, 0 or false; a value that does not
// convert raises EMvDataError.

#include <QByteArray>
#include <QString>

#include "model/binding/field_type.h"

QString ValueAsString(const TMVValue& value);
qint64 ValueAsInteger(const TMVValue& value);
double ValueAsFloat(const TMVValue& value);
bool ValueAsBoolean(const TMVValue& value);
QByteArray ValueAsBlob(const TMVValue& value);
// Currency keeps four decimals.
double RoundCurrency(double value);

// The value stored for a field of this kind: text for text and notes, a
// whole number for whole numbers and yes/no (0 or 1), a real for reals,
// currency and date-times, bytes for images. Blank text is null for the
// number, date-time and yes/no kinds.
TMVValue ValueForKind(TMVFieldKind kind, const TMVValue& value);
