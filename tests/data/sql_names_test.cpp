/*
 * SqlName upper-cases a typed name and keeps only letters, digits and combining marks, so ß
 * becomes SS and symbols, spaces and emoji are dropped. UserName upper-cases the name but keeps
 * every other character. QuoteLiteral wraps text in single quotes and doubles any inside them.
 */
#include "data/sql_names.h"

#include <gtest/gtest.h>

#include "data_fixture.h"

namespace {
struct TNameCase {
  int Line;
  const char* Typed;
  const char* Sql;
  const char* User;
};

TEST(SqlNames, TypedNamesGiveSqlAndUserNames) {
  const TNameCase cases[] = {
      {__LINE__, "Año 2024 / Ventas", "AÑO2024VENTAS", "AÑO 2024 / VENTAS"},
      {__LINE__, "Precio (€)", "PRECIO", "PRECIO (€)"},
      {__LINE__, "¿¡ ... -- !? ", "", "¿¡ ... -- !? "},
      {__LINE__, "a_b\tc\u00A0d\u2028e\u0085f", "ABCDEF", "A_B\tC\u00A0D\u2028E\u0085F"},
      {__LINE__, "price+tax=total$", "PRICETAXTOTAL", "PRICE+TAX=TOTAL$"},
      {__LINE__, "café", "CAFÉ", "CAFÉ"},
      {__LINE__, "cafe\u0301 2", "CAFE\u03012", "CAFE\u0301 2"},  // a combining mark stays
      {__LINE__, "straße", "STRASSE", "STRASSE"},
      {__LINE__, "box\U0001F4E6 \U0001D400x", "BOX\U0001D400X", "BOX\U0001F4E6 \U0001D400X"},
      {__LINE__, "«quoted» ‘name’", "QUOTEDNAME", "«QUOTED» ‘NAME’"},
  };
  for (const TNameCase& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(SqlName(QString::fromUtf8(c.Typed)), QString::fromUtf8(c.Sql));
    EXPECT_EQ(UserName(QString::fromUtf8(c.Typed)), QString::fromUtf8(c.User));
  }
}

TEST(SqlNames, LiteralsDoubleInnerQuotes) {
  EXPECT_EQ(QuoteLiteral(QStringLiteral("BAKER'S")), QStringLiteral("'BAKER''S'"));
  EXPECT_EQ(QuoteLiteral(QStringLiteral("'); DROP TABLE X; --")), QStringLiteral("'''); DROP TABLE X; --'"));
  EXPECT_EQ(QuoteLiteral(QString()), QStringLiteral("''"));
}
}  // namespace
