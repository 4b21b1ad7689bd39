/*
 * Converts a TMVValue variant between whole-number, real, text and byte forms, and raises
 * EMvDataError through NotA when a value does not convert. The four readers handle variant indices
 * 1 to 4 as integer, real, text and bytes, and any other alternative reads as empty text or 0.
 * ValueForKind builds on them: a null value passes through, text and image kinds convert before
 * the blank check so blank text stays text, blank text becomes null for every other kind, and the
 * rest take the integer, boolean (0 or 1), rounded-currency or real reading.
 */
#include "model/binding/field_value.h"

#include <cmath>
#include <optional>

#include "model/binding/data_error.h"

namespace {
[[noreturn]] void NotA(const QString& what, const TMVValue& value) {
  throw EMvDataError(QStringLiteral("'%1' is not a valid %2 value").arg(ValueAsString(value), what));
}

std::optional<double> ParseReal(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Whole numbers round half to even and must fit in 64 bits.
qint64 RealToInteger(double v, const TMVValue& source) {
  // Under the default rounding mode nearbyint rounds 2.5 to 2 and 3.5 to 4; the bounds sit just
  // below 2^63 so the cast below stays in the qint64 range.
  const double r = std::nearbyint(v);
  if (!std::isfinite(r) || r < -9.2233720368547e18 || r > 9.2233720368547e18) NotA(QStringLiteral("integer"), source);
  return static_cast<qint64>(r);
}

bool IsBlankText(const TMVValue& value) {
  const auto* text = std::get_if<QString>(&value);
  return text && text->trimmed().isEmpty();
}
}  // namespace

QString ValueAsString(const TMVValue& value) {
  switch (value.index()) {
    case 1:
      return QString::number(std::get<qint64>(value));
    case 2:
      // Fifteen significant digits give 0.1 as "0.1" rather than its 17-digit binary expansion.
      return QString::number(std::get<double>(value), 'g', 15);
    case 3:
      return std::get<QString>(value);
    case 4:
      return QString::fromUtf8(std::get<QByteArray>(value));
    default:
      return {};
  }
}

qint64 ValueAsInteger(const TMVValue& value) {
  switch (value.index()) {
    case 1:
      return std::get<qint64>(value);
    case 2:
      return RealToInteger(std::get<double>(value), value);
    case 3: {
      bool ok = false;
      // Surrounding spaces are ignored, so " 42 " gives 42, but "4.0" fails because toLongLong
      // takes only whole-number text.
      const qint64 v = std::get<QString>(value).trimmed().toLongLong(&ok);
      if (!ok) NotA(QStringLiteral("integer"), value);
      return v;
    }
    case 4:
      // NotA never returns, so bytes cannot fall through to the default 0.
      NotA(QStringLiteral("integer"), value);
    default:
      return 0;
  }
}

double ValueAsFloat(const TMVValue& value) {
  switch (value.index()) {
    case 1:
      return static_cast<double>(std::get<qint64>(value));
    case 2:
      return std::get<double>(value);
    case 3: {
      const auto v = ParseReal(std::get<QString>(value));
      if (!v) NotA(QStringLiteral("floating point"), value);
      return *v;
    }
    case 4:
      NotA(QStringLiteral("floating point"), value);
    default:
      return 0;
  }
}

bool ValueAsBoolean(const TMVValue& value) {
  // Text is compared after trimming and lower-casing; any other text, such as "2" or "abc", goes
  // on to the numeric reading, giving true for "2" and an error for "abc".
  if (const auto* text = std::get_if<QString>(&value)) {
    const QString t = text->trimmed().toLower();
    if (t.isEmpty() || t == QLatin1String("false") || t == QLatin1String("no")) return false;
    if (t == QLatin1String("true") || t == QLatin1String("yes")) return true;
  }
  if (std::holds_alternative<std::monostate>(value)) return false;
  return ValueAsFloat(value) != 0;
}

QByteArray ValueAsBlob(const TMVValue& value) {
  if (const auto* bytes = std::get_if<QByteArray>(&value)) return *bytes;
  return ValueAsString(value).toUtf8();
}

// Scales by 10000 before rounding, e.g. 1.23456 becomes 12345.6, then 12346, then 1.2346.
double RoundCurrency(double value) { return std::nearbyint(value * 10000.0) / 10000.0; }

TMVValue ValueForKind(TMVFieldKind kind, const TMVValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return value;
  switch (kind) {
    case TMVFieldKind::fkText:
    case TMVFieldKind::fkMemo:
      return ValueAsString(value);
    case TMVFieldKind::fkImage:
      return ValueAsBlob(value);
    default:
      break;
  }
  // This runs only after the text and image kinds have returned, so "  " is kept for a memo field
  // but becomes null for a number field.
  if (IsBlankText(value)) return std::monostate{};
  switch (kind) {
    case TMVFieldKind::fkWholeNumber:
      return ValueAsInteger(value);
    case TMVFieldKind::fkBoolean:
      return qint64{ValueAsBoolean(value) ? 1 : 0};
    case TMVFieldKind::fkCurrency:
      return RoundCurrency(ValueAsFloat(value));
    default:
      return ValueAsFloat(value);
  }
}
