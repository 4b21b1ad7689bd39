#pragma once

// The panels of the main window's status bar: program, language, label
// name, label size, pointer position, and the data and filter panel, which
// shows whether the label takes data and which filter is active.

#include <QObject>
#include <QString>
#include <array>

#include "model/units.h"

class QLabel;
class QStatusBar;
class TDataFilterPanel;
class TMVCustomLab;

class TStatusPanels : public QObject {
  Q_OBJECT

 public:
  explicit TStatusPanels(QStatusBar* bar);

  // Panels 0 to 4 are labels; panel 5 is drawn.
  QLabel* Panel(int index) const { return FPanels.at(static_cast<size_t>(index)); }
  void SetLanguage(const QString& name);
  // Panels 2 and 3: the label's name and size; panel 5's data mark.
  void ShowLabel(const TMVCustomLab& lab);
  // Panel 4: the pointer over the label, in the label's unit.
  void ShowPointer(float x, float y, TMVUnits units);
  // Panel 5: the active filter's name (the no-filter text when none is).
  void SetFilter(bool active, const QString& name);
  QString FilterName() const;
  bool TakesData() const;

 signals:
  // A click right of the first five panels: the filter is to be chosen.
  void FilterClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStatusBar* FBar;
  std::array<QLabel*, 5> FPanels{};
  TDataFilterPanel* FDataFilter = nullptr;
};

// "###,##0.00" for both values, then the unit: "60.00 x 35.00 mm".
QString FormatPair(float x, float y, TMVUnits units);
