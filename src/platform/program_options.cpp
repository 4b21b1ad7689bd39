/*
 * Reads and writes the program's settings in the INI sections "options", "MRU" and "window", plus
 * the printer calibrations. Read takes each fallback from a default-built TMVProgramOptions, so a
 * missing key keeps the default; Write stores each member again under the same key, so the key
 * names must match between the two methods.
 */
#include "platform/program_options.h"

#include <algorithm>

#include "platform/ini_file.h"

namespace {
const QString kOptions = QStringLiteral("options");
const QString kMru = QStringLiteral("MRU");
const QString kWindow = QStringLiteral("window");
}  // namespace

void TMVProgramOptions::Read(const TIniFile& ini, const QString& defaultBackup) {
  // A freshly built object supplies the defaults, so Read needs no default values of its own.
  const TMVProgramOptions d;
  Language = ini.ReadString(kOptions, QStringLiteral("language"), d.Language);
  UserBackupData = ini.ReadString(kOptions, QStringLiteral("UserBackupData"), defaultBackup);
  // A key that is present but empty also falls back to defaultBackup, which the default passed to
  // ReadString alone would not cover.
  if (UserBackupData.isEmpty()) UserBackupData = defaultBackup;
  PrintIndex = ini.ReadInteger(kOptions, QStringLiteral("printindex"), d.PrintIndex);
  FontIndex = ini.ReadInteger(kOptions, QStringLiteral("fontindex"), d.FontIndex);
  FontHeight = ini.ReadFloat(kOptions, QStringLiteral("fontheight"), d.FontHeight);
  FontBold = ini.ReadBool(kOptions, QStringLiteral("fontbold"), d.FontBold);
  FontItalic = ini.ReadBool(kOptions, QStringLiteral("fontitalic"), d.FontItalic);
  FontUnderline = ini.ReadBool(kOptions, QStringLiteral("fontunderline"), d.FontUnderline);
  FontColor =
      static_cast<TColor>(ini.ReadInteger(kOptions, QStringLiteral("fontcolor"), static_cast<int>(d.FontColor)));
  SimCurrency = ini.ReadString(kOptions, QStringLiteral("simcurrency"), d.SimCurrency);
  // Clamped so that a hand-edited count outside MinDecimals..MaxDecimals never reaches the
  // program; a stored 99 becomes MaxDecimals.
  DecimCurrency =
      std::clamp(ini.ReadInteger(kOptions, QStringLiteral("decimcurrency"), d.DecimCurrency), MinDecimals, MaxDecimals);
  DecimFloat =
      std::clamp(ini.ReadInteger(kOptions, QStringLiteral("decimfloat"), d.DecimFloat), MinDecimals, MaxDecimals);
  ShowObjectSize = ini.ReadBool(kOptions, QStringLiteral("showobjectsize"), d.ShowObjectSize);
  ShowObjectColor = static_cast<TColor>(
      ini.ReadInteger(kOptions, QStringLiteral("showobjectcolor"), static_cast<int>(d.ShowObjectColor)));
  InspectWidth = ini.ReadInteger(kOptions, QStringLiteral("inspectwidth"), d.InspectWidth);
  InspectSplit = ini.ReadInteger(kOptions, QStringLiteral("inspectsplit"), d.InspectSplit);
  // Keys "0" to MruCount-1; a missing key gives an empty entry.
  for (int i = 0; i < MruCount; ++i) Mru[i] = ini.ReadString(kMru, QString::number(i), QString());
  Calibrations.Read(ini);
  // The stored Base64 text turns back into bytes; a missing key gives an empty array.
  WindowGeometry = QByteArray::fromBase64(ini.ReadString(kWindow, QStringLiteral("geometry"), QString()).toLatin1());
}

void TMVProgramOptions::Write(TIniFile& ini) const {
  ini.WriteInteger(kOptions, QStringLiteral("printindex"), PrintIndex);
  // Every slot is written, empty ones too, so a shorter list replaces what the file held before.
  for (int i = 0; i < MruCount; ++i) ini.WriteString(kMru, QString::number(i), Mru[i]);
  ini.WriteInteger(kOptions, QStringLiteral("fontindex"), FontIndex);
  ini.WriteFloat(kOptions, QStringLiteral("fontheight"), FontHeight);
  ini.WriteBool(kOptions, QStringLiteral("fontbold"), FontBold);
  ini.WriteBool(kOptions, QStringLiteral("fontitalic"), FontItalic);
  ini.WriteBool(kOptions, QStringLiteral("fontunderline"), FontUnderline);
  ini.WriteInteger(kOptions, QStringLiteral("fontcolor"), static_cast<int>(FontColor));
  ini.WriteString(kOptions, QStringLiteral("simcurrency"), SimCurrency);
  ini.WriteInteger(kOptions, QStringLiteral("decimcurrency"), DecimCurrency);
  ini.WriteInteger(kOptions, QStringLiteral("decimfloat"), DecimFloat);
  ini.WriteInteger(kOptions, QStringLiteral("inspectwidth"), InspectWidth);
  ini.WriteInteger(kOptions, QStringLiteral("inspectsplit"), InspectSplit);
  ini.WriteString(kOptions, QStringLiteral("language"), Language);
  ini.WriteString(kOptions, QStringLiteral("UserBackupData"), UserBackupData);
  ini.WriteBool(kOptions, QStringLiteral("showobjectsize"), ShowObjectSize);
  ini.WriteInteger(kOptions, QStringLiteral("showobjectcolor"), static_cast<int>(ShowObjectColor));
  // The calibrations rewrite their whole section, so removed printers leave it.
  Calibrations.Write(ini);
  // Only a known geometry is written; with an empty one, the value already in the file stays.
  if (!WindowGeometry.isEmpty())
    ini.WriteString(kWindow, QStringLiteral("geometry"), QString::fromLatin1(WindowGeometry.toBase64()));
}
