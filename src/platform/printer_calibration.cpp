/*
 * Checks, parses and formats printer calibrations, and keeps them as one text per printer in the
 * INI section "calibration". Entries hold their text unparsed: Read copies every key as it is,
 * Find parses only the printer asked for and turns a bad text into an error naming that printer,
 * and Set checks both the values and the name before storing. Write erases the section and writes
 * each entry, so FEntries stands for the whole section.
 */
#include "platform/printer_calibration.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/ini_file.h"

namespace {
const QString kSection = QStringLiteral("calibration");
constexpr double kMaxOffset = 20;
constexpr double kMinScale = 90;
constexpr double kMaxScale = 110;

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Number(double value) { return QString::number(value, 'g', 10); }
}  // namespace

void CheckCalibration(const TMVCalibration& c) {
  // The test is written as !(in range) so that NaN, which fails every comparison, is refused too;
  // an offset of 20 passes and 20.5 throws.
  for (const double offset : {c.OffsetX, c.OffsetY})
    if (!(std::abs(offset) <= kMaxOffset))
      throw ECalibrationError(
          QStringLiteral("The offset %1 mm is beyond 20 mm: check the paper and the measurements").arg(Number(offset)));
  for (const double scale : {c.ScaleX, c.ScaleY})
    if (!(scale >= kMinScale && scale <= kMaxScale))
      throw ECalibrationError(QStringLiteral("The scale %1 % is outside 90-110 %: check the paper and the measurements")
                                  .arg(Number(scale)));
}

TMVCalibration ParseCalibration(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 2 && parts.size() != 4)
    throw ECalibrationError(QStringLiteral("A calibration is X,Y or X,Y,SX,SY, not \"%1\"").arg(text));
  // Scales start at 100 % and are kept when only X,Y is given: "1.5,-0.8" gives offsets 1.5 and
  // -0.8 at full scale.
  double values[4] = {0, 0, 100, 100};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    bool ok = false;
    // Blanks around a part are trimmed, so "1, 2" reads; an empty part, as in "1,,2,3", is no
    // number.
    values[i] = parts[i].trimmed().toDouble(&ok);
    if (!ok) throw ECalibrationError(QStringLiteral("\"%1\" in calibration \"%2\" is no number").arg(parts[i], text));
  }
  const TMVCalibration c{values[0], values[1], values[2], values[3]};
  CheckCalibration(c);
  return c;
}

QString CalibrationText(const TMVCalibration& c) {
  return QStringList{Number(c.OffsetX), Number(c.OffsetY), Number(c.ScaleX), Number(c.ScaleY)}.join(QLatin1Char(','));
}

void TMVCalibrations::Read(const TIniFile& ini) {
  FEntries.clear();
  // Stored texts are not checked here; a bad one only surfaces when Find is asked for that
  // printer.
  for (const QString& printer : ini.Keys(kSection))
    FEntries.push_back({printer, ini.ReadString(kSection, printer, QString())});
}

void TMVCalibrations::Write(TIniFile& ini) const {
  // A removed printer must not stay behind in the file.
  ini.EraseSection(kSection);
  for (const TEntry& e : FEntries) ini.WriteString(kSection, e.Printer, e.Text);
}

std::optional<TMVCalibration> TMVCalibrations::Find(const QString& printer) const {
  const auto e =
      std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& x) { return SameName(x.Printer, printer); });
  if (e == FEntries.end()) return std::nullopt;
  // The error is raised again with the printer's name in front of the parser's message.
  try {
    return ParseCalibration(e->Text);
  } catch (const ECalibrationError& error) {
    throw ECalibrationError(
        QStringLiteral("The calibration of printer %1 is unusable: %2").arg(printer, error.Message()));
  }
}

void TMVCalibrations::Set(const QString& printer, const TMVCalibration& c) {
  CheckCalibration(c);
  // The INI line would read back as another key, or as a section or comment.
  const QString trimmed = printer.trimmed();
  // For example " Office", with a leading blank, is refused, because its trimmed form differs.
  if (trimmed.isEmpty() || trimmed != printer || printer.contains(QLatin1Char('=')) ||
      printer.contains(QLatin1Char('\n')) || printer.startsWith(QLatin1Char('[')) ||
      printer.startsWith(QLatin1Char(';')) || printer.startsWith(QLatin1Char('#')))
    throw ECalibrationError(QStringLiteral("A calibration cannot be kept for a printer named \"%1\"").arg(printer));
  const auto e =
      std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& x) { return SameName(x.Printer, printer); });
  // A name that matches without case updates the entry in place, keeping the name as first stored.
  if (e == FEntries.end())
    FEntries.push_back({printer, CalibrationText(c)});
  else
    e->Text = CalibrationText(c);
}

void TMVCalibrations::Remove(const QString& printer) {
  // Every entry whose name matches without case is removed, whether its text parses or not.
  std::erase_if(FEntries, [&](const TEntry& x) { return SameName(x.Printer, printer); });
}
