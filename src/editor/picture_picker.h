#pragma once

// A borderless strip of picture buttons that opens over an inspector cell,
// lets the user pick one value with the mouse and closes. Any close other
// than a pick (Escape, a click elsewhere) chooses nothing.

#include <QDialog>
#include <QImage>
#include <optional>

class QAbstractButton;

class TMVPicturePicker : public QDialog {
  Q_OBJECT

 public:
  // The picked value, once the picker closed with a pick.
  int Value() const { return FValue; }

 protected:
  // cell: the inspector's value cell on the screen; the picker covers it
  // from 2 pixels to its left and is `height` pixels high.
  TMVPicturePicker(QWidget* parent, const QRect& cell, int height, int value);
  // A button for `value` named `name`, showing the highlighted picture
  // when it holds the current value; a click picks it.
  QAbstractButton* AddChoice(int value, const char* name, const QImage& picture, const QImage& highlighted,
                             const QRect& geometry);
  void Pick(int value);
  // Runs the picker; the value when one was picked.
  std::optional<int> Run();

 private:
  int FValue;
};
