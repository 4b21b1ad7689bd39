#pragma once

// The position picker of the inspector: a borderless popup over the row's
// value cell with nine picture buttons for the corners, sides and centre;
// for an element's position a bar above adds "None" (no position) and
// "All" (double click: the current position for every selected element).
// Any close other than a pick (Escape, a click elsewhere) chooses nothing.

#include <QDialog>
#include <QImage>
#include <optional>

class QAbstractButton;

class TFAlignEle : public QDialog {
  Q_OBJECT

 public:
  // cell: the value cell on the screen; value: a TMVEleAlign (elementMode)
  // or a TTextAlign, as is the result.
  static std::optional<int> Choose(QWidget* parent, const QRect& cell, bool elementMode, int value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TFAlignEle(QWidget* parent, const QRect& cell, bool elementMode, int value);
  // A button named `name` that picks `value`; the current value's button
  // shows the highlighted picture.
  void AddChoice(int value, const char* name, const QImage& picture, const QImage& highlighted, const QRect& geometry);
  void Pick(int value);

  int FValue;
  QAbstractButton* FAll = nullptr;
};
