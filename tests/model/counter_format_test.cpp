/*
 * Checks number patterns for doubles and 64-bit integers, how a counter builds its value and how
 * it is found and removed, and date-time patterns under given format settings. Each table case
 * carries its __LINE__, so a failure points at its row.
 */
#include <gtest/gtest.h>

#include "model/custom_lab.h"
#include "model/date_format.h"
#include "model/number_format.h"
#include "model/test_elements.h"

TEST(NumberFormat, Patterns) {
  struct Case {
    int line;
    const char* format;
    double value;
    const char* expected;
  };
  // A second section after ';' formats negatives without a sign, so -3.45 gives (3.5). A third
  // section covers zero, and '#' prints nothing for 0.
  const Case cases[] = {
      {__LINE__, "000", 7, "007"},
      {__LINE__, "#,##0.00", 1234567.891, "1,234,567.89"},
      {__LINE__, "0.##", 2.5, "2.5"},
      {__LINE__, "0.##", 2, "2"},
      {__LINE__, "#.00", 0.5, ".50"},
      {__LINE__, "00-00", 1234, "12-34"},
      {__LINE__, "'No.' 000", 42, "No. 042"},
      {__LINE__, "0", -3.4, "-3"},
      {__LINE__, "0.0;(0.0)", -3.45, "(3.5)"},
      {__LINE__, "0;-0;'zero'", 0, "zero"},
      {__LINE__, "#", 0, ""},
      {__LINE__, "0.0", -0.04, "0.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(QLatin1String(c.format), c.value), QLatin1String(c.expected)) << "line " << c.line;
}

TEST(NumberFormat, WholeNumbersKeepEveryDigit) {
  struct Case {
    int line;
    const char* format;
    int64_t value;
    const char* expected;
  };
  // Values past 2^53 cannot be held exactly in a double, so FormatInteger must keep every digit;
  // 9007199254740993 is 2^53 + 1.
  const Case cases[] = {
      {__LINE__, "000000000000000000", 340123450000000001, "340123450000000001"},  // an SSCC serial, past 2^53
      {__LINE__, "#,##0", 9007199254740993, "9,007,199,254,740,993"},
      {__LINE__, "0.00", 9223372036854775807, "9223372036854775807.00"},
      {__LINE__, "0", -9223372036854775807 - 1, "-9223372036854775808"},
      {__LINE__, "0;(0)", -42, "(42)"},
      {__LINE__, "0;-0;'zero'", 0, "zero"},
      {__LINE__, "00-00", 1234, "12-34"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatInteger(QLatin1String(c.format), c.value), QLatin1String(c.expected)) << "line " << c.line;

  // Ten serials in a row stay ten different numbers.
  TMVCustomLab lab;
  TMVCounter* serial = lab.AddCounter();
  serial->SetFormat(QStringLiteral("000000000000000000"));
  QStringList values;
  // Ten consecutive serials above 2^53 must give ten different strings, which the removeDuplicates
  // check below confirms.
  for (int64_t n = 340123450000000001; n <= 340123450000000010; ++n) {
    serial->SetCounter(n);
    values << serial->FormatValue();
  }
  values.removeDuplicates();
  EXPECT_EQ(values.size(), 10);
  EXPECT_EQ(values.last(), QStringLiteral("340123450000000010"));
}

TEST(Counters, FormatValueListAndRemoval) {
  TMVCustomLab lab;
  TMVCounter* c = lab.AddCounter();
  c->SetName(QStringLiteral("Ticket"));
  c->SetNumBefore(12);
  c->SetCounter(7);
  // The number before is written in front of the counter: 12 and 7 give 127. The format pads the
  // counter to 007, giving 12007, and the number after is appended, giving 120079.
  EXPECT_EQ(c->FormatValue(), QStringLiteral("127"));
  c->SetFormat(QStringLiteral("000"));
  EXPECT_EQ(c->FormatValue(), QStringLiteral("12007"));
  c->SetNumAfter(9);
  EXPECT_EQ(c->FormatValue(), QStringLiteral("120079"));

  // Lookup by name ignores case. GetCounter counts from 1, so 0 and 2 give null with a single
  // counter.
  EXPECT_EQ(lab.FindCounter(QStringLiteral("TICKET")), c);
  EXPECT_EQ(lab.GetCounter(1), c);
  EXPECT_EQ(lab.GetCounter(2), nullptr);
  EXPECT_EQ(lab.GetCounter(0), nullptr);

  RegisterTestKinds();
  auto* text = lab.Create<TTestText>();
  text->SetData(true);
  text->SetFieldName(QStringLiteral("Ticket"));
  EXPECT_TRUE(text->IsCounter());
  EXPECT_EQ(text->FieldName(), QStringLiteral("Ticket"));
  TMVCounter other(&lab);
  // Removing a counter that is not in the lab returns false and changes nothing.
  EXPECT_FALSE(lab.RemoveCounter(&other));
  EXPECT_TRUE(lab.RemoveCounter(c));
  EXPECT_EQ(lab.CounterCount(), 0);
  // Removing the counter clears the data flag and the field name of the text that referred to it,
  // so the text no longer counts.
  EXPECT_FALSE(text->Data());
  EXPECT_TRUE(text->FieldNameRaw().isEmpty());
  EXPECT_FALSE(text->IsCounter());
}

TEST(DateFormat, Patterns) {
  TMVFormatSettings s;
  s.DateSeparator = QLatin1Char('-');
  s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  s.LongTimeFormat = QStringLiteral("hh:nn:ss");
  // 45306.354166... is 15 January 2024, 08:30.
  const double day = 45306 + 8.5 / 24;
  struct Case {
    int line;
    const char* format;
    double value;
    const char* expected;
  };
  // The date separator '-' replaces '/' in the output. An empty format prints the short date
  // followed by the long time, and "c" on a whole day prints the date alone.
  const Case cases[] = {
      {__LINE__, "dd/mm/yyyy", day, "15-01-2024"},
      {__LINE__, "d/m/yy", day, "15-1-24"},
      {__LINE__, "hh:mm", day, "08:30"},  // "m" after an hour is minutes
      {__LINE__, "h:nn am/pm", 45306 + 20.25 / 24, "8:15 pm"},
      {__LINE__, "mmmm yyyy", day, "January 2024"},
      {__LINE__, "ddd d mmm", day, "Mon 15 Jan"},
      {__LINE__, "'Packed' dd.mm.", day, "Packed 15.01."},
      {__LINE__, "", day, "15-01-2024 08:30:00"},
      {__LINE__, "c", 45306, "15-01-2024"},
      {__LINE__, "yyyy", -1.25, "1899"},  // before the epoch
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(QLatin1String(c.format), c.value, s), QLatin1String(c.expected)) << "line " << c.line;
}
