/*
 * Tests the two stages of saved filters. BuildFilterText turns stored condition lines into filter
 * text, reading dates and numbers in a given locale. CompileFilter turns filter text into SQL
 * whose values are bound as parameters and whose fields are limited to known columns. The
 * SampleFilters fixture stores filters in DEF_FILTROS_CAB and DEF_FILTROS_LIN and applies them to
 * PRODUCTS through TDM::ApplyFilter. Anything that does not fit throws EMvDataError and leaves the
 * cursor unfiltered and with all its records.
 */
#include <gtest/gtest.h>

#include "data/filter_expression.h"
#include "data/filter_text.h"
#include "data_fixture.h"

namespace {
// The two locales differ in date order and decimal separator, which the cases rely on.
const QLocale US(QLocale::English, QLocale::UnitedStates);
const QLocale DE(QLocale::German, QLocale::Germany);

// Arguments are join type, operator index, value, field name and field type code; the value is
// read as UTF-8 and the field name as Latin-1.
TFilterLine Line(int tipo, int op, const char* valor, const char* field, int type) {
  return {tipo, op, QString::fromUtf8(valor), QString::fromLatin1(field), type};
}

// A line's first number picks the joiner written after it: 0 is AND and 1 is OR. Any other number
// keeps the previous line's joiner, or AND when there is none, and nothing follows the last line.
// Operator indexes 0 to 5 are =, >, <, >=, <= and <>. Text is quoted with inner quotes doubled and
// dates become day counts. Numbers are trimmed and written with a point, so the DE value " 2,5 "
// becomes 2.5.
TEST(FilterText, BuildsTheExpressionFromStoredConditions) {
  const struct {
    int Line;
    std::vector<TFilterLine> Lines;
    QLocale Locale;
    const char* Expected;
  } cases[] = {
      {__LINE__, {}, US, ""},
      {__LINE__,
       {Line(1, 0, "abc", "NAME", tcText), Line(0, 1, "10", "PRICE", tcCurrency)},
       US,
       " (NAME = 'abc' ) OR  (PRICE > 10 )"},
      {__LINE__, {Line(1, 0, "abc", "NAME", tcText)}, US, " (NAME = 'abc' )"},  // no trailing joiner
      {__LINE__, {Line(0, 0, "BAKER'S", "NAME", tcText)}, US, " (NAME = 'BAKER''S' )"},
      {__LINE__, {Line(0, 3, "1/15/2024 12:00:00 PM", "PACKEDON", tcDateTime)}, US, " (PACKEDON >= 45306.5 )"},
      {__LINE__, {Line(0, 4, "15.01.2024 18:00:00", "PACKEDON", tcDateTime)}, DE, " (PACKEDON <= 45306.75 )"},
      {__LINE__, {Line(0, 0, "1", "ORGANIC", tcYesNo)}, US, " (ORGANIC = 1 )"},
      {__LINE__, {Line(0, 2, " 2,5 ", "WEIGHTKG", tcDecimal)}, DE, " (WEIGHTKG < 2.5 )"},
      {__LINE__, {Line(0, 5, "-3", "STOCK", tcInteger)}, US, " (STOCK <> -3 )"},
      {__LINE__,
       {Line(1, 0, "1", "A", tcInteger), Line(7, 1, "2", "B", tcInteger), Line(0, 2, "3", "C", tcInteger),
        Line(1, 3, "4", "D", tcInteger)},
       US,
       " (A = 1 ) OR  (B > 2 ) OR  (C < 3 ) AND  (D >= 4 )"},  // an unknown join keeps the previous one
      {__LINE__,
       {Line(-1, 0, "1", "A", tcInteger), Line(0, 1, "2", "B", tcInteger)},
       US,
       " (A = 1 ) AND  (B > 2 )"},  // and is AND on the first condition
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(BuildFilterText(c.Lines, c.Locale), QString::fromUtf8(c.Expected));
  }
}

// Integers must be decimal, whole and within 64 bits, with no hex, fraction, empty text or SQL
// after them. "true" is not a yes/no value. Currency and decimal values must parse fully in the
// locale and be finite, and dates must exist. Note and image fields cannot be compared at all.
// Operators outside 0 to 5 are refused, and so are field names that are empty or hold SQL text.
TEST(FilterText, RejectsValuesThatAreNotValidForTheirField) {
  const struct {
    int Line;
    TFilterLine Condition;
  } cases[] = {
      {__LINE__, Line(0, 0, "1) OR (1=1", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "1; DROP TABLE PRODUCTS", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "1 -- comment", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "0x10", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "2.5", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "99999999999999999999", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "true", "ORGANIC", tcYesNo)},
      {__LINE__, Line(0, 0, "5 OR 1=1", "PRICE", tcCurrency)},
      {__LINE__, Line(0, 0, "1,5", "PRICE", tcCurrency)},  // not a decimal comma in this locale
      {__LINE__, Line(0, 0, "1e999", "WEIGHTKG", tcDecimal)},
      {__LINE__, Line(0, 0, "nan", "WEIGHTKG", tcDecimal)},
      {__LINE__, Line(0, 0, "13/45/2024 10:00:00 AM", "PACKEDON", tcDateTime)},
      {__LINE__, Line(0, 0, "x", "NOTES", tcNote)},
      {__LINE__, Line(0, 0, "x", "PHOTO", tcImage)},
      {__LINE__, Line(0, 6, "1", "STOCK", tcInteger)},
      {__LINE__, Line(0, -1, "1", "STOCK", tcInteger)},
      {__LINE__, Line(0, 0, "1", "STOCK = 1) OR (1", tcInteger)},
      {__LINE__, Line(0, 0, "1", "", tcInteger)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // Each condition goes in alone, so any throw comes from that one line.
    EXPECT_THROW(BuildFilterText({c.Condition}, US), EMvDataError);
  }
}

// Field names match the column list regardless of case, so AÑO resolves to Año, and come out
// double-quoted in the list's spelling. Each literal becomes a ? placeholder, and its value is
// added to Params in order. Quoted text is unescaped, whole numbers become qint64 and other
// numbers become doubles, so -1.5e2 gives -150.0 and .5 gives 0.5.
TEST(FilterExpression, CompilesToConditionsWithBoundValues) {
  const QStringList columns{QStringLiteral("NAME"), QStringLiteral("PRICE"), QStringLiteral("Año")};
  TSqlCondition c = CompileFilter(QStringLiteral(" (NAME = 'abc' ) OR  (PRICE > 10 )"), columns);
  EXPECT_EQ(c.Text, QStringLiteral("(\"NAME\" = ?) OR (\"PRICE\" > ?)"));
  EXPECT_EQ(c.Params, (std::vector<TMVValue>{QStringLiteral("abc"), qint64{10}}));

  c = CompileFilter(QStringLiteral("name<>'it''s' and (price>=-1.5e2 OR AÑO<=.5)"), columns);
  EXPECT_EQ(c.Text, QStringLiteral("\"NAME\" <> ? AND (\"PRICE\" >= ? OR \"Año\" <= ?)"));
  EXPECT_EQ(c.Params, (std::vector<TMVValue>{QStringLiteral("it's"), -150.0, 0.5}));

  // Field names in brackets, as the record grid's quick filters write them.
  c = CompileFilter(QStringLiteral("([NAME] = 'O''Hara') AND ([ Año ] > 2)"), columns);
  // Spaces inside brackets are dropped before matching, so [ Año ] resolves to the Año column.
  EXPECT_EQ(c.Text, QStringLiteral("(\"NAME\" = ?) AND (\"Año\" > ?)"));
  EXPECT_EQ(c.Params, (std::vector<TMVValue>{QStringLiteral("O'Hara"), qint64{2}}));
}

// Only comparisons of one known column with one literal, joined by AND or OR within balanced
// parentheses, compile. Separators, comments, LIKE and double-quoted strings are refused. So are
// comparisons of two literals or two columns, unterminated strings or brackets, dangling or
// missing joiners, empty text, unknown columns, literals that do not parse, and nesting 65 deep.
TEST(FilterExpression, RejectsAnythingButComparisons) {
  const QStringList columns{QStringLiteral("NAME"), QStringLiteral("NUM")};
  const QString deep = QString(65, QLatin1Char('(')) + QStringLiteral("NUM = 1") + QString(65, QLatin1Char(')'));
  for (const QString& text : {QStringLiteral("NAME = 'a' ; DROP TABLE T"),
                              QStringLiteral("NAME = 'a' -- x"),
                              QStringLiteral("NAME = 'a' /*"),
                              QStringLiteral("NUM = 1 OR 1 = 1"),
                              QStringLiteral("(NAME = 'a'"),
                              QStringLiteral("NAME = 'a')"),
                              QStringLiteral("NAME = 'open"),
                              QStringLiteral("NAME LIKE 'a'"),
                              QStringLiteral("NAME = NUM"),
                              QStringLiteral("NOSUCH = 1"),
                              QStringLiteral("NUM = 1e999"),
                              QStringLiteral("NUM = 10abc"),
                              QStringLiteral("NAME = \"x\""),
                              QStringLiteral("NAME = 'a' AND"),
                              QStringLiteral("NUM = 1 NUM = 2"),
                              QStringLiteral(""),
                              QStringLiteral("[NAME = 'a'"),
                              QStringLiteral("[] = 'a'"),
                              QStringLiteral("[NOSUCH] = 1"),
                              deep}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_THROW(CompileFilter(text, columns), EMvDataError);
  }
}

class SampleFilters : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dm.ConectaDatosSqlite());
    dm.SetLocale(US);
    dm.CargaDatos(datasets);
    products = dm.FindTable(QStringLiteral("PRODUCTS"));
    ASSERT_NE(products, nullptr);
  }
  // Inserts a filter header for table 1, then one line per field id and value pair, each with join
  // 0 and operator 0, so the lines are equalities joined by AND. Values are bound, so any text is
  // stored as given. Returns the id GetFilterID finds by name.
  int AddFilter(const char* name, const std::vector<std::pair<int, QString>>& conditions) {
    dm.ZConnect().Exec(QStringLiteral("INSERT INTO DEF_FILTROS_CAB (ID_TABLE,NOMBRE,CREADA) VALUES (1,?,'now')"),
                       {QString::fromUtf8(name)});
    const int id = dm.GetFilterID(QString::fromUtf8(name), 1);
    for (const auto& [field, valor] : conditions)
      dm.ZConnect().Exec(QStringLiteral("INSERT INTO DEF_FILTROS_LIN (ID_FILTRO,ID_FIELD,ORDEN,TIPO,OPERADOR,VALOR) "
                                        "VALUES (?,?,0,0,0,?)"),
                         {qint64{id}, qint64{field}, valor});
    return id;
  }

  TSampleData sample;
  TDM dm{sample.Dir()};
  TMVDatasets datasets;
  TMVSqliteTable* products = nullptr;
};

