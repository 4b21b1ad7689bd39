#pragma once

// The paragraph alignment chooser: a borderless strip of four picture
// buttons laid over the inspector row; a click closes it with its value.

#include <QDialog>
#include <array>

#include "model/model_types.h"

class QToolButton;

class TFJustText : public QDialog {
  Q_OBJECT

 public:
  // cell: the inspector's value cell on the screen.
  TFJustText(TTextFormat current, const QRect& cell, QWidget* parent = nullptr);

  QToolButton* Button(TTextFormat value) const { return FButtons[static_cast<size_t>(value)]; }
  TTextFormat Chosen() const { return FChosen; }

 private:
  std::array<QToolButton*, 4> FButtons{};
  TTextFormat FChosen;
};
