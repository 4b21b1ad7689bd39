#pragma once

// Date-time format patterns: d dd ddd dddd (day), m mm mmm mmmm (month, or
// minutes right after an hour), yy yyyy, h hh, n nn (minutes), s ss, z zzz,
// am/pm and a/p (12-hour clock), c ddddd dddddd t tt (the settings' own
// formats), "/" and ":" (the settings' separators), text in quotes copied.

#include <QString>

#include "model/number_format.h"

// days: day count since 30 December 1899, the time of day as the fraction.
QString FormatDateTime(const QString& format, double days, const TMVFormatSettings& settings = TMVFormatSettings());
