#pragma once

// The filter expression of a saved filter, built from its stored
// conditions: " (NAME = 'abc' ) OR  (PRICE > 10 )".

#include <QLocale>
#include <QString>
#include <vector>

// One stored condition with the catalogue entry of its field.
struct TFilterLine {
  int Tipo = 0;      // joins the next condition: 0 AND, 1 OR
  int Operador = 0;  // 0 "=", 1 ">", 2 "<", 3 ">=", 4 "<=", 5 "<>"
  QString Valor;
  QString FieldName;  // SQL name
  int FieldType = 0;  // catalogue type code
};

// Text values become quoted literals; number values must be numbers (the
// locale's decimal separator is accepted) and date-times must read in the
// locale's date and time form. Anything else raises EMvDataError naming the
// field and the value: nothing a user typed can change the expression's
// structure.
QString BuildFilterText(const std::vector<TFilterLine>& lines, const QLocale& locale);
