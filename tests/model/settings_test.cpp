/*
 * Tests conversion between document units and internal integers, and the clamping setters of the
 * measure, background and print settings. One millimetre is 100 internal units, one centimetre
 * 1000 and one inch 2540. Conversions round halves to even and are limited to ±10,000,000, which
 * is 100 m. Measure setters take values in the current document unit, while the MM setters take
 * millimetres in any unit. Changing the label type or the background style drops settings that no
 * longer apply to the label.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "model/custom_lab.h"
#include "model/mv_error.h"

TEST(Units, ConversionsRoundHalvesToEvenAndReadBack) {
  struct Case {
    int line;
    TMVUnits units;
    double value;
    int32_t internal;
  };
  // Traced: 0.125 mm is 12.5 units and goes to 12; 0.135 mm gives 14; -1.5 mm gives -150; 0.5 in
  // is 1270.
  const Case cases[] = {
      {__LINE__, TMVUnits::unMM, 0.125, 12},  // 12.5 goes to the even neighbour
      {__LINE__, TMVUnits::unMM, 0.135, 14},   {__LINE__, TMVUnits::unMM, 60, 6000},
      {__LINE__, TMVUnits::unINCH, 0.5, 1270}, {__LINE__, TMVUnits::unINCH, 1, 2540},
      {__LINE__, TMVUnits::unCM, 2.5, 2500},   {__LINE__, TMVUnits::unMM, -1.5, -150},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitsToInternal(c.units, c.value), c.internal) << "line " << c.line;
    // Converting back can differ by the half unit lost to rounding, 0.005 mm for 12, so the
    // tolerance is 0.006.
    EXPECT_NEAR(InternalToUnits(c.units, c.internal), c.value, 0.006) << "line " << c.line;
  }
}

TEST(Units, ValuesBeyondALabelStopAtOneHundredMetres) {
  struct Case {
    int line;
    TMVUnits units;
    double value;
    int32_t internal;
  };
  // 1e12 mm and -1e9 inches clamp to the limit and keep their sign; infinity clamps too; 99,999.99
  // mm lies just inside and gives 9,999,999.
  const Case cases[] = {
      {__LINE__, TMVUnits::unMM, 1e12, 10'000'000},
      {__LINE__, TMVUnits::unINCH, -1e9, -10'000'000},
      {__LINE__, TMVUnits::unCM, 1e300 * 1e300, 10'000'000},  // infinity
      {__LINE__, TMVUnits::unMM, 99'999.99, 9'999'999},
  };
  for (const Case& c : cases) EXPECT_EQ(UnitsToInternal(c.units, c.value), c.internal) << "line " << c.line;
}

TEST(Measure, SettersConvertAndClamp) {
  TMVCustomLab lab;
  TMVMeasure& m = lab.Measure();
  // A width of 2 and a paper height of 1 in the starting unit both come out as 500, so sizes below
  // 500 internal units are raised to 500.
  m.SetWidth(2);
  EXPECT_EQ(m.WidthRaw(), 500);
  m.SetPaperHeight(1);
  EXPECT_EQ(m.PaperHeightRaw(), 500);
  // A negative margin becomes 0 and a count of 0 becomes 1.
  m.SetMarLeft(-3);
  EXPECT_EQ(m.MarLeftRaw(), 0);
  m.SetNuHor(0);
  EXPECT_EQ(m.NuHor(), 1);
  lab.SetUnits(TMVUnits::unINCH);
  m.SetMarLeft(0.5);
  EXPECT_EQ(m.MarLeftRaw(), 1270);
  EXPECT_FLOAT_EQ(m.MarLeft(), 0.5f);
  // The setters above mark the label modified.
  EXPECT_TRUE(lab.Modified());
}

TEST(Measure, RoundLabelsKeepEqualSidesAndDropWhatCannotApply) {
  TMVCustomLab lab;
  TMVMeasure& m = lab.Measure();
  lab.BackSurf().SetStyleRaw(TMVBackStyle::biGradHor);
  // A circle forces equal width and height (6000 here) and clears a horizontal gradient
  // background.
  m.SetLabelType(TMVLabelType::ltCircle);
  EXPECT_EQ(m.WidthRaw(), 6000);
  EXPECT_EQ(m.HeightRaw(), 6000);
  EXPECT_EQ(lab.BackSurf().Style(), TMVBackStyle::biNone);

  m.SetInnerCircle(80);  // larger than the label
  // The inner circle is clamped to the label's 6000.
  EXPECT_EQ(m.InnerCircleRaw(), 6000);
  m.SetInnerCircle(10);
  lab.BackSurf().SetStyle(TMVBackStyle::biGradVer);  // cannot apply to a round label
  EXPECT_EQ(lab.BackSurf().Style(), TMVBackStyle::biNone);
  lab.BackSurf().SetStyle(TMVBackStyle::biQuarter);
  EXPECT_EQ(lab.BackSurf().Style(), TMVBackStyle::biQuarter);

  // Going back to a rectangle keeps the sizes, resets the inner circle to 0 and clears the quarter
  // background.
  m.SetLabelType(TMVLabelType::ltRect);
  EXPECT_EQ(m.WidthRaw(), 6000);
  EXPECT_EQ(m.HeightRaw(), 6000);
  EXPECT_EQ(m.InnerCircleRaw(), 0);
  EXPECT_EQ(lab.BackSurf().Style(), TMVBackStyle::biNone);
  lab.BackSurf().SetStyle(TMVBackStyle::biImage);  // no file name
  EXPECT_EQ(lab.BackSurf().Style(), TMVBackStyle::biNone);
}

TEST(Measure, SheetSizesInMillimetresIgnoreTheUnitAndDefaultsAreTheSheet) {
  TMVCustomLab lab;
  TMVMeasure& m = lab.Measure();
  // LabelPosition takes row then column, both counted from 1. (1,1) sits at the margins 500, 1000.
  // (2,3) is one row pitch of 3900 lower and two column pitches of 6400 further right.
  EXPECT_EQ(m.LabelPosition(1, 1), (TPoint{500, 1000}));
  EXPECT_EQ(m.LabelPosition(2, 3), (TPoint{500 + 2 * 6400, 1000 + 3900}));
  lab.SetUnits(TMVUnits::unINCH);
  // The MM setters ignore the inch unit: 70 × 42.3 mm is stored as 7000 × 4230. A paper width of 2
  // mm stays 200, below the 500 floor of the other setters.
  m.SetLabelSizeMM(70, 42.3);
  m.SetPaperSizeMM(2, 297);  // no clamping
  EXPECT_EQ(m.WidthRaw(), 7000);
  EXPECT_EQ(m.HeightRaw(), 4230);
  EXPECT_EQ(m.PaperWidthRaw(), 200);
}

TEST(BackSurf, UnreadablePictureRaisesClearsTheNameAndKeepsTheStyle) {
  TMVCustomLab lab;
  lab.BackSurf().SetStyleRaw(TMVBackStyle::biGradHor);
  // The test program's own file exists but does not load as a picture, which must raise INVALID
  // IMAGE followed by the path.
  const QString bad = QCoreApplication::applicationFilePath();  // exists, but is no picture
  try {
    lab.BackSurf().SetFileImage(bad);
    FAIL() << "no error raised";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("INVALID IMAGE : ") + bad);
  }
  EXPECT_TRUE(lab.BackSurf().FileImage().isEmpty());
  // The failed load clears the file name but leaves the earlier gradient style.
  EXPECT_EQ(lab.BackSurf().Style(), TMVBackStyle::biGradHor);
  lab.BackSurf().SetFileImage(QStringLiteral("/no/such/picture.png"));  // missing: silently cleared
  EXPECT_TRUE(lab.BackSurf().FileImage().isEmpty());
}

TEST(PrintInfo, SettersClamp) {
  TMVCustomLab lab;
  TMVPrintInfo& p = lab.PrintInfo();
  // A first row above 7 is cut to 7, and columns and counts below 1 become 1.
  p.SetFirstRow(9);
  EXPECT_EQ(p.FirstRow(), 7);
  p.SetFirstCol(0);
  EXPECT_EQ(p.FirstCol(), 1);
  p.SetNumLabs(-4);
  EXPECT_EQ(p.NumLabs(), 1);
  p.SetRepetition(0);
  EXPECT_EQ(p.Repetition(), 1);
  // Setting FirstLab above LastLab raises LastLab to the same value.
  p.SetLastLab(5);
  p.SetFirstLab(8);
  EXPECT_EQ(p.LastLab(), 8);
}
