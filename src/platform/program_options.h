#pragma once

// The options kept in "program.ini".

#include <QString>
#include <QStringList>
#include <array>

#include "platform/printer_calibration.h"
#include "surface/color.h"

class TIniFile;

struct TMVProgramOptions {
  static constexpr int MruCount = 20;
  // Decimal counts beyond this make every formatted number a page of zeros.
  static constexpr int MinDecimals = 0;
  static constexpr int MaxDecimals = 10;

  QString Language = QStringLiteral("marvik-en.ini");
  QString UserBackupData;  // empty means the default backup folder
  int PrintIndex = 0;
  int FontIndex = 0;
  double FontHeight = 0;
  bool FontBold = true;
  bool FontItalic = true;
  bool FontUnderline = true;
  TColor FontColor = clBlack;
  QString SimCurrency = QStringLiteral("\u20AC");
  int DecimCurrency = 3;
  int DecimFloat = 2;
  bool ShowObjectSize = false;
  TColor ShowObjectColor = clBlack;
  int InspectWidth = 200;
  int InspectSplit = 94;
  std::array<QString, MruCount> Mru;
  TMVCalibrations Calibrations;
  // The main window's place and size (saveGeometry), empty at first start.
  QByteArray WindowGeometry;

  // Reads every key; a missing or unreadable value keeps its default. An
  // empty backup folder becomes defaultBackup; decimal counts are kept
  // within MinDecimals ... MaxDecimals.
  void Read(const TIniFile& ini, const QString& defaultBackup);
  // Writes every key in the order the program has always written them.
  void Write(TIniFile& ini) const;
};
