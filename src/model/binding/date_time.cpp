/*
 * Converts between QDateTime and the real day count, and formats or parses the day count as locale
 * text. Parsing tries each date format against the leading words of the text, then reads the rest
 * as a time.
 */
#include "model/binding/date_time.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {
// Day count 0; MaxDays and MinDays bound what DayCountToDateTime accepts.
const QDate DayZero(1899, 12, 30);
constexpr qint64 MsPerDay = 86400000;
constexpr double MaxDays = 2958465.99999999;  // 31 December 9999
constexpr double MinDays = -657434.0;         // 1 January 100

QString FourDigitYears(QString format) {
  // Only formats without four-digit years are widened, so "dd.MM.yy" becomes "dd.MM.yyyy" while
  // "yyyy" is not doubled.
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

QString WithoutTimeZone(QString format) {
  // Drops a time-zone token such as " t" or " (t)" together with its leading blanks.
  static const QRegularExpression zone(QStringLiteral("\\s*\\(?\\bt+\\b\\)?"));
  return format.remove(zone).trimmed();
}

// Two-digit years land within fifty years of today.
QDate WindowYear(const QDate& date) {
  const int now = QDate::currentDate().year();
  // With now 2040 and a parsed year ending in 95: 2000 + 95 = 2095 exceeds 2090, so the year
  // becomes 1995.
  int year = now - now % 100 + date.year() % 100;
  if (year > now + 50) year -= 100;
  if (year <= now - 50) year += 100;
  return QDate(year, date.month(), date.day());
}

std::optional<QTime> ParseTime(const QString& text, const QStringList& formats, const QLocale& locale) {
  // An empty remainder is midnight, so a date alone parses.
  if (text.isEmpty()) return QTime(0, 0);
  for (const QString& f : formats) {
    const QTime t = locale.toTime(text, f);
    if (t.isValid()) return t;
  }
  return std::nullopt;
}
}  // namespace

double DateTimeToDayCount(const QDateTime& dt) {
  const double days = static_cast<double>(DayZero.daysTo(dt.date()));
  const double time = dt.time().msecsSinceStartOfDay() / static_cast<double>(MsPerDay);
  // Before day zero the fraction is subtracted: two days back at 06:00 gives -2 - 0.25 = -2.25.
  return days < 0 ? days - time : days + time;
}

QDateTime DayCountToDateTime(double days) {
  if (!std::isfinite(days) || days > MaxDays || days < MinDays) return {};
  double whole = std::trunc(days);
  // The fraction's magnitude is the time forward from midnight; for -1.25 whole is -1 and ms is 6
  // hours.
  qint64 ms = std::llround(std::fabs(days - whole) * MsPerDay);
  if (ms >= MsPerDay) {  // rounding reached the next midnight
    ms -= MsPerDay;
    whole += 1;
  }
  return QDateTime(DayZero.addDays(static_cast<qint64>(whole)), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)),
                   Qt::UTC);
}

QString DateTimeTextFormat(const QLocale& locale) {
  return FourDigitYears(locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ') +
         WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString FormatDateTimeText(double days, const QLocale& locale) {
  const QDateTime dt = DayCountToDateTime(days);
  if (!dt.isValid()) return {};
  return locale.toString(dt, DateTimeTextFormat(locale));
}

std::optional<double> ParseDateTimeText(const QString& text, const QLocale& locale) {
  const QStringList tokens = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (tokens.isEmpty()) return std::nullopt;
  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  const QStringList timeFormats{WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)),
                                WithoutTimeZone(locale.timeFormat(QLocale::ShortFormat)), QStringLiteral("HH:mm:ss"),
                                QStringLiteral("HH:mm")};
  const QStringList dateFormats{FourDigitYears(shortDate), shortDate, QStringLiteral("yyyy-MM-dd")};
  for (const QString& df : dateFormats) {
    // The date takes as many blank-separated words as its format has.
    const qsizetype words = df.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    // A format with more words than the text is skipped.
    if (words > tokens.size()) continue;
    QDate date = locale.toDate(tokens.mid(0, words).join(QLatin1Char(' ')), df);
    if (!date.isValid()) continue;
    // Formats without yyyy read two-digit years, which are moved into the window.
    if (!df.contains(QLatin1String("yyyy"))) date = WindowYear(date);
    const auto time = ParseTime(tokens.mid(words).join(QLatin1Char(' ')), timeFormats, locale);
    if (time) return DateTimeToDayCount(QDateTime(date, *time, Qt::UTC));
  }
  return std::nullopt;
}
