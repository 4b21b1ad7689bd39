// The numeric field as the user types, steps and leaves it.

#include "editor/float_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {
// A field in a window, focused, so that leaving it can be driven.
class FloatEditTest : public ::testing::Test {
 protected:
  FloatEditTest() {
    Edit = new TMvSpinEditFloat(&Window);
    Window.show();
    Edit->setFocus();
  }
  ~FloatEditTest() override { QLocale::setDefault(QLocale::c()); }
  QString Text() const { return Edit->findChild<QLineEdit*>()->text(); }
  void Type(const QString& text) {
    Edit->findChild<QLineEdit*>()->clear();
    QTest::keyClicks(Edit, text);
  }
  // The offscreen window is never active, so the focus leaves by an event.
  void Leave() {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Edit, &out);
  }

  QWidget Window;
  TMvSpinEditFloat* Edit = nullptr;
};

TEST_F(FloatEditTest, LeavingShowsTheClampedValueWithTheDecimals) {
  struct Case {
    int Line;
    double Min, Max;
    const char* Typed;
    const char* Shown;
  };
  const Case cases[] = {
      {__LINE__, 0, 0, "-3", "0.00"},  // equal limits still bound from below
      {__LINE__, 0, 0, "1234.5", "1,234.50"}, {__LINE__, 1, 6, "7", "6.00"}, {__LINE__, 1, 6, "0.5", "1.00"},
      {__LINE__, 1, 6, "abc", "1.00"},     // letters are refused: nothing typed reads as the minimum
      {__LINE__, -5, 5, "2.345", "2.34"},  // a third decimal is refused
  };
  for (const Case& c : cases) {
    Edit->SetMinValue(c.Min);
    Edit->SetMaxValue(c.Max);
    Edit->setFocus();
    Type(QLatin1String(c.Typed));
    Leave();
    EXPECT_EQ(Text(), QLatin1String(c.Shown)) << "line " << c.Line;
  }
}

TEST_F(FloatEditTest, ShowsTheValueToItsSignificantDigits) {
  struct Case {
    int Line;
    double Value;
    int Precision, Digits;
    const char* Shown;
  };
  const Case cases[] = {
      {__LINE__, 1234567.891, 9, 2, "1,234,567.89"},
      {__LINE__, 1234567.891, 4, 2, "1,235,000.00"},
      {__LINE__, 0.123456, 2, 4, "0.1200"},
      {__LINE__, 98765.4321, 3, 1, "98,800.0"},
      {__LINE__, 2.5, 1, 2, "3.00"},  // halves round away from zero
  };
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Edit->SetMaxValue(1e9);
  for (const Case& c : cases) {
    Edit->SetDigits(c.Digits);
    Edit->SetPrecision(18);
    Edit->SetValue(c.Value);
    // Setting the precision shows the value again.
    Edit->SetPrecision(c.Precision);
    EXPECT_EQ(Text(), QLatin1String(c.Shown)) << "line " << c.Line;
  }
}

TEST_F(FloatEditTest, ReadsTheUsersNumberFormat) {
  Edit->SetMinValue(-1e6);
  Edit->SetMaxValue(1e6);
  Edit->findChild<QLineEdit*>()->setText(QStringLiteral("(1,234.5)"));
  EXPECT_DOUBLE_EQ(Edit->Value(), -1234.5);
  // A full stop typed becomes the user's decimal separator.
  QLocale::setDefault(QLocale(QLocale::German));
  Type(QStringLiteral("2.5"));
  EXPECT_EQ(Text(), QStringLiteral("2,5"));
  EXPECT_DOUBLE_EQ(Edit->Value(), 2.5);
}

TEST_F(FloatEditTest, StepsByTheArrowKeysAndInWholeNumbersWithoutDecimals) {
  Edit->SetMaxValue(10);
  Edit->SetValue(1);
  QTest::keyClick(Edit, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(Edit->Value(), 1.5);
  QTest::keyClick(Edit, Qt::Key_Down);
  QTest::keyClick(Edit, Qt::Key_Down);
  EXPECT_DOUBLE_EQ(Edit->Value(), 0.5);
  Edit->stepBy(100);
  EXPECT_DOUBLE_EQ(Edit->Value(), 10);
  // The integer mode steps by whole numbers.
  Edit->SetDigits(0);
  EXPECT_DOUBLE_EQ(Edit->Increment(), 1);
  Edit->SetAsInteger(3);
  Edit->stepBy(1);
  EXPECT_EQ(Edit->AsInteger(), 4);
  EXPECT_EQ(Text(), QStringLiteral("4"));
  // Each mode writes 0 for the other's value.
  Edit->SetValue(2.5);
  EXPECT_EQ(Text(), QStringLiteral("0"));
}

TEST_F(FloatEditTest, KeysKeepTheSeparatorAndTheDecimals) {
  Edit->SetMaxValue(100);
  Edit->SetValue(12.34);
  QLineEdit* line = Edit->findChild<QLineEdit*>();
  line->setCursorPosition(2);
  QTest::keyClick(Edit, Qt::Key_Delete);  // steps over the separator
  EXPECT_EQ(Text(), QStringLiteral("12.34"));
  EXPECT_EQ(line->cursorPosition(), 3);
  QTest::keyClicks(Edit, QStringLiteral("9"));  // overwrites the first decimal
  EXPECT_EQ(Text(), QStringLiteral("12.94"));
  line->setCursorPosition(0);
  QTest::keyClicks(Edit, QStringLiteral("."));  // a second separator moves behind the first
  EXPECT_EQ(line->cursorPosition(), 3);
  EXPECT_EQ(Text(), QStringLiteral("12.94"));
}
}  // namespace
