#pragma once

// A button showing a colour; clicking it lets the user choose another.

#include <QToolButton>
#include <functional>
#include <optional>

#include "surface/color.h"

class TColorSwatch : public QToolButton {
  Q_OBJECT

 public:
  // Asks the user for a colour starting from the current one; nullopt when
  // cancelled. The default shows the platform's colour dialog.
  using TChooser = std::function<std::optional<TColor>(TColor current, QWidget* parent)>;

  TColorSwatch(const TChooser& chooser, QWidget* parent);

  TColor Value() const { return FValue; }
  void SetValue(TColor value);

  static std::optional<TColor> ColorDialog(TColor current, QWidget* parent);

 signals:
  void Chosen(TColor value);

 private:
  const TChooser& FChooser;
  TColor FValue = clBlack;
};
