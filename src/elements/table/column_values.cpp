// What a column shows when printing: the text of its field in the detail
// data set's current record, and the summary of its footer.

#include <limits>

#include "elements/table/column.h"
#include "model/binding/record_cursor.h"
#include "model/date_format.h"

namespace {
// The general number format: up to 15 significant digits.
QString General(double v, const TMVFormatSettings& settings) {
  // Formats with at most 15 significant digits, then swaps the point for the separator. With a
  // comma separator, 1234.5 becomes "1234,5", and 1e20 becomes "1e+20".
  QString text = QString::number(v, 'g', 15);
  text.replace(QLatin1Char('.'), settings.DecimalSeparator);
  return text;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  // On overflow the sum sticks at the limit in the direction of b, so adding 1 to the int64
  // maximum leaves the maximum.
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
}  // namespace

void TMVColumn::RefreshFieldKind(const TMVRecordCursor& detail) {
  const TMVField* field = detail.FindField(FFieldName);
  // An unknown field, or a field kind outside the mapped ones, leaves the previous kind in place.
  if (!field) return;
  switch (field->Kind()) {
    case ::TMVFieldKind::fkWholeNumber:
      FFieldKind = TMVFieldKind::fkNumber;
      break;
    case ::TMVFieldKind::fkReal:
    case ::TMVFieldKind::fkCurrency:
      FFieldKind = TMVFieldKind::fkFloat;
      break;
    case ::TMVFieldKind::fkDateTime:
      FFieldKind = TMVFieldKind::fkTime;
      break;
    default:
      break;
  }
}

QString TMVColumn::CellText(const TMVRecordCursor& detail, const TMVFormatSettings& settings) const {
  const TMVField* field = detail.FindField(FFieldName);
  // A field the data set does not have shows "-", and a null value shows nothing.
  if (!field) return QStringLiteral("-");
  if (field->IsNull()) return {};
  try {
    // Without a format, a date-time uses the default date formatting and every other kind uses its
    // own text. With a format, FFieldKind decides how the value is read, and a conversion error
    // falls back to the raw text.
    if (FFormat.isEmpty())
      return field->Kind() == ::TMVFieldKind::fkDateTime ? FormatDateTime(QString(), field->AsDateTime(), settings)
                                                         : field->AsString();
    switch (FFieldKind) {
      case TMVFieldKind::fkFloat:
        return FormatFloat(FFormat, field->AsFloat(), settings);
      case TMVFieldKind::fkNumber:
        return FormatFloat(FFormat, static_cast<double>(field->AsInteger()), settings);
      case TMVFieldKind::fkTime:
        return FormatDateTime(FFormat, field->AsDateTime(), settings);
    }
  } catch (const EMvDataError&) {
    // A text that is no number is shown as it is.
  }
  return field->AsString();
}

void TMVColumn::ResetFooter() {
  FooterFloat = 0;
  FooterInt = 0;
  FooterCount = 0;
  FFooterSeeded = false;
}

void TMVColumn::Accumulate(const TMVRecordCursor& detail) {
  // Every record counts, including nulls and non-numbers, so an average divides by all records: 4,
  // null, 8 gives a sum of 12 over a count of 3, which is 4.
  ++FooterCount;
  if (FFooterType == TMVFooterType::ftCount || FFieldKind == TMVFieldKind::fkTime) return;
  const TMVField* field = detail.FindField(FFieldName);
  if (!field || field->IsNull()) return;
  double f = 0;
  int64_t n = 0;
  try {
    if (FFieldKind == TMVFieldKind::fkFloat)
      f = field->AsFloat();
    else
      n = field->AsInteger();
  } catch (const EMvDataError&) {
    return;  // a text that is no number adds nothing
  }
  // Only a value that converted seeds the minimum or maximum, so a leading null cannot pin them at
  // zero. Only one of f and n is read; the other stays 0, and FooterValue shows only the total
  // that matches the kind.
  const bool first = !FFooterSeeded;
  FFooterSeeded = true;
  switch (FFooterType) {
    case TMVFooterType::ftSum:
    case TMVFooterType::ftAvg:
      FooterFloat += f;
      FooterInt = SaturatingAdd(FooterInt, n);
      break;
    case TMVFooterType::ftMin:
      FooterFloat = first ? f : std::min(FooterFloat, f);
      FooterInt = first ? n : std::min(FooterInt, n);
      break;
    case TMVFooterType::ftMax:
      FooterFloat = first ? f : std::max(FooterFloat, f);
      FooterInt = first ? n : std::max(FooterInt, n);
      break;
    case TMVFooterType::ftCount:
      break;
  }
}

QString TMVColumn::FooterValue(const TMVFormatSettings& settings) const {
  if (FFooterType == TMVFooterType::ftCount) return QString::number(FooterCount);
  // Dates are only counted; an average, minimum or maximum of nothing is empty.
  if (FFieldKind == TMVFieldKind::fkTime) return {};
  // A sum over no values prints 0, while an unseeded minimum, maximum or average is empty.
  if (FFooterType != TMVFooterType::ftSum && !FFooterSeeded) return {};
  const bool isFloat = FFieldKind == TMVFieldKind::fkFloat;
  auto number = [&](double v) { return FFormat.isEmpty() ? General(v, settings) : FormatFloat(FFormat, v, settings); };
  if (FFooterType == TMVFooterType::ftAvg) {
    if (FooterCount == 0) return {};
    // The whole-number average uses integer division and truncates toward zero, so a total of 7
    // over 2 records shows 3.
    return isFloat ? number(FooterFloat / static_cast<double>(FooterCount)) : QString::number(FooterInt / FooterCount);
  }
  return isFloat ? number(FooterFloat) : QString::number(FooterInt);
}
