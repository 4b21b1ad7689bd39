/*
 * Implements the numeric spin field. The line edit's text is the only store of the value: Value
 * and AsInteger parse it through CleanText and the locale each time they are called. Text writes
 * it back, clamping, rounding to Precision significant digits and formatting with Digits decimals.
 * Typing is filtered key by key in keyPressEvent and AcceptChar rather than by the validator.
 * Stepping adds Increment to the parsed value, and leaving the field rewrites the text in its
 * clamped form. Every text change, whether typed or set, emits Changed.
 */
#include "editor/float_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

#include "surface/color.h"

namespace {
// The colour of the field being edited.
constexpr TColor kFocusColor = 16771515;

// Rounds v to digits significant digits, where shift is the number of decimal places to keep.
// Example: v = 1234.5678 with digits 3 gives floor(log10) 3, shift -1 and f 10, so
// round(123.45678) * 10 = 1230. With v = 0.012345 and digits 2, floor(log10) is -2, shift 3 and f
// 1000, so round(12.345) / 1000 = 0.012.
double RoundToSignificant(double v, int digits) {
  if (v == 0 || !std::isfinite(v)) return v;
  const int shift = digits - 1 - static_cast<int>(std::floor(std::log10(std::abs(v))));
  // Scaling down multiplies back by a whole power of ten, which stays exact.
  const double f = std::pow(10.0, std::abs(shift));
  // For an extreme v the power of ten can overflow to infinity, and then v is returned unrounded.
  if (!std::isfinite(f)) return v;
  return shift >= 0 ? std::round(v * f) / f : std::round(v / f) * f;
}
}  // namespace

// Holding a button steps at a constant rate. The field starts with the text of 0 in the default
// two-decimal mode, and every text change of the line edit is forwarded as Changed.
TMvSpinEditFloat::TMvSpinEditFloat(QWidget* parent) : QAbstractSpinBox(parent) {
  setAccelerated(false);
  ShowValue(0);
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
}

// The integer mode cannot step by a fraction, so an increment below 1 is raised to 1. The text is
// rewritten in the new format from the parsed float in decimal mode, or from AsInteger in integer
// mode, where a text that still holds a separator reads as 0.
void TMvSpinEditFloat::SetDigits(int value) {
  FDigits = std::clamp(value, 0, 12);
  if (FDigits == 0 && FIncrement < 1) FIncrement = 1;
  ShowValue(FDigits > 0 ? Clamp(Value()) : AsInteger());
}

// Only the decimal mode rounds to significant digits, so the integer mode's text is left as it is.
void TMvSpinEditFloat::SetPrecision(int value) {
  FPrecision = std::clamp(value, 1, 18);
  if (FDigits > 0) ShowValue(Clamp(Value()));
}

// Strips what the locale may add to a number, including the no-break space, so the parsers see
// only sign, digits and the decimal point. A '(' anywhere marks the value negative, e.g. "(12.50)"
// becomes "12.50" with negative true.
QString TMvSpinEditFloat::CleanText(bool& negative) const {
  const QLocale locale;
  QString t = text();
  t.remove(locale.currencySymbol());
  t.remove(locale.groupSeparator());
  t.remove(QLatin1Char(' '));
  t.remove(QChar(0x00A0));
  negative = t.contains(QLatin1Char('('));
  if (negative) {
    t.remove(QLatin1Char('('));
    t.remove(QLatin1Char(')'));
  }
  return t;
}

// A text that is unreadable or infinite reads as MinValue, so an empty field acts as the lower
// limit. The sign from parentheses is applied after parsing.
double TMvSpinEditFloat::Value() const {
  bool negative = false;
  const QString t = CleanText(negative);
  bool ok = false;
  const double v = QLocale().toDouble(t, &ok);
  if (!ok || !std::isfinite(v)) return FMinValue;
  return negative ? -v : v;
}

// Parsed with QString::toInt, which ignores the locale, after CleanText has removed the group
// separators.
int TMvSpinEditFloat::AsInteger() const {
  if (FDigits > 0) return 0;
  bool negative = false;
  const QString t = CleanText(negative);
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok) return 0;
  return negative ? -v : v;
}

// Equal limits leave the top open: with both at the default 0, -3 becomes 0 but 500 stays 500.
double TMvSpinEditFloat::Clamp(double value) const {
  if (value < FMinValue) return FMinValue;
  if (FMinValue != FMaxValue && value > FMaxValue) return FMaxValue;
  return value;
}

// The integer mode rounds first and then limits to the 32-bit range, so 2.6 shows "3". The decimal
// mode rounds to Precision significant digits before fixing Digits decimals, so with Precision 3
// and Digits 2, 1234.567 shows 1230 with two zero decimals.
QString TMvSpinEditFloat::Text(double value) const {
  if (FDigits == 0) {
    const double v = std::round(Clamp(value));
    return QString::number(static_cast<qint64>(std::clamp(v, -2147483648.0, 2147483647.0)));
  }
  return QLocale().toString(RoundToSignificant(Clamp(value), FPrecision), 'f', FDigits);
}

void TMvSpinEditFloat::ShowValue(double value) { lineEdit()->setText(Text(value)); }

