/*
 * Tests the conversion between fractional day counts and UTC date-times, where the whole part
 * counts days from day zero and the fraction is the time of day. It also tests the
 * locale-dependent text form in both directions.
 */
#include "model/binding/date_time.h"

#include <gtest/gtest.h>

namespace {
// Built in UTC so the expected values do not depend on the machine's time zone.
QDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// 2.75 is day 2 at 18:00, because 0.75 × 24 = 18. For -1.25 the fraction runs forward from day -1,
// giving that day at 06:00 instead of 18:00 on the day before.
TEST(DateTime, DayCountsBothWays) {
  const struct {
    int Line;
    double Days;
    QDateTime When;
  } cases[] = {
      {__LINE__, 0.0, At(1899, 12, 30)},        {__LINE__, 2.75, At(1900, 1, 1, 18)},
      {__LINE__, -1.25, At(1899, 12, 29, 6)},  // the fraction counts forward before day zero
      {__LINE__, 45306.5, At(2024, 1, 15, 12)}, {__LINE__, 2958465.0, At(9999, 12, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(DayCountToDateTime(c.Days), c.When);
    EXPECT_DOUBLE_EQ(DateTimeToDayCount(c.When), c.Days);
  }
  // A fraction a hair below midnight rounds to the next day.
  EXPECT_EQ(DayCountToDateTime(1.9999999999), At(1900, 1, 1));
  EXPECT_EQ(DayCountToDateTime(-1.9999999999), At(1899, 12, 30));
  // NaN and 3e6 both give an invalid QDateTime; 2958465 is the largest count the cases convert.
  EXPECT_FALSE(DayCountToDateTime(std::nan("")).isValid());
  EXPECT_FALSE(DayCountToDateTime(3e6).isValid());
}

// Formatting writes four-digit years and no time zone in both locales. Parsing accepts a full
// time, a short time, a two-digit year with no time, extra spaces, and ISO text in any locale. It
// rejects empty text, words, out-of-range fields and SQL-like text.
TEST(DateTime, LocaleTextUsesFourDigitYearsAndNoTimeZone) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  const QLocale de(QLocale::German, QLocale::Germany);
  EXPECT_EQ(FormatDateTimeText(45306.5, us), QStringLiteral("1/15/2024 12:00:00 PM"));
  EXPECT_EQ(FormatDateTimeText(45306.5, de), QStringLiteral("15.01.2024 12:00:00"));

  const struct {
    int Line;
    QLocale Locale;
    const char* Text;
    double Days;
  } cases[] = {
      {__LINE__, us, "1/15/2024 12:00:00 PM", 45306.5},
      {__LINE__, us, "1/15/2024 6:00 AM", 45306.25},  // short time
      {__LINE__, us, "1/15/24", 45306.0},             // two-digit year, date alone
      {__LINE__, de, "15.01.2024 18:00:00", 45306.75},
      {__LINE__, de, "  15.01.2024   18:00:00 ", 45306.75},
      {__LINE__, de, "2024-01-15 06:00:00", 45306.25},  // ISO in any locale
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    const auto days = ParseDateTimeText(QString::fromUtf8(c.Text), c.Locale);
    ASSERT_TRUE(days.has_value());
    EXPECT_NEAR(*days, c.Days, 1e-9);
  }
  for (const char* bad : {"", "tomorrow", "13/45/2024 10:00:00 AM", "1/15/2024 25:00:00", "1) OR (1=1"})
    EXPECT_FALSE(ParseDateTimeText(QString::fromUtf8(bad), us).has_value()) << bad;
}
}  // namespace
