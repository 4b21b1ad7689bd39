/*
 * Checks AssignLabelDefinition, which copies a TMVLabelDef into a lab's unit, paper, label shape
 * and sizes, and the parser of definition lines. Lengths come out in hundredths of a millimetre,
 * so 70 mm is 7000 and one inch is 2540.
 */
#include "platform/label_definition.h"

#include <gtest/gtest.h>

#include "model/custom_lab.h"
#include "model/label_definition_apply.h"
#include "platform/label_definitions_file.h"

TEST(LabelDefinition, AssigningSetsUnitPaperShapeAndGeometry) {
  struct Case {
    int line;
    TMVLabelDef def;
    TMVUnits units;
    int32_t paperWidth, paperHeight, width, height;
    int16_t paperCode;
  };
  // Sets no paper of its own, so the expected A4 sheet and paper name come from the definition's
  // defaults.
  TMVLabelDef a4;
  a4.Name = QStringLiteral("Sheet 70 x 42.3");
  a4.Width = 70;
  a4.Height = 42.3;
  a4.DiHor = 0;
  a4.DiVer = 0;
  a4.MarLeft = 0;
  a4.MarTop = 21.5;
  TMVLabelDef letter;
  letter.Units = 1;
  letter.SetPaper(*FindPaperSize(QStringLiteral("LETTER")));
  // In inches: 2.625 x 2540 = 6667.5, expected as 6668, and the letter sheet becomes 21590 x
  // 27940.
  letter.Width = 2.625;
  letter.Height = 1;
  TMVLabelDef cd;
  // The expected height is 11700, the width, not the 30 written here.
  cd.LabelType = 1;
  cd.PaperName = QStringLiteral("User");
  cd.PaperWidth = 200;
  cd.PaperHeight = 100;
  cd.Width = 117;
  cd.Height = 30;  // the height follows the diameter
  const Case cases[] = {
      {__LINE__, a4, TMVUnits::unMM, 21000, 29700, 7000, 4230, 9},
      {__LINE__, letter, TMVUnits::unINCH, 21590, 27940, 6668, 2540, static_cast<int16_t>(letter.Paper().Code)},
      {__LINE__, cd, TMVUnits::unMM, 20000, 10000, 11700, 11700, static_cast<int16_t>(cd.Paper().Code)},
  };
  for (const Case& c : cases) {
    TMVCustomLab lab;
    AssignLabelDefinition(lab, c.def);
    EXPECT_EQ(lab.Units(), c.units) << "line " << c.line;
    EXPECT_EQ(lab.Measure().PaperName(), c.def.PaperName) << "line " << c.line;
    EXPECT_EQ(lab.Measure().PaperWidthRaw(), c.paperWidth) << "line " << c.line;
    EXPECT_EQ(lab.Measure().PaperHeightRaw(), c.paperHeight) << "line " << c.line;
    EXPECT_EQ(lab.Measure().WidthRaw(), c.width) << "line " << c.line;
    EXPECT_EQ(lab.Measure().HeightRaw(), c.height) << "line " << c.line;
    EXPECT_EQ(lab.Measure().NuVer(), c.def.NuVer) << "line " << c.line;
    EXPECT_EQ(lab.PrintInfo().PaperSize(), c.paperCode) << "line " << c.line;
  }
}

// Hand-edited lines: numbers beyond every limit end at the limits before
// they reach the setters, and a paper the table lacks is a free size.
TEST(LabelDefinition, HandEditedLinesAreRangeCheckedAndUnknownPapersAreFree) {
  TMVLabelDefinitions defs;
  // Fields are split on '|', with names between '^'. The first line holds only out-of-range
  // numbers: negatives, a twelve-digit width and an int32-maximum count. The checks below expect
  // each of them to end at a limit, for example counts of 50 and 1.
  defs.Parse(
      "^Huge^|0|A4|0|210|297|999999999999,00|-3|999|-1|1.000,5|-7|2147483647|0\r\n"
      "^Roll^|2|^Roll 10 cm^|0|10|25|5|3|0,2|0,2|0,5|0,5|1|6\r\n");
  ASSERT_EQ(defs.Count(), 2);

  TMVCustomLab huge;
  AssignLabelDefinition(huge, defs.Definition(0));
  const TMVMeasure& h = huge.Measure();
  EXPECT_EQ(h.WidthRaw(), 10'000'000);  // 100 m, not a wrapped-around length
  EXPECT_EQ(h.HeightRaw(), 500);
  EXPECT_EQ(h.DiHorRaw(), 5000);
  EXPECT_EQ(h.DiVerRaw(), 0);
  EXPECT_EQ(h.MarLeftRaw(), 10000);
  EXPECT_EQ(h.MarTopRaw(), 0);
  EXPECT_EQ(h.NuVer(), 50);
  EXPECT_EQ(h.NuHor(), 1);
  const TPoint last = h.LabelPosition(h.NuHor(), h.NuVer());
  EXPECT_GT(last.x, h.WidthRaw());  // the cell arithmetic stays positive

  // "Roll 10 cm" is not in the paper table, so the paper takes the user size code. Its name and
  // its 10 and 25 sizes, 10000 and 25000 units, are kept.
  TMVCustomLab roll;
  AssignLabelDefinition(roll, defs.Definition(1));
  EXPECT_EQ(roll.Measure().PaperName(), QStringLiteral("Roll 10 cm"));
  EXPECT_EQ(roll.PrintInfo().PaperSize(), UserPaperSize().Code);
  EXPECT_EQ(roll.Measure().PaperWidthRaw(), 10000);
  EXPECT_EQ(roll.Measure().PaperHeightRaw(), 25000);
}
