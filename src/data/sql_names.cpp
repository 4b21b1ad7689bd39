/*
 * Turns typed names into SQL names by upper-casing them and dropping every code point in a set of
 * Unicode categories. It also quotes text literals.
 */
#include "data/sql_names.h"

#include <QChar>
#include <QList>

namespace {
// True for the dropped categories, and also by code point for tab through carriage return, NEL and
// no-break space.
bool IsRemoved(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0;
  }
}
}  // namespace

// "Año-2" gives "AÑO2": the dash is punctuation and is dropped, while Ñ is a letter and stays.
QString SqlName(const QString& typed) {
  QString name;
  // Whole code points, so a symbol outside the basic plane goes as one.
  for (const char32_t c : UserName(typed).toUcs4())
    if (!IsRemoved(c)) name.append(QString::fromUcs4(&c, 1));
  return name;
}

QString UserName(const QString& typed) { return typed.toUpper(); }

// "O'Brien" gives 'O''Brien'.
QString QuoteLiteral(const QString& text) {
  QString quoted = text;
  return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}
