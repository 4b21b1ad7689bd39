/*
 * Formats numbers with section patterns. Up to three sections separated by semicolons choose the
 * layout for positive, negative and zero values. Quoted text is copied literally, '0' and '#' are
 * digit placeholders, '.' places the decimal separator and ',' turns on thousands grouping. Each
 * call picks a section, counts its placeholders, renders the magnitude in fixed notation with the
 * section's maximum decimals, and fills the section with those digits. Separators come from
 * TMVFormatSettings, which System() takes from the system locale.
 */
#include "model/number_format.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {
bool IsQuote(QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); }

QStringList SplitSections(const QString& format) {
  // Starts with one empty section so an empty format still yields one; semicolons inside quotes do
  // not split, and the quotes stay in the text for later passes.
  QStringList sections(QString{});
  QChar quote;
  for (const QChar c : format) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == QLatin1Char(';')) {
      sections << QString();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

// Placeholder counts of one section.
struct Layout {
  int IntPlaceholders = 0;
  int IntZeros = 0;  // integer digits always shown
  int MinDecimals = 0;
  int MaxDecimals = 0;
  bool Grouping = false;
  bool HasPoint = false;
};

Layout Analyse(const QString& section) {
  Layout l;
  QChar quote;
  bool seenZero = false;
  for (const QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (IsQuote(c)) {
      quote = c;
    } else if (c == QLatin1Char('.')) {
      // A second point is ignored, so placeholders after it still count as decimals.
      if (!l.HasPoint) l.HasPoint = true;
    } else if (c == QLatin1Char(',')) {
      l.Grouping = true;
    } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      if (l.HasPoint) {
        ++l.MaxDecimals;
        // MinDecimals ends at the last '0' after the point; e.g. '0.0#0#' gives MinDecimals 3 and
        // MaxDecimals 4.
        if (c == QLatin1Char('0')) l.MinDecimals = l.MaxDecimals;
      } else {
        ++l.IntPlaceholders;
        if (c == QLatin1Char('0')) seenZero = true;
        // Every integer placeholder from the first '0' on is forced, e.g. '#0#' gives IntZeros 2.
        if (seenZero) ++l.IntZeros;
      }
    }
  }
  return l;
}

// The section of format that shows a value of this sign; minus tells whether
// it still needs its sign (a negative section writes its own).
QString PickSection(const QString& format, bool& minus, bool zero) {
  const QStringList sections = SplitSections(format);
  // An empty negative section falls back to the first section, and the sign stays to be printed.
  if (minus && sections.size() > 1 && !sections[1].isEmpty()) {
    minus = false;
    return sections[1];
  }
  // A zero value uses the third section only when it exists and is non-empty.
  if (zero && sections.size() > 2 && !sections[2].isEmpty()) return sections[2];
  return sections[0];
}

