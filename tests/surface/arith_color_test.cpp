/*
 * Tests integer MulDiv, the two rounding helpers and the colour helpers of the drawing surface
 * against fixed inputs and their expected results.
 */
#include <gtest/gtest.h>

#include "common/arith.h"
#include "surface/color.h"

TEST(Arith, MulDivRoundsToNearestWithWideIntermediate) {
  struct Case {
    int line;
    int32_t a, b, c, expected;
  };
  // MulDiv(a, b, c) is a * b / c rounded to nearest, halves away from zero: 10 * 3 / 4 = 7.5 gives
  // 8, and 2000000000 * 3000 exceeds 32 bits while the result 1000000000 fits; a zero divisor
  // gives -1.
  const Case cases[] = {
      {__LINE__, 10, 3, 4, 8},                         // 7.5 rounds away from zero
      {__LINE__, -10, 3, 4, -8},                       // symmetric for negatives
      {__LINE__, 7, 1, 2, 4},                          // 3.5
      {__LINE__, 5, 1, 3, 2},                          // 1.67
      {__LINE__, 2000000000, 3000, 6000, 1000000000},  // product beyond 32 bits
      {__LINE__, 1, 1, 0, -1},                         // division by zero
      {__LINE__, 10, -3, 4, -8},
  };
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << "line " << c.line;
}

TEST(Arith, RoundHalfUpTruncatesNegativesTowardZero) {
  EXPECT_EQ(RoundHalfUp(12.5), 13);
  EXPECT_EQ(RoundHalfUp(12.49), 12);
  EXPECT_EQ(RoundHalfUp(-2.7), -2);
  // Half-even rounding sends 12.5 down to 12 and 13.5 up to 14.
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
}

TEST(Color, LuminanceContrastAndSystemColours) {
  EXPECT_EQ(ColorLuminance(clWhite), 255);
  // Colours keep red in the low byte, which is why 0x00FFFF below is yellow.
  EXPECT_EQ(ColorLuminance(clRed), 76);  // red is in the low byte
  EXPECT_EQ(ContrastColor(clWhite), clBlack);
  EXPECT_EQ(ContrastColor(clRed), clWhite);
  EXPECT_EQ(ContrastColor(0x00FFFF), clBlack);  // yellow
  // Converted to RGB, clBtnFace is no longer a system colour.
  EXPECT_FALSE(IsSystemColor(ColorToRGB(clBtnFace)));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
  // FromQColor packs blue, green and red from high byte to low: (1, 2, 3) gives 0x030201.
  EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201u);
}
