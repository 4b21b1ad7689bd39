#pragma once

// Number format patterns: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal separator, "," thousands grouping, text in
// quotes and any other character copied; up to three sections
// "positive;negative;zero".

#include <QChar>
#include <QString>

struct TMVFormatSettings {
  QChar DecimalSeparator = QLatin1Char('.');
  QChar ThousandSeparator = QLatin1Char(',');
  QString CurrencyString = QStringLiteral("\u20AC");
  int CurrencyDecimals = 2;

  // The separators of the user's locale.
  static TMVFormatSettings System();
};

QString FormatFloat(const QString& format, double value, const TMVFormatSettings& settings = TMVFormatSettings());
