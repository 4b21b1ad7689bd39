/*
 * Turns a day count into text by a date-time pattern. Split breaks the count into a calendar date
 * and a time of day. Format then walks the pattern, taking quoted text and am/pm tokens first, and
 * otherwise measures each run of one letter with Run to pick a field. Tokens that stand for the
 * settings' own formats recurse into Format with a depth count, and afterHour carries state
 * between tokens so that an m after an hour gives minutes.
 */
#include "model/date_format.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {
struct Parts {
  QDate Date;
  QTime Time;
};

Parts Split(double days) {
  double whole = std::floor(days);
  double fraction = std::fabs(days - std::trunc(days));
  if (days < 0) whole = std::trunc(days);  // before the epoch the fraction still counts forward
  auto ms = static_cast<int64_t>(std::llround(fraction * 86400000.0));
  // A fraction that rounds to a full 86400000 ms carries into the day count, so the time stays
  // below 24:00.
  if (ms >= 86400000) {
    ms -= 86400000;
    whole += 1;
  }
  return {QDate(1899, 12, 30).addDays(static_cast<qint64>(whole)), QTime(0, 0).addMSecs(static_cast<int>(ms))};
}

// Length of the run of the letter at i, with case ignored, and always at least 1: in "dd/mm" at 0
// it is 2.
qsizetype Run(const QString& f, qsizetype i) {
  qsizetype n = 1;
  while (i + n < f.size() && f[i + n].toLower() == f[i].toLower()) ++n;
  return n;
}

// Pads to two digits, so 7 gives "07"; values of 100 or more pass unchanged.
QString Two(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

void Format(QString& out, const QString& f, const Parts& p, const TMVFormatSettings& s, int depth);

// Whether an am/pm token follows later in the pattern: the hour is then 12-hour.
bool TwelveHour(const QString& f) {
  // Searches the whole pattern, so an am/pm anywhere makes every h a 12-hour value.
  return f.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
         f.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
}

void Format(QString& out, const QString& f, const Parts& p, const TMVFormatSettings& s, int depth) {
  if (depth > 3) return;  // the settings' own formats may not nest endlessly
  const bool twelve = TwelveHour(f);
  bool afterHour = false;
  for (qsizetype i = 0; i < f.size();) {
    const QChar c = f[i];
    const QChar lc = c.toLower();
    // Quoted text is copied without its quotes; an unclosed quote copies the rest of the pattern.
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      const qsizetype end = f.indexOf(c, i + 1);
      out += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
      i = end < 0 ? f.size() : end + 1;
      continue;
    }
    // Checked before runs, so the letters of am/pm and a/p never count as fields.
    if (f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      out += p.Time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
      continue;
    }
    if (f.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
      out += p.Time.hour() < 12 ? QLatin1Char('a') : QLatin1Char('p');
      i += 3;
      continue;
    }
    const qsizetype n = Run(f, i);
    if (lc == QLatin1Char('d')) {
      if (n == 1)
        out += QString::number(p.Date.day());
      else if (n == 2)
        out += Two(p.Date.day());
      else if (n == 3)
        out += s.Locale.dayName(p.Date.dayOfWeek(), QLocale::ShortFormat);
      else if (n == 4)
        out += s.Locale.dayName(p.Date.dayOfWeek(), QLocale::LongFormat);
      else if (n == 5)
        Format(out, s.ShortDateFormat, p, s, depth + 1);
      else
        Format(out, s.LongDateFormat, p, s, depth + 1);
      afterHour = false;
    } else if (lc == QLatin1Char('m')) {
      // m gives minutes only when an hour came earlier with no date or month token since.
      // Separators, literal characters and quoted text leave afterHour set, so "hh:mm" gives
      // minutes and "mm/dd" gives a month.
      if (afterHour && n <= 2) {
        out += n == 1 ? QString::number(p.Time.minute()) : Two(p.Time.minute());
      } else if (n == 1)
        out += QString::number(p.Date.month());
      else if (n == 2)
        out += Two(p.Date.month());
      else if (n == 3)
        out += s.Locale.monthName(p.Date.month(), QLocale::ShortFormat);
      else
        out += s.Locale.monthName(p.Date.month(), QLocale::LongFormat);
      afterHour = false;
    } else if (lc == QLatin1Char('y')) {
      // One or two y give the year modulo 100, padded (2024 gives "24"); three or more give at
      // least four digits.
      out += n <= 2 ? Two(p.Date.year() % 100) : QString::number(p.Date.year()).rightJustified(4, QLatin1Char('0'));
    } else if (lc == QLatin1Char('h')) {
      int hour = p.Time.hour();
      // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
      if (twelve) hour = hour % 12 == 0 ? 12 : hour % 12;
      out += n == 1 ? QString::number(hour) : Two(hour);
      afterHour = true;
      // Only two letters are consumed, so "hhh" writes "hh" and then handles the third h as a new
      // one-letter hour.
      i += std::min<qsizetype>(n, 2);
      continue;
    } else if (lc == QLatin1Char('n')) {
      out += n == 1 ? QString::number(p.Time.minute()) : Two(p.Time.minute());
    } else if (lc == QLatin1Char('s')) {
      out += n == 1 ? QString::number(p.Time.second()) : Two(p.Time.second());
    } else if (lc == QLatin1Char('z')) {
      out +=
          n >= 3 ? QString::number(p.Time.msec()).rightJustified(3, QLatin1Char('0')) : QString::number(p.Time.msec());
    } else if (lc == QLatin1Char('c') && n == 1) {
      Format(out, s.ShortDateFormat, p, s, depth + 1);
      if (p.Time != QTime(0, 0)) {
        out += QLatin1Char(' ');
        Format(out, s.LongTimeFormat, p, s, depth + 1);
      }
    } else if (lc == QLatin1Char('t') && n <= 2) {
      Format(out, n == 1 ? s.ShortTimeFormat : s.LongTimeFormat, p, s, depth + 1);
    } else if (c == QLatin1Char('/')) {
      out += s.DateSeparator;
      ++i;
      continue;
    } else if (c == QLatin1Char(':')) {
      out += s.TimeSeparator;
      ++i;
      continue;
    } else {
      out += c;
      ++i;
      continue;
    }
    // An hour makes a following "m" minutes only across separators.
    afterHour = false;
    i += n;
  }
}
}  // namespace

QString FormatDateTime(const QString& format, double days, const TMVFormatSettings& settings) {
  // Non-finite counts, and counts beyond 3.0e6 days either way, give an empty string.
  if (!std::isfinite(days) || std::fabs(days) > 3.0e6) return {};
  const Parts parts = Split(days);
  QString out;
  // An empty pattern behaves as "c".
  Format(out, format.isEmpty() ? QStringLiteral("c") : format, parts, settings, 0);
  return out;
}
