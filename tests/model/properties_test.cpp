/*
 * Exercises the property lists that elements and settings objects publish, and the by-name
 * accessors SetPropValue, GetPropValue and GetEnumProp. Names are found without regard to case.
 * Values are read and written in the document unit and stored as internal integers. A refused
 * write returns false and leaves the stored value as it was.
 */
#include <gtest/gtest.h>

#include "model/custom_lab.h"
#include "model/test_elements.h"

TEST(Properties, ListedBaseFirstAndReadWrittenByName) {
  TMVCustomLab lab;
  auto* text = lab.Create<TTestText>();
  EXPECT_EQ(text->Properties().Names(),
            (QStringList{QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("Color"), QStringLiteral("Print"),
                         QStringLiteral("BackColor"), QStringLiteral("Transparent"), QStringLiteral("Margin"),
                         QStringLiteral("EleAlign"), QStringLiteral("FieldName"), QStringLiteral("Data")}));
  // A lowercase name still finds EleAlign, so Find does not compare case.
  const TMVPropInfo* align = text->Properties().Find(QStringLiteral("elealign"));
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align->Kind, TMVPropKind::pkEnumeration);
  EXPECT_EQ(align->TypeName, QStringLiteral("TMVEleAlign"));
  // Fifteen identifiers make 0 to 14 the valid numeric values: 14 maps to eaNone below and 15 is
  // refused.
  EXPECT_EQ(align->EnumIds.size(), 15);
  EXPECT_EQ(text->Properties().Find(QStringLiteral("Print"))->TypeName, QStringLiteral("Boolean"));
  EXPECT_EQ(text->Properties().Find(QStringLiteral("Color"))->TypeName, QStringLiteral("TColor"));

  // In centimetres 2.5 is stored as 2500, i.e. 1000 internal units per cm, and reads back as 2.5.
  lab.SetUnits(TMVUnits::unCM);
  EXPECT_TRUE(SetPropValue(*text, QStringLiteral("X1"), 2.5));
  EXPECT_EQ(text->P1().x, 2500);
  EXPECT_DOUBLE_EQ(GetPropValue(*text, QStringLiteral("X1")).toDouble(), 2.5);
  EXPECT_TRUE(SetPropValue(*text, QStringLiteral("Color"), 0x00FF00));
  EXPECT_EQ(text->Color(), 0x00FF00u);
  // A Boolean property also accepts its value as the text False.
  EXPECT_TRUE(SetPropValue(*text, QStringLiteral("Print"), QStringLiteral("False")));
  EXPECT_FALSE(text->Print());
  EXPECT_TRUE(SetPropValue(*text, QStringLiteral("EleAlign"), 14));
  EXPECT_EQ(GetEnumProp(*text, QStringLiteral("EleAlign")), QStringLiteral("eaNone"));

  // Refused writes: an unknown name, an enum index one past the last identifier, an unknown
  // identifier, and text that does not parse as a number.
  EXPECT_FALSE(SetPropValue(*text, QStringLiteral("NoSuchProperty"), 1));
  EXPECT_FALSE(SetPropValue(*text, QStringLiteral("EleAlign"), 15));
  EXPECT_FALSE(SetPropValue(*text, QStringLiteral("EleAlign"), QStringLiteral("eaSideways")));
  EXPECT_FALSE(SetPropValue(*text, QStringLiteral("X1"), QStringLiteral("abc")));
  // The refused text write kept the earlier 2500.
  EXPECT_EQ(text->P1().x, 2500);
  EXPECT_FALSE(GetPropValue(*text, QStringLiteral("NoSuchProperty")).isValid());
}

// Settings objects publish properties too: Width 2 in inches is stored as 2 × 2540 = 5080, and an
// enumeration also accepts its identifier as text.
TEST(Properties, SettingsObjectsPublishTheirsInTheDocumentUnit) {
  TMVCustomLab lab;
  lab.SetUnits(TMVUnits::unINCH);
  EXPECT_TRUE(SetPropValue(lab.Measure(), QStringLiteral("Width"), 2));
  EXPECT_EQ(lab.Measure().WidthRaw(), 5080);
  EXPECT_TRUE(SetPropValue(lab.Frame(), QStringLiteral("Style"), QStringLiteral("fsTwoLine")));
  EXPECT_EQ(lab.Frame().Style(), TMVFrameStyle::fsTwoLine);
  // NuVer was never set in this test, so the 3 read here is the value a new label starts with.
  EXPECT_EQ(GetPropValue(lab.Measure(), QStringLiteral("NuVer")).toInt(), 3);
}
