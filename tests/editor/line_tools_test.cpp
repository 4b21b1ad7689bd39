// The line tools' geometry, case by case, in label units.

#include "editor/line_tools.h"

#include <gtest/gtest.h>

namespace {
TMVPoints L(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return {{x1, y1}, {x2, y2}}; }

void ExpectPoints(const TMVPoints& got, const TMVPoints& want, int line) {
  EXPECT_EQ(got.P1, want.P1) << "line " << line;
  EXPECT_EQ(got.P2, want.P2) << "line " << line;
}

TEST(LineToolsTest, ExtendToALine) {
  const TMVPoints horizontal = L(0, 50, 100, 50);
  struct Case {
    int line;
    TMVPoints target, reference, want;
  };
  const Case cases[] = {
      {__LINE__, L(40, 0, 40, 20), horizontal, L(40, 0, 40, 50)},         // ends above: reaches down
      {__LINE__, L(40, 70, 40, 90), horizontal, L(40, 50, 40, 90)},       // starts below: reaches up
      {__LINE__, L(40, 20, 40, 80), horizontal, L(40, 20, 40, 80)},       // crosses already
      {__LINE__, L(140, 0, 140, 20), horizontal, L(140, 0, 140, 20)},     // beside the reference
      {__LINE__, L(0, 40, 20, 40), L(50, 0, 50, 100), L(0, 40, 50, 40)},  // the same turned
      {__LINE__, L(0, 0, 20, 20), horizontal, L(0, 0, 20, 20)},           // slanted lines take no part
  };
  for (const Case& c : cases) ExpectPoints(ExtendToLine(c.target, c.reference), c.want, c.line);
}

TEST(LineToolsTest, ExtendToARectangle) {
  const TRect r{20, 40, 80, 60};
  struct Case {
    int line;
    TMVPoints target, want;
  };
  const Case cases[] = {
      {__LINE__, L(50, 0, 50, 30), L(50, 0, 50, 40)},    // above, ends above
      {__LINE__, L(50, 0, 50, 50), L(50, 0, 50, 60)},    // above, ends inside
      {__LINE__, L(50, 0, 50, 70), L(50, 0, 50, 70)},    // above, ends below
      {__LINE__, L(50, 45, 50, 55), L(50, 40, 50, 60)},  // inside
      {__LINE__, L(50, 45, 50, 90), L(50, 40, 50, 90)},  // inside, ends below
      {__LINE__, L(50, 70, 50, 90), L(50, 60, 50, 90)},  // below
      {__LINE__, L(0, 50, 10, 50), L(0, 50, 20, 50)},    // horizontal, left of it
  };
  for (const Case& c : cases) ExpectPoints(ExtendToRect(c.target, r), c.want, c.line);
}

TEST(LineToolsTest, TrimAtALineAndToARectangle) {
  const TMVPoints vertical = L(50, 0, 50, 100);
  struct Case {
    int line;
    TMVPoints target;
    TPoint click;
    TMVPoints want;
  };
  const Case cases[] = {
      {__LINE__, L(0, 40, 100, 40), {20, 40}, L(50, 40, 100, 40)},  // click left: the left part goes
      {__LINE__, L(0, 40, 100, 40), {80, 40}, L(0, 40, 50, 40)},
      {__LINE__, L(0, 40, 30, 40), {20, 40}, L(0, 40, 30, 40)},         // does not cross
      {__LINE__, L(0, 140, 100, 140), {20, 140}, L(0, 140, 100, 140)},  // passes beyond its end
  };
  for (const Case& c : cases) ExpectPoints(TrimAtLine(c.target, vertical, c.click), c.want, c.line);

  const TRect r{20, 40, 80, 60};
  ExpectPoints(TrimToRect(L(50, 0, 50, 90), r), L(50, 40, 50, 60), __LINE__);
  ExpectPoints(TrimToRect(L(50, 0, 50, 50), r), L(50, 40, 50, 50), __LINE__);
  ExpectPoints(TrimToRect(L(50, 45, 50, 90), r), L(50, 45, 50, 60), __LINE__);
  ExpectPoints(TrimToRect(L(50, 45, 50, 55), r), L(50, 45, 50, 55), __LINE__);
  ExpectPoints(TrimToRect(L(0, 50, 100, 50), r), L(20, 50, 80, 50), __LINE__);
}

TEST(LineToolsTest, JoinMakesBothLinesMeet) {
  // Apart: both grow to the corner.
  TMVJoined j = JoinLines(L(50, 0, 50, 30), L(60, 40, 90, 40), {50, 10}, {80, 40});
  ExpectPoints(j.Reference, L(50, 0, 50, 40), __LINE__);
  ExpectPoints(j.Target, L(50, 40, 90, 40), __LINE__);
  // Crossing: each keeps the part on the side of its click.
  j = JoinLines(L(50, 0, 50, 100), L(0, 40, 100, 40), {50, 10}, {80, 40});
  ExpectPoints(j.Reference, L(50, 0, 50, 40), __LINE__);
  ExpectPoints(j.Target, L(50, 40, 100, 40), __LINE__);
  // A horizontal reference is the same turned.
  j = JoinLines(L(0, 40, 30, 40), L(50, 0, 50, 30), {10, 40}, {50, 10});
  ExpectPoints(j.Reference, L(0, 40, 50, 40), __LINE__);
  ExpectPoints(j.Target, L(50, 0, 50, 40), __LINE__);
}
}  // namespace
