#pragma once

// The justification picker of the inspector: four picture buttons for a
// paragraph's left, right, centred and justified lines.

#include "editor/picture_picker.h"

class TFJustText : public TMVPicturePicker {
  Q_OBJECT

 public:
  // value and result: a TTextFormat.
  static std::optional<int> Choose(QWidget* parent, const QRect& cell, int value);

 private:
  TFJustText(QWidget* parent, const QRect& cell, int value);
};
