#pragma once

// The numeric field with an up/down button used by the inspector and the
// dialogs: a float with a fixed number of decimals, or an integer when the
// decimals are 0, kept within limits and read with the user's number format.

#include <QAbstractSpinBox>

class TMvSpinEditFloat : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TMvSpinEditFloat(QWidget* parent = nullptr);

  double Increment() const { return FIncrement; }
  void SetIncrement(double value) { FIncrement = value; }
  // A value below MinValue becomes MinValue; above MaxValue becomes MaxValue
  // only when the two differ, so equal limits bound the value from below only.
  double MinValue() const { return FMinValue; }
  void SetMinValue(double value) { FMinValue = value; }
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double value) { FMaxValue = value; }
  // 0 ... 12 decimals; 0 is the integer mode.
  int Digits() const { return FDigits; }
  void SetDigits(int value);
  // Significant digits the shown value is rounded to, 1 ... 18.
  int Precision() const { return FPrecision; }
  void SetPrecision(int value);
  // Typing allowed; otherwise only the button and the arrow keys change the value.
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool value) { FEditorEnabled = value; }

  // The value of the text (not clamped); MinValue when the text is no number.
  double Value() const;
  // Decimal mode only; the integer mode shows 0.
  void SetValue(double value);
  // Integer mode only: 0 in decimal mode or when the text is no integer.
  int AsInteger() const;
  void SetAsInteger(int value);
  double Clamp(double value) const;
  double ClampedValue() const { return Clamp(Value()); }

  void stepBy(int steps) override;
  QSize sizeHint() const override;

 signals:
  // The text changed: typed, stepped or set.
  void Changed();

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  // Typing is filtered key by key; every text is left for Value to read.
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
  void fixup(QString&) const override {}
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The text without currency symbols, spaces and thousands separators,
  // and whether it was written in parentheses (negative).
  QString CleanText(bool& negative) const;
  // value as shown: clamped, rounded to the precision, in the user's format.
  QString Text(double value) const;
  void ShowValue(double value);
  // Typing a character; false when it is refused.
  bool AcceptChar(QChar c);

  double FIncrement = 0.5;
  double FMinValue = 0;
  double FMaxValue = 0;
  int FDigits = 2;
  int FPrecision = 9;
  bool FEditorEnabled = true;
};