// The section filled with the digits of the value's magnitude, given in
// fixed notation ("1234.50") with the decimals the section can show.
QString Fill(const QString& section, const Layout& l, const QString& fixed, bool minus,
             const TMVFormatSettings& settings) {
  const qsizetype point = fixed.indexOf(QLatin1Char('.'));
  QString intDigits = point < 0 ? fixed : fixed.left(point);
  QString decDigits = point < 0 ? QString() : fixed.mid(point + 1);
  while (decDigits.size() > l.MinDecimals && decDigits.endsWith(QLatin1Char('0'))) decDigits.chop(1);
  // A lone zero integer part vanishes, so '#.##' shows 0.5 as .5, while '0.##' pads it back to
  // 0.5.
  if (intDigits == QLatin1String("0")) intDigits.clear();
  while (intDigits.size() < l.IntZeros) intDigits.prepend(QLatin1Char('0'));
  // A negative value that rounds to all zeros, e.g. -0.004 with '0.00', loses its minus.
  if (minus && intDigits.count(QLatin1Char('0')) == intDigits.size() &&
      decDigits.count(QLatin1Char('0')) == decDigits.size())
    minus = false;  // rounded to zero

  QString out = minus ? QStringLiteral("-") : QString();
  const qsizetype digitCount = intDigits.size();
  qsizetype nextDigit = 0;
  int placeholder = 0;
  int decimal = 0;
  bool afterPoint = false;
  QChar quote;
  auto emitDigit = [&](qsizetype i) {
    out += intDigits[i];
    const qsizetype fromRight = digitCount - 1 - i;
    // A separator follows each digit with a non-zero multiple of three digits to its right, so
    // 1234567 becomes 1,234,567.
    if (l.Grouping && fromRight > 0 && fromRight % 3 == 0) out += settings.ThousandSeparator;
  };
  for (const QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
      else
        out += c;
      continue;
    }
    if (IsQuote(c)) {
      quote = c;
    } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      if (afterPoint) {
        // Decimal placeholders beyond the kept digits print nothing.
        if (decimal < decDigits.size()) out += decDigits[decimal];
        ++decimal;
        continue;
      }
      // The first placeholder takes every digit the others cannot hold.
      const qsizetype remaining = l.IntPlaceholders - placeholder;
      // e.g. 12345 in '#0': the first placeholder sees 2 remaining and takes 4 digits, and the '0'
      // takes the last one.
      const qsizetype take = placeholder == 0 ? std::max<qsizetype>(0, digitCount - (remaining - 1))
                                              : (digitCount - nextDigit >= remaining ? 1 : 0);
      for (qsizetype k = 0; k < take && nextDigit < digitCount; ++k) emitDigit(nextDigit++);
      ++placeholder;
    } else if (c == QLatin1Char('.')) {
      // Written only when decimal digits survive trimming, so 2.00 in '0.##' prints 2.
      if (!afterPoint && !decDigits.isEmpty()) out += settings.DecimalSeparator;
      afterPoint = true;
    } else if (c != QLatin1Char(',')) {
      // Any other unquoted character is copied as is; commas only set grouping.
      out += c;
    }
  }
  return out;
}
}  // namespace

TMVFormatSettings TMVFormatSettings::System() {
  const QLocale locale = QLocale::system();
  TMVFormatSettings s;
  // Only the first character of each locale separator is used, falling back to '.' and ','.
  s.DecimalSeparator = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().front();
  s.ThousandSeparator = locale.groupSeparator().isEmpty() ? QLatin1Char(',') : locale.groupSeparator().front();
  s.Locale = locale;
  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  // The first '/', '.' or '-' in the short date format is taken; without one, the default is kept.
  for (const QChar c : shortDate)
    if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')) {
      s.DateSeparator = c;
      break;
    }
  return s;
}

QString FormatFloat(const QString& format, double value, const TMVFormatSettings& settings) {
  // NaN and infinities bypass the pattern.
  if (!std::isfinite(value)) return QString::number(value);
  bool minus = value < 0;
  const QString section = PickSection(format, minus, value == 0);
  const Layout l = Analyse(section);
  // Digits of |value| rounded to the decimals the pattern can show.
  return Fill(section, l, QString::number(std::fabs(value), 'f', l.MaxDecimals), minus, settings);
}

QString FormatInteger(const QString& format, int64_t value, const TMVFormatSettings& settings) {
  bool minus = value < 0;
  const QString section = PickSection(format, minus, value == 0);
  const Layout l = Analyse(section);
  // Every digit exact: a double holds only 53 bits, and serial numbers go beyond.
  QString fixed = QString::number(value);
  // The minus is stripped from the digits; Fill writes it back if it is still needed.
  if (value < 0) fixed.remove(0, 1);
  // Zero decimals are appended so that forced decimals appear, e.g. 42 with '0.00' gives 42.00.
  if (l.MaxDecimals > 0) fixed += QLatin1Char('.') + QString(l.MaxDecimals, QLatin1Char('0'));
  return Fill(section, l, fixed, minus, settings);
}
