/*
 * Converts label sheet definitions between a struct of typed values and a fixed array of text
 * fields, and formats and parses the decimal-comma numbers those fields hold. Sizes are stored in
 * the definition's own units. MM turns them into millimetres using the Units ordinal. The paper's
 * size comes from the named paper size when the name is found, and from the stored width and
 * height otherwise. Limited returns a copy with each size, gap, margin and count clamped.
 */
#include "platform/label_definition.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/sheet_limits.h"

namespace {
// Millimetres per unit, by TMVUnits ordinal.
constexpr std::array<double, 3> kMMPerUnit = {1.0, 25.4, 10.0};

// The number formatter is passed in so that ToFields and ToFieldsFixed share one field layout;
// units, type and counts are always written as plain integers.
TMVLabelDefFields Fields(const TMVLabelDef& d, QString (*number)(double)) {
  TMVLabelDefFields f;
  f[ldName] = d.Name;
  f[ldUnits] = QString::number(d.Units);
  f[ldPaperName] = d.PaperName;
  f[ldLabelType] = QString::number(d.LabelType);
  f[ldPaperWidth] = number(d.PaperWidth);
  f[ldPaperHeight] = number(d.PaperHeight);
  f[ldWidth] = number(d.Width);
  f[ldHeight] = number(d.Height);
  f[ldDiHor] = number(d.DiHor);
  f[ldDiVer] = number(d.DiVer);
  f[ldMarLeft] = number(d.MarLeft);
  f[ldMarTop] = number(d.MarTop);
  f[ldNuVer] = QString::number(d.NuVer);
  f[ldNuHor] = QString::number(d.NuHor);
  return f;
}
}  // namespace

double TMVLabelDef::MM(double value) const {
  // A Units ordinal outside the table leaves the value unchanged, as for millimetres.
  return Units >= 0 && Units < static_cast<int>(kMMPerUnit.size()) ? value * kMMPerUnit[Units] : value;
}

const TMVPaperSize& TMVLabelDef::Paper() const {
  const TMVPaperSize* paper = FindPaperSize(PaperName);
  // A name FindPaperSize does not know falls back to the user paper size.
  return paper ? *paper : UserPaperSize();
}

// Compares addresses, so this holds whenever Paper returns the very object that UserPaperSize
// returns.
bool TMVLabelDef::UserPaper() const { return &Paper() == &UserPaperSize(); }

// A named paper gives its fixed millimetres; the user paper converts its stored width.
double TMVLabelDef::PaperWidthMM() const { return UserPaper() ? MM(PaperWidth) : Paper().WidthMM; }

double TMVLabelDef::PaperHeightMM() const { return UserPaper() ? MM(PaperHeight) : Paper().HeightMM; }

void TMVLabelDef::SetPaper(const TMVPaperSize& paper) {
  PaperName = QLatin1String(paper.Name);
  // For the user size only the name changes, and the stored width and height stay as they were.
  if (paper.Code == UserPaperSize().Code) return;
  // Example: a paper 210 mm wide, in inch units, is stored as 210 / 25.4, about 8.27.
  PaperWidth = paper.WidthMM / MM(1);
  PaperHeight = paper.HeightMM / MM(1);
}

TMVLabelDef TMVLabelDef::Limited() const {
  TMVLabelDef d = *this;
  // The sheet-length cap is given in millimetres, so it is first turned into the definition's
  // units; each size then takes the lower of that cap and its own clamp.
  const double maxLength = kMaxSheetLengthMM / MM(1);
  for (double* size : {&d.PaperWidth, &d.PaperHeight, &d.Width, &d.Height})
    *size = std::min(kSizeLimits.Clamp(*size), maxLength);
  d.DiHor = kGapLimits.Clamp(d.DiHor);
  d.DiVer = kGapLimits.Clamp(d.DiVer);
  d.MarLeft = kMarginLimits.Clamp(d.MarLeft);
  d.MarTop = kMarginLimits.Clamp(d.MarTop);
  d.NuVer = static_cast<int>(kCountLimits.Clamp(d.NuVer));
  d.NuHor = static_cast<int>(kCountLimits.Clamp(d.NuHor));
  return d;
}