QSize TMvSpinEditFloat::sizeHint() const {
  ensurePolished();
  // The base class sees no range of ours and would fit an empty text: the
  // longest of the limits and the shown value sets the width instead.
  const QFontMetrics metrics = fontMetrics();
  int width = 0;
  for (const QString& text : {Text(FMinValue), Text(FMaxValue), lineEdit()->text()})
    width = std::max(width, metrics.horizontalAdvance(text + QLatin1Char(' ')));
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  constexpr int kCursor = 2;
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width + kCursor, lineEdit()->sizeHint().height()),
                                   this);
}

void TMvSpinEditFloat::SetValue(double value) {
  if (FDigits == 0)
    lineEdit()->setText(QStringLiteral("0"));
  else
    ShowValue(value);
}

void TMvSpinEditFloat::SetAsInteger(int value) {
  if (FDigits > 0)
    lineEdit()->setText(QStringLiteral("0"));
  else
    ShowValue(value);
}

// A read-only field beeps instead of stepping. Stepping takes focus, so the highlight shows and
// focusOut later clamps. The result is shown through Text, which clamps it: with Value 9.8,
// Increment 0.5 and limits 0 to 10, a step up shows 10.00.
void TMvSpinEditFloat::stepBy(int steps) {
  if (isReadOnly()) {
    QApplication::beep();
    return;
  }
  if (!hasFocus() && focusPolicy() != Qt::NoFocus) setFocus();
  if (FDigits > 0)
    ShowValue(Value() + steps * FIncrement);
  else
    ShowValue(AsInteger() + steps * std::round(FIncrement));
}

// Judges one typed character against the current text and caret. Besides answering, it may move
// the caret or select the next character, which the caller's insert then overwrites.
bool TMvSpinEditFloat::AcceptChar(QChar c) {
  const QChar separator = QLocale().decimalPoint().front();
  QLineEdit* edit = lineEdit();
  const QString t = edit->text();
  const int caret = edit->cursorPosition();
  const qsizetype at = t.indexOf(separator);
  if (c == separator) {
    if (FDigits == 0) return false;
    if (at < 0) return true;
    // A second separator only moves the caret behind the first.
    edit->setCursorPosition(static_cast<int>(at + 1));
    return false;
  }
  if (c.isDigit() && FDigits > 0 && at >= 0 && caret > at && !edit->hasSelectedText()) {
    // A digit among the decimals overwrites the next one, so the count stays.
    if (caret < t.size()) {
      edit->setSelection(caret, 1);
      return true;
    }
    // At the end of the text a digit is refused once Digits decimals are already there, e.g.
    // "1.25" with Digits 2.
    if (t.size() - at - 1 >= FDigits) {
      QApplication::beep();
      return false;
    }
  }
  // Any other character passes only if it is a digit, a sign or the separator.
  return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == separator;
}

void TMvSpinEditFloat::keyPressEvent(QKeyEvent* event) {
  // Copy, cut and paste go to the base class untouched, so pasted text skips AcceptChar and is
  // only read later by Value.
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
    QAbstractSpinBox::keyPressEvent(event);
    return;
  }
  QLineEdit* edit = lineEdit();
  const QChar separator = QLocale().decimalPoint().front();
  const int caret = edit->cursorPosition();
  const QString t = edit->text();
  // Delete and Backspace step over the separator instead of removing it.
  if (event->key() == Qt::Key_Delete && !edit->hasSelectedText() && caret < t.size() && t[caret] == separator) {
    edit->setCursorPosition(caret + 1);
    return;
  }
  if (event->key() == Qt::Key_Backspace && !edit->hasSelectedText() && caret > 0 && t[caret - 1] == separator) {
    edit->setCursorPosition(caret - 1);
    return;
  }
  QString typed = event->text();
  // Control keys and input of more than one character go to the base class, which moves the caret,
  // deletes and steps on the arrow keys. Return and Enter are swallowed while typing is disabled.
  if (typed.size() != 1 || typed[0].unicode() < 0x20 || typed[0].unicode() == 0x7F) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!FEditorEnabled && enter) return;
    QAbstractSpinBox::keyPressEvent(event);
    return;
  }
  if (!FEditorEnabled) return;
  QChar c = typed[0];
  // A '.' is taken as the locale's separator, so the keypad point works where the decimal point is
  // a comma.
  if (c == QLatin1Char('.')) c = separator;
  if (!AcceptChar(c)) {
    // A refused separator makes no sound, whether AcceptChar moved the caret or the mode has no
    // decimals.
    if (c != separator) QApplication::beep();
    return;
  }
  edit->insert(QString(c));
}

// Marks the field being edited by its base colour, which focusOutEvent resets to the default
// palette.
void TMvSpinEditFloat::focusInEvent(QFocusEvent* event) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(kFocusColor));
  setPalette(p);
  QAbstractSpinBox::focusInEvent(event);
}

void TMvSpinEditFloat::focusOutEvent(QFocusEvent* event) {
  setPalette(QPalette());
  // Leaving the field shows the clamped value.
  ShowValue(FDigits > 0 ? Value() : AsInteger());
  QAbstractSpinBox::focusOutEvent(event);
}
