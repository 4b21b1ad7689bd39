#pragma once

// The panels of the main window's status bar: program, language, label
// name, label size, pointer position, and the data and filter panel.

#include <QString>
#include <array>

#include "model/units.h"

class QLabel;
class QStatusBar;
class TMVCustomLab;

class TStatusPanels {
 public:
  explicit TStatusPanels(QStatusBar* bar);

  QLabel* Panel(int index) const { return FPanels[static_cast<size_t>(index)]; }
  void SetLanguage(const QString& name);
  // Panels 2 and 3: the label's name and size.
  void ShowLabel(const TMVCustomLab& lab);
  // Panel 4: the pointer over the label, in the label's unit.
  void ShowPointer(float x, float y, TMVUnits units);
  void SetFilterName(const QString& name);

 private:
  std::array<QLabel*, 6> FPanels{};
};

// "###,##0.00" for both values, then the unit: "60.00 x 35.00 mm".
QString FormatPair(float x, float y, TMVUnits units);
