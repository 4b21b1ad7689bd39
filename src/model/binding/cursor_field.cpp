/*
 * Reads go through the cursor's current record by column index and writes go into its edit buffer;
 * every typed accessor converts one TMVValue.
 */
#include "model/binding/cursor_field.h"

#include <cmath>

#include "model/binding/field_value.h"
#include "model/binding/record_cursor.h"

const TMVValue& TMVField::Value() const { return FCursor.FieldValue(FIndex); }
bool TMVField::IsNull() const { return std::holds_alternative<std::monostate>(Value()); }
QString TMVField::AsString() const { return ValueAsString(Value()); }
qint64 TMVField::AsInteger() const { return ValueAsInteger(Value()); }
double TMVField::AsFloat() const { return ValueAsFloat(Value()); }
// Currency is the float value rounded by RoundCurrency, both when read and before it is written.
double TMVField::AsCurrency() const { return RoundCurrency(AsFloat()); }
bool TMVField::AsBoolean() const { return ValueAsBoolean(Value()); }
QByteArray TMVField::AsBlob() const { return ValueAsBlob(Value()); }

void TMVField::SetValue(const TMVValue& value) { FCursor.SetFieldValue(FIndex, value); }

void TMVField::SetAsFloat(double value) {
  // SQLite would store NaN as null and infinities cannot be printed.
  if (!std::isfinite(value)) throw EMvDataError(QStringLiteral("%1: invalid floating point value").arg(FFieldName));
  SetValue(value);
}

// Rounds first, so the finiteness check of SetAsFloat still applies.
void TMVField::SetAsCurrency(double value) { SetAsFloat(RoundCurrency(value)); }