// Compares RecordCount with the names walked, so the count agrees with the rows reached. Id 0
// turns filtering off, and RemoveFilter clears the filter text; both bring back all 12 records.
TEST_F(SampleFilters, SavedFiltersSelectRecordsAndCountThem) {
  const struct {
    int Line;
    const char* Filter;
    QStringList Names;
  } cases[] = {
      {__LINE__, "ORGANIC UNDER 5", {"WHOLEMEAL FLOUR", "COFFEE BEANS", "GREEN TEA", "OAT MILK"}},
      {__LINE__, "BAKER'S CHOICE", {"BAKER'S LOAF", "HONEY"}},
      {__LINE__,
       "PACKED IN 2024",
       {"OLIVE OIL", "WHOLEMEAL FLOUR", "BAKER'S LOAF", "COFFEE BEANS", "GREEN TEA", "OAT MILK", "DARK CHOCOLATE"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    dm.ApplyFilter(*products, dm.GetFilterID(QString::fromUtf8(c.Filter), 1));
    EXPECT_TRUE(products->Filtered());
    EXPECT_EQ(products->RecordCount(), c.Names.size());
    EXPECT_EQ(Walk(*products, QStringLiteral("NAME")), c.Names);
  }
  dm.ApplyFilter(*products, 0);  // no active filter
  EXPECT_FALSE(products->Filtered());
  EXPECT_EQ(products->RecordCount(), 12);
  dm.ApplyFilter(*products, 1);
  TDM::RemoveFilter(*products);
  EXPECT_EQ(products->Filter(), QString());
  EXPECT_EQ(products->RecordCount(), 12);
}

TEST_F(SampleFilters, AConditionOnADeletedFieldRefusesTheFilter) {
  // Field 99 does not exist, so the whole filter is refused with a message naming it, instead of
  // applying only the first line.
  const int id = AddFilter("GONE", {{3, QStringLiteral("120")}, {99, QStringLiteral("1")}});
  try {
    dm.ApplyFilter(*products, id);
    FAIL() << "filtered without the condition";
  } catch (const EMvDataError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Filter GONE compares a field that no longer exists"));
  }
  EXPECT_FALSE(products->Filtered());
  EXPECT_EQ(products->RecordCount(), 12);
}

TEST_F(SampleFilters, HostileValuesNeverReachTheDatabaseAsSql) {
  // STOCK is a whole-number field (3), NAME text (2).
  const int injected = AddFilter("INJECTED", {{3, QStringLiteral("1) OR (1=1")}});
  EXPECT_THROW(dm.ApplyFilter(*products, injected), EMvDataError);
  EXPECT_FALSE(products->Filtered());
  EXPECT_TRUE(products->Filter().isEmpty());
  EXPECT_EQ(products->RecordCount(), 12);

  // On the text field NAME each value is quoted as one literal, so it matches no product. The
  // count query afterwards shows PRODUCTS still holds 12 rows.
  for (const char* text : {"x' OR '1'='1", "'); DROP TABLE PRODUCTS; --", "BAKER'S LOAF' OR NAME <> '"}) {
    SCOPED_TRACE(text);
    dm.ApplyFilter(*products, AddFilter(text, {{2, QString::fromUtf8(text)}}));
    EXPECT_EQ(products->RecordCount(), 0);
    EXPECT_TRUE(products->Eof());
  }
  EXPECT_EQ(dm.ZConnect().QueryValue(QStringLiteral("SELECT count(*) FROM PRODUCTS")), TMVValue{qint64{12}});

  // An expression set by hand is held to the same grammar.
  TDM::RemoveFilter(*products);
  // SetFilter only stores the text; SetFiltered(true) compiles it, throws, and leaves the cursor
  // unfiltered.
  products->SetFilter(QStringLiteral("CODE = '1' ; DELETE FROM PRODUCTS"));
  EXPECT_THROW(products->SetFiltered(true), EMvDataError);
  EXPECT_FALSE(products->Filtered());
  EXPECT_EQ(products->RecordCount(), 12);
}

// The filter, the descending PRICE sort and the LOTS detail link work together. After First and
// then Next, LOTS shows only the lots of the current product.
TEST_F(SampleFilters, FilterSortAndLinkCompose) {
  products->SetFilter(QStringLiteral("ORGANIC = 1 AND STOCK > 50"));
  products->SetFiltered(true);
  products->SetSort(QStringLiteral("PRICE"), true);
  EXPECT_EQ(Walk(*products, QStringLiteral("NAME")),
            (QStringList{"OLIVE OIL", "HONEY", "COFFEE BEANS", "OAT MILK", "WHOLEMEAL FLOUR"}));
  TMVSqliteTable* lots = dm.FindTable(QStringLiteral("LOTS"));
  products->First();
  EXPECT_EQ(Walk(*lots, QStringLiteral("LOT")), (QStringList{"L-2401-A", "L-2401-B"}));
  products->Next();
  EXPECT_EQ(Walk(*lots, QStringLiteral("LOT")), (QStringList{"L-2311-A", "L-2311-B"}));
}
}  // namespace