TMVLabelDef TMVLabelDef::FromFields(const TMVLabelDefFields& f) {
  TMVLabelDef d;
  d.Name = f[ldName];
  // A field that does not parse reads as 1 for integers and as 0 for numbers.
  d.Units = ParseLabelDefInteger(f[ldUnits]);
  d.PaperName = f[ldPaperName];
  d.LabelType = ParseLabelDefInteger(f[ldLabelType]);
  d.PaperWidth = ParseLabelDefNumber(f[ldPaperWidth]);
  d.PaperHeight = ParseLabelDefNumber(f[ldPaperHeight]);
  d.Width = ParseLabelDefNumber(f[ldWidth]);
  d.Height = ParseLabelDefNumber(f[ldHeight]);
  d.DiHor = ParseLabelDefNumber(f[ldDiHor]);
  d.DiVer = ParseLabelDefNumber(f[ldDiVer]);
  d.MarLeft = ParseLabelDefNumber(f[ldMarLeft]);
  d.MarTop = ParseLabelDefNumber(f[ldMarTop]);
  d.NuVer = ParseLabelDefInteger(f[ldNuVer]);
  d.NuHor = ParseLabelDefInteger(f[ldNuHor]);
  return d;
}

TMVLabelDefFields TMVLabelDef::ToFields() const { return Fields(*this, FormatLabelDefNumber); }

TMVLabelDefFields TMVLabelDef::ToFieldsFixed() const { return Fields(*this, FormatLabelDefNumberFixed); }

QString FormatLabelDefNumber(double value) {
  // Uses 15 significant digits; exponent notation is replaced by fixed notation without trailing
  // zeros, so 1e-05 becomes "0,00001".
  QString text = QString::number(value, 'g', 15);
  if (text.contains(QLatin1Char('e'))) {
    text = QString::number(value, 'f', 15);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  // Negative zero is written as 0.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FormatLabelDefNumberFixed(double value) {
  // Two decimals, a comma and a dot between each group of thousands: -1234.5 gives "1234.50", then
  // "1234,50", then "1.234,50", and with the sign "-1.234,50".
  QString text = QString::number(std::abs(value), 'f', 2);
  qsizetype point = text.indexOf(QLatin1Char('.'));
  text[point] = QLatin1Char(',');
  for (qsizetype at = point - 3; at > 0; at -= 3) text.insert(at, QLatin1Char('.'));
  // A negative value that rounds to 0,00 gets no sign.
  if (value < 0 && text != QLatin1String("0,00")) text.prepend(QLatin1Char('-'));
  return text;
}

double ParseLabelDefNumber(const QString& text) {
  // Thousands groups are accepted only where they are unambiguous: every
  // group after the first holds three digits.
  static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d*))?$"));
  // Example: "1.234,5" matches "1.234" and "5" and gives 1234.5, while "12.34" does not match,
  // because its group after the dot is not three digits, and gives 0.
  const QRegularExpressionMatch m = number.match(text.trimmed());
  // A lone sign or comma holds no digits and reads as 0.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return 0;
  QString plain = m.captured(1) + m.captured(2).remove(QLatin1Char('.'));
  // The missing leading zero is supplied, so ",5" gives 0.5 and "-,5" gives -0.5.
  if (plain.isEmpty() || plain == m.captured(1)) plain += QLatin1Char('0');
  if (!m.captured(3).isEmpty()) plain += QLatin1Char('.') + m.captured(3);
  bool ok = false;
  const double value = plain.toDouble(&ok);
  // A result that is not finite also reads as 0.
  return ok && std::isfinite(value) ? value : 0;
}

int ParseLabelDefInteger(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  // An empty field, or one that does not parse, gives 1.
  return ok ? value : 1;
}
