/*
 * Turns field values into the text of spreadsheet files and back, and guesses a column's field
 * type from its texts. CsvValue picks a parser by type code; each parser (Integer, Real,
 * IsoDateTime, YesNo) returns nothing for text not of its type, and CsvText writes in forms these
 * parsers read back. TCsvTypeGuess runs every non-empty text of a column through the same parsers
 * and keeps one flag per candidate type, cleared by the first text that fails it, so TypeCode can
 * name the first type every text fits.
 */
#include "data/csv_values.h"

#include <QDateTime>
#include <cmath>

#include "data/data_definition.h"
#include "model/binding/date_time.h"

namespace {
std::optional<qint64> Integer(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> Real(const QString& text) {
  QString number = text.trimmed();
  bool ok = false;
  double value = number.toDouble(&ok);
  // Spreadsheets of comma-decimal countries write 3,5.
  if (!ok && number.count(QLatin1Char(',')) == 1 && !number.contains(QLatin1Char('.')))
    value = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// yyyy-MM-dd, optionally followed by a blank or T and HH:mm[:ss[.zzz]].
std::optional<double> IsoDateTime(const QString& text) {
  // Positions are fixed: date at 0 to 9, hour at 11 to 12, minutes at 14 to 15, so only lengths
  // 10, 16, 19 and 23 pass; a 17-character text leaves end at 16 and fails the end check.
  const QString t = text.trimmed();
  // Gives -1 for a digit missing or past the end, which makes the QDate or QTime built from it
  // invalid instead of reading out of range.
  const auto number = [&](qsizetype at, qsizetype digits) -> int {
    if (at + digits > t.size()) return -1;
    int value = 0;
    for (qsizetype i = at; i < at + digits; ++i) {
      if (!t[i].isDigit()) return -1;
      value = value * 10 + t[i].digitValue();
    }
    return value;
  };
  const auto separator = [&](qsizetype at, char c) { return at < t.size() && t[at] == QLatin1Char(c); };
  const QDate date(number(0, 4), number(5, 2), number(8, 2));
  if (!separator(4, '-') || !separator(7, '-') || !date.isValid()) return std::nullopt;
  QTime time(0, 0);
  if (t.size() > 10) {
    if (!separator(10, ' ') && !separator(10, 'T')) return std::nullopt;
    if (!separator(13, ':')) return std::nullopt;
    int second = 0, ms = 0;
    qsizetype end = 16;
    if (separator(16, ':')) {
      second = number(17, 2);
      end = 19;
      if (separator(19, '.')) {
        ms = number(20, 3);
        end = 23;
      }
    }
    time = QTime(number(11, 2), number(14, 2), second, ms);
    if (end != t.size() || !time.isValid()) return std::nullopt;
  }
  // Read as UTC before DateTimeToDayCount turns it into the stored day count.
  return DateTimeToDayCount(QDateTime(date, time, Qt::UTC));
}

std::optional<bool> YesNo(const QString& text) {
  const QString word = text.trimmed().toLower();
  if (word == QLatin1String("1") || word == QLatin1String("true") || word == QLatin1String("yes")) return true;
  if (word == QLatin1String("0") || word == QLatin1String("false") || word == QLatin1String("no")) return false;
  return std::nullopt;
}

// "007" is a code: as a number it would lose its zeros.
bool LeadingZero(const QString& text) {
  const QString t = text.trimmed();
  const qsizetype start = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
  // "007" and "-05" count as codes; "0", "-0" and "0.5" do not, since the character after the zero
  // must be a digit.
  return t.size() > start + 1 && t[start] == QLatin1Char('0') && t[start + 1].isDigit();
}

// The shortest form that reads back as the same double, so written values neither gain nor lose
// digits.
QString Number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
}  // namespace

QString CsvText(const TMVValue& value, int typeCode) {
  if (const auto* text = std::get_if<QString>(&value)) return *text;
  if (const auto* bytes = std::get_if<QByteArray>(&value)) return QString::fromLatin1(bytes->toBase64());
  if (const auto* whole = std::get_if<qint64>(&value)) return QString::number(*whole);
  if (const auto* real = std::get_if<double>(&value)) {
    // A midnight value is written as the date alone, others with seconds, and milliseconds only
    // when there are some; a day count that gives no valid date-time is written as a plain number.
    if (typeCode != tcDateTime) return Number(*real);
    const QDateTime dt = DayCountToDateTime(*real);
    if (!dt.isValid()) return Number(*real);
    const QTime time = dt.time();
    if (time == QTime(0, 0)) return dt.date().toString(Qt::ISODate);
    return dt.toString(time.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  }
  // Any other alternative, the null one among them, gives a null string.
  return {};
}

bool CsvValue(const QString& text, int typeCode, const QLocale& locale, TMVValue& value) {
  // Cleared first, so a false return leaves no value from an earlier call.
  value = std::monostate{};
  if (text.isNull()) return true;
  // A quoted empty field is an empty text, and no value of any other type.
  if (typeCode != tcText && typeCode != tcNote && text.trimmed().isEmpty()) return true;
  switch (typeCode) {
    case tcInteger: {
      const auto whole = Integer(text);
      if (whole) value = *whole;
      return whole.has_value();
    }
    case tcDecimal:
    case tcCurrency: {
      const auto real = Real(text);
      if (real) value = *real;
      return real.has_value();
    }
    case tcDateTime: {
      auto days = IsoDateTime(text);
      if (!days) days = ParseDateTimeText(text, locale);
      if (days) value = *days;
      return days.has_value();
    }
    case tcYesNo: {
      const auto yes = YesNo(text);
      // YES/NO values are stored as the integers 1 and 0.
      if (yes) value = qint64{*yes ? 1 : 0};
      return yes.has_value();
    }
    case tcImage: {
      // Text that is not strict base64 fails rather than giving partly decoded bytes.
      auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      if (decoded) value = *decoded;
      return static_cast<bool>(decoded);
    }
    default:
      value = text;
      return true;
  }
}

void TCsvTypeGuess::Add(const QString& text) {
  // Null and quoted empty texts say nothing about the type, so blank cells never clear a flag; a
  // column of only blanks stays unseen and is text.
  if (text.isEmpty()) return;
  FSeen = true;
  FLongest = std::max(FLongest, text.size());
  FMultiLine = FMultiLine || text.contains(QLatin1Char('\n'));
  const bool code = LeadingZero(text);
  // Flags only go from true to false: one failing text rules a type out for the whole column.
  FInteger = FInteger && !code && Integer(text);
  FDecimal = FDecimal && !code && Real(text);
  FDate = FDate && IsoDateTime(text);
  const QString word = text.trimmed().toLower();
  // 1 and 0 alone are numbers; the words make a YES/NO column.
  FYesNo = FYesNo && YesNo(text) && word != QLatin1String("1") && word != QLatin1String("0");
}

// Order settles overlaps: "12" passes both number tests and gives INTEGER, "12.5" fails only
// Integer and gives DECIMAL.
int TCsvTypeGuess::TypeCode() const {
  if (!FSeen) return tcText;
  if (FInteger) return tcInteger;
  if (FDecimal) return tcDecimal;
  if (FDate) return tcDateTime;
  if (FYesNo) return tcYesNo;
  return FMultiLine || FLongest > kMaxTextSize ? tcNote : tcText;
}

int TCsvTypeGuess::Size() const {
  // A longest text of 12 gives 50, one of 300 gives 255.
  return static_cast<int>(std::clamp<qsizetype>(FLongest, kDefaultTextSize, kMaxTextSize));
}
