#pragma once

// Date-time values are real day counts since 30 December 1899 with the time
// of day as the fraction. Before that day the whole part counts back while
// the fraction still counts forward: -1.25 is 29 December 1899, 06:00.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// The calendar date and wall-clock time of dt, whatever its time zone.
double DateTimeToDayCount(const QDateTime& dt);
// Rounded to the millisecond; invalid for values outside years 100..9999.
QDateTime DayCountToDateTime(double days);

// The user's short date and long time formats joined by a blank, with
// four-digit years and without a time zone: the text form of a date-time
// that filters store.
QString DateTimeTextFormat(const QLocale& locale);
QString FormatDateTimeText(double days, const QLocale& locale);
// Reads that text form back; also accepts the short time, the date alone,
// two-digit years (within fifty years of today) and ISO dates.
std::optional<double> ParseDateTimeText(const QString& text, const QLocale& locale);
