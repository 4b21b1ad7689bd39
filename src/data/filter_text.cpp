/*
 * Turns a saved filter's stored conditions into filter text, one parenthesised comparison per
 * line, after checking the field name, the operator code and the value against the field's type. A
 * value is rendered as a quoted literal or a normalised number, so each line is either accepted
 * whole or the whole build throws through Reject.
 */
#include "data/filter_text.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

#include "data/sql_names.h"
#include "model/binding/data_error.h"
#include "model/binding/date_time.h"
#include "model/binding/field_type.h"

namespace {
// DEF_FILTROS_LIN.OPERADOR 0..5.
constexpr std::array Operators{" = ", " > ", " < ", " >= ", " <= ", " <> "};

[[noreturn]] void Reject(const TFilterLine& line, const QString& reason) {
  throw EMvDataError(QStringLiteral("Filter condition on %1: %2").arg(line.FieldName, reason));
}

QString WholeNumber(const TFilterLine& line) {
  static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
  const QString text = line.Valor.trimmed();
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  // The pattern allows only a sign and digits, and toLongLong catches overflow such as twenty
  // nines; "+007" comes back as "7".
  if (!digits.match(text).hasMatch() || !ok) Reject(line, QStringLiteral("'%1' is not a whole number").arg(line.Valor));
  return QString::number(value);
}

QString Number(const TFilterLine& line, const QLocale& locale) {
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
  QString text = line.Valor.trimmed();
  // A number typed with the user's decimal comma reads the same.
  if (locale.decimalPoint() != QLatin1String(".") && !text.contains(QLatin1Char('.')))
    text.replace(locale.decimalPoint(), QLatin1String("."));
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!number.match(text).hasMatch() || !ok || !std::isfinite(value))
    Reject(line, QStringLiteral("'%1' is not a number").arg(line.Valor));
  return text;
}

QString Value(const TFilterLine& line, const QLocale& locale) {
  switch (line.FieldType) {
    case tcText:
      return QuoteLiteral(line.Valor);
    case tcInteger:
    case tcYesNo:
      return WholeNumber(line);
    case tcDecimal:
    case tcCurrency:
      return Number(line, locale);
    case tcDateTime: {
      const auto days = ParseDateTimeText(line.Valor, locale);
      if (!days) Reject(line, QStringLiteral("'%1' is not a valid date and time").arg(line.Valor));
      // The date-time is written as a number with the shortest digits that read back the same
      // value.
      return QString::number(*days, 'g', QLocale::FloatingPointShortest);
    }
    default:
      Reject(line, QStringLiteral("notes and images cannot be compared"));
  }
}
}  // namespace

QString BuildFilterText(const std::vector<TFilterLine>& lines, const QLocale& locale) {
  QString result;
  QString joiner;
  for (const TFilterLine& line : lines) {
    // The name must be what SqlName makes of it, apart from case, so a name SqlName would alter is
    // rejected.
    if (line.FieldName.isEmpty() || SqlName(line.FieldName) != line.FieldName.toUpper())
      Reject(line, QStringLiteral("invalid field name"));
    if (line.Operador < 0 || line.Operador >= static_cast<int>(Operators.size()))
      Reject(line, QStringLiteral("invalid comparison operator %1").arg(line.Operador));
    result += joiner + QStringLiteral(" (") + line.FieldName +
              QLatin1String(Operators[static_cast<size_t>(line.Operador)]) + Value(line, locale) + QStringLiteral(" )");
    // An unknown join keeps the previous one; on the first condition it is
    // AND, never nothing, which would run two conditions together.
    if (line.Tipo == 1)
      joiner = QStringLiteral(" OR ");
    else if (line.Tipo == 0 || joiner.isEmpty())
      joiner = QStringLiteral(" AND ");
  }
  return result;
}
