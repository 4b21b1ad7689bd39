#pragma once

// Number format patterns: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal separator, "," thousands grouping, text in
// quotes and any other character copied; up to three sections
// "positive;negative;zero".

#include <QChar>
#include <QLocale>
#include <QString>
#include <cstdint>

struct TMVFormatSettings {
  QChar DecimalSeparator = QLatin1Char('.');
  QChar ThousandSeparator = QLatin1Char(',');
  QString CurrencyString = QStringLiteral("\u20AC");
  int CurrencyDecimals = 2;
  // Date-time formatting: separators and the formats behind "ddddd",
  // "dddddd", "t" and "tt", in the tokens of date-time patterns.
  QChar DateSeparator = QLatin1Char('/');
  QChar TimeSeparator = QLatin1Char(':');
  QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString LongDateFormat = QStringLiteral("dddd, d mmmm yyyy");
  QString ShortTimeFormat = QStringLiteral("hh:nn");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
  QLocale Locale = QLocale::c();  // month and day names

  // The separators of the user's locale.
  static TMVFormatSettings System();
};

QString FormatFloat(const QString& format, double value, const TMVFormatSettings& settings = TMVFormatSettings());
// Whole numbers with every digit kept, however large.
QString FormatInteger(const QString& format, int64_t value, const TMVFormatSettings& settings = TMVFormatSettings());
