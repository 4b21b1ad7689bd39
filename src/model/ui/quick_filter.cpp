/*
 * Builds the filter conditions for a column and the current record's value, and appends them to an
 * existing filter with AND.
 */
#include "model/ui/quick_filter.h"

#include "model/binding/cursor_field.h"

QString QuickFilterCondition(const QString& fieldName, TMVFieldKind kind, const QString& op, const QString& value) {
  QString literal = value;
  switch (kind) {
    case TMVFieldKind::fkWholeNumber:
    case TMVFieldKind::fkBoolean:
      break;
    case TMVFieldKind::fkReal:
    case TMVFieldKind::fkCurrency:
    case TMVFieldKind::fkDateTime:
      // Numeric kinds are written bare: 3,5 becomes 3.5.
      literal.replace(QLatin1Char(','), QLatin1Char('.'));
      break;
    default:
      // Every other kind, including any kind not listed, is quoted as text.
      literal = QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
  }
  return QStringLiteral("([%1] %2 %3)").arg(fieldName, op, literal);
}

QString AddQuickFilter(const QString& filter, const QString& condition) {
  // A blank or whitespace-only filter is replaced by the condition alone.
  return filter.trimmed().isEmpty() ? condition : filter + QStringLiteral(" AND ") + condition;
}

QString QuickFilterValue(const TMVField& field) {
  // Seventeen significant digits let the day number round-trip exactly; a null date falls through
  // to AsString.
  if (field.Kind() == TMVFieldKind::fkDateTime && !field.IsNull()) return QString::number(field.AsFloat(), 'g', 17);
  return field.AsString();
}
