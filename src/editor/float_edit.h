#pragma once

// A number field with two decimals that shows the focus in a light colour.

#include <QDoubleSpinBox>

class TFloatEdit : public QDoubleSpinBox {
  Q_OBJECT

 public:
  TFloatEdit(double maximum, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
