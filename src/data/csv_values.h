#pragma once

// Field values as text in spreadsheet files, both ways, and the field type
// a column's texts suggest. Numbers use "." (a lone "," is read as the
// decimal separator too), date-times the ISO form, YES/NO 1 and 0,
// pictures base64.

#include <QLocale>
#include <QString>
#include <optional>

#include "model/binding/field_type.h"

// The text a value is written as; a null value gives a null string.
QString CsvText(const TMVValue& value, int typeCode);
// Sets value to what text holds for a field of typeCode (null for a null
// string); false when the text is no value of that type. Date-times are
// read in ISO form or the locale's.
bool CsvValue(const QString& text, int typeCode, const QLocale& locale, TMVValue& value);

// Collects a column's texts and names the type that holds them all.
class TCsvTypeGuess {
 public:
  void Add(const QString& text);
  int TypeCode() const;
  // The length of a TEXT field with room for the longest text.
  int Size() const;

 private:
  bool FSeen = false;
  bool FInteger = true;
  bool FDecimal = true;
  bool FDate = true;
  bool FYesNo = true;
  bool FMultiLine = false;
  qsizetype FLongest = 0;
};
