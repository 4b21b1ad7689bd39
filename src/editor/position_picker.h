#pragma once

// The position picker of the inspector: nine picture buttons for the
// corners, sides and centre; for an element's position a bar above adds
// "None" (no position) and "All" (double click: the current position for
// every selected element).

#include "editor/picture_picker.h"

class TFAlignEle : public TMVPicturePicker {
  Q_OBJECT

 public:
  // value: a TMVEleAlign (elementMode) or a TTextAlign, as is the result.
  static std::optional<int> Choose(QWidget* parent, const QRect& cell, bool elementMode, int value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TFAlignEle(QWidget* parent, const QRect& cell, bool elementMode, int value);

  QAbstractButton* FAll = nullptr;
};
