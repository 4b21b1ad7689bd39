/*
 * Checks how field values convert: the free functions that read a TMVValue as text, integer, float
 * or boolean; ValueForKind, which turns a written value into the storage of a field kind; and
 * TMVField reads and writes on the sample PRODUCTS table. A null value reads as empty text, zero
 * or false. A conversion that cannot give a value throws EMvDataError.
 */
#include "model/binding/field_value.h"

#include <gtest/gtest.h>

#include <QImage>

#include "data_fixture.h"
#include "model/binding/date_time.h"

namespace {
// Each row gives one stored value and what it reads as in every type, and nullopt means that read
// must throw. Doubles round halves to even, so 2.5 gives 2 and 3.5 gives 4. A double too large for
// qint64 has no integer reading. Text is trimmed before it is parsed, and "yes" is a boolean but
// not a number.
TEST(FieldValues, StoredValuesReadAsEveryType) {
  const TMVValue none;
  const struct {
    int Line;
    TMVValue Value;
    const char* Text;
    std::optional<qint64> Integer;  // nullopt: the conversion raises
    std::optional<double> Real;
    std::optional<bool> Boolean;
  } cases[] = {
      {__LINE__, none, "", 0, 0.0, false},
      {__LINE__, qint64{42}, "42", 42, 42.0, true},
      {__LINE__, qint64{0}, "0", 0, 0.0, false},
      {__LINE__, 2.5, "2.5", 2, 2.5, true},  // whole numbers round half to even
      {__LINE__, 3.5, "3.5", 4, 3.5, true},
      {__LINE__, 1e300, "1e+300", std::nullopt, 1e300, true},
      {__LINE__, QStringLiteral(" 17 "), " 17 ", 17, 17.0, true},
      {__LINE__, QStringLiteral("12abc"), "12abc", std::nullopt, std::nullopt, std::nullopt},
      {__LINE__, QStringLiteral("yes"), "yes", std::nullopt, std::nullopt, true},
      {__LINE__, QStringLiteral(""), "", std::nullopt, std::nullopt, false},
      {__LINE__, QByteArray("\x89PNG"), "\xEF\xBF\xBDPNG", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // The expected text is decoded from UTF-8, so rows can hold non-ASCII bytes directly.
    EXPECT_EQ(ValueAsString(c.Value), QString::fromUtf8(c.Text));
    if (c.Integer)
      EXPECT_EQ(ValueAsInteger(c.Value), *c.Integer);
    else
      EXPECT_THROW(ValueAsInteger(c.Value), EMvDataError);
    if (c.Real)
      EXPECT_DOUBLE_EQ(ValueAsFloat(c.Value), *c.Real);
    else
      EXPECT_THROW(ValueAsFloat(c.Value), EMvDataError);
    if (c.Boolean)
      EXPECT_EQ(ValueAsBoolean(c.Value), *c.Boolean);
    else
      EXPECT_THROW(ValueAsBoolean(c.Value), EMvDataError);
  }
}

TEST(FieldValues, WrittenValuesTakeTheStorageOfTheirKind) {
  const struct {
    int Line;
    TMVFieldKind Kind;
    TMVValue In;
    TMVValue Out;
  } cases[] = {
      {__LINE__, TMVFieldKind::fkText, qint64{42}, QStringLiteral("42")},
      {__LINE__, TMVFieldKind::fkText, QString(), QString()},  // text keeps empty text
      {__LINE__, TMVFieldKind::fkWholeNumber, QStringLiteral(" 7 "), qint64{7}},
      {__LINE__, TMVFieldKind::fkWholeNumber, QStringLiteral("  "), TMVValue{}},
      {__LINE__, TMVFieldKind::fkWholeNumber, 6.5, qint64{6}},
      {__LINE__, TMVFieldKind::fkBoolean, qint64{5}, qint64{1}},
      {__LINE__, TMVFieldKind::fkBoolean, QStringLiteral("false"), qint64{0}},
      {__LINE__, TMVFieldKind::fkCurrency, 1.23456, 1.2346},
      {__LINE__, TMVFieldKind::fkDateTime, QStringLiteral("45306.5"), 45306.5},
      {__LINE__, TMVFieldKind::fkImage, QStringLiteral("ab"), QByteArray("ab")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(ValueForKind(c.Kind, c.In), c.Out);
  }
  // Text that does not parse, and bytes given to a real field, throw instead of being stored as
  // null.
  EXPECT_THROW(ValueForKind(TMVFieldKind::fkWholeNumber, QStringLiteral("x")), EMvDataError);
  EXPECT_THROW(ValueForKind(TMVFieldKind::fkReal, QByteArray("1")), EMvDataError);
}

// Before each test, connects TDM to the sample SQLite data, loads the datasets and keeps the
// PRODUCTS cursor; a failed ASSERT in SetUp ends the test.
class SampleFields : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dm.ConectaDatosSqlite());
    dm.CargaDatos(datasets);
    products = dm.FindTable(QStringLiteral("PRODUCTS"));
    ASSERT_TRUE(products && products->Active());
  }
  TMVField& F(const char* name) { return products->FieldByName(QString::fromLatin1(name)); }

  // sample is declared before dm, so its directory exists when dm is built from sample.Dir().
  TSampleData sample;
  TDM dm{sample.Dir()};
  TMVDatasets datasets;
  TMVSqliteTable* products = nullptr;
};

// CODE is a text column whose digits also read as an integer. PACKEDON is a day count that
// DayCountToDateTime turns into a UTC QDateTime, and PHOTO holds PNG bytes for a 48 by 48 image.
TEST_F(SampleFields, EveryCatalogueTypeReadsTyped) {
  const struct {
    const char* Name;
    TMVFieldKind Kind;
  } kinds[] = {{"CODE", TMVFieldKind::fkText},           {"STOCK", TMVFieldKind::fkWholeNumber},
               {"WEIGHTKG", TMVFieldKind::fkReal},       {"PRICE", TMVFieldKind::fkCurrency},
               {"PACKEDON", TMVFieldKind::fkDateTime},   {"ORGANIC", TMVFieldKind::fkBoolean},
               {"PHOTO", TMVFieldKind::fkImage},         {"NOTES", TMVFieldKind::fkMemo},
               {"ID_TABLE", TMVFieldKind::fkWholeNumber}};
  for (const auto& k : kinds) EXPECT_EQ(F(k.Name).Kind(), k.Kind) << k.Name;

  EXPECT_EQ(F("CODE").AsString(), QStringLiteral("8412345000010"));
  EXPECT_EQ(F("CODE").AsInteger(), 8412345000010);
  EXPECT_EQ(F("STOCK").AsInteger(), 120);
  EXPECT_EQ(F("STOCK").AsString(), QStringLiteral("120"));
  EXPECT_DOUBLE_EQ(F("WEIGHTKG").AsFloat(), 1.0);
  EXPECT_DOUBLE_EQ(F("PRICE").AsCurrency(), 8.95);
  EXPECT_EQ(DayCountToDateTime(F("PACKEDON").AsDateTime()), QDateTime(QDate(2024, 1, 15), QTime(8, 30), Qt::UTC));
  EXPECT_TRUE(F("ORGANIC").AsBoolean());
  EXPECT_EQ(F("NOTES").AsString(), QStringLiteral("Cold pressed"));
  const QImage photo = QImage::fromData(F("PHOTO").AsBlob(), "PNG");
  EXPECT_EQ(photo.size(), QSize(48, 48));

  // PASTA has no packing date and no notes; DARK CHOCOLATE no organic flag.
  products->MoveBy(9);
  // MoveBy(9) from the first record lands on record 10, where null fields read as empty, 0, 0.0
  // and false instead of throwing.
  EXPECT_EQ(F("NAME").AsString(), QStringLiteral("PASTA"));
  for (const char* name : {"PACKEDON", "NOTES"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(F(name).IsNull());
    EXPECT_EQ(F(name).AsString(), QString());
    EXPECT_EQ(F(name).AsInteger(), 0);
    EXPECT_EQ(F(name).AsDateTime(), 0.0);
    EXPECT_FALSE(F(name).AsBoolean());
  }
  EXPECT_FALSE(F("PHOTO").IsNull());
  products->MoveBy(2);
  EXPECT_TRUE(F("ORGANIC").IsNull());
  EXPECT_FALSE(F("ORGANIC").AsBoolean());
}

TEST_F(SampleFields, CatalogueCursorsAreReadOnly) {
  EXPECT_THROW(products->Edit(), EMvDataError);
  EXPECT_THROW(products->Append(), EMvDataError);
  EXPECT_THROW(products->Delete(), EMvDataError);
  EXPECT_THROW(F("STOCK").SetAsInteger(1), EMvDataError);
  EXPECT_EQ(products->State(), TMVCursorState::csBrowse);
}

// A second table on the same connection does the writing, because the catalogue cursor refuses
// edits. It copies every field's type code before Open, so its setters convert as the catalogue's
// fields would.
TEST_F(SampleFields, EveryTypeIsWrittenAndReadBack) {
  TMVSqliteTable table(dm.ZConnect(), QStringLiteral("PRODUCTS"));
  for (int i = 0; i < products->FieldCount(); ++i)
    table.SetFieldTypeCode(products->Fields(i).FieldName(), products->Fields(i).TypeCode());
  table.Open();
  const auto f = [&](const char* name) -> TMVField& { return table.FieldByName(QString::fromLatin1(name)); };
  EXPECT_THROW(f("STOCK").SetAsInteger(1), EMvDataError);  // not editing

  table.Append();
  f("CODE").SetAsString(QStringLiteral("8412345000133"));
  f("NAME").SetAsString(QStringLiteral("CAFÉ'S \"BLEND\""));
  f("STOCK").SetAsString(QStringLiteral("12"));
  f("WEIGHTKG").SetAsFloat(0.125);
  f("PRICE").SetAsCurrency(3.14159);
  f("PACKEDON").SetAsDateTime(45306.75);
  f("ORGANIC").SetAsBoolean(true);
  f("PHOTO").SetAsBlob(QByteArray("\x00\x01\x02", 3));
  // The new record becomes record 13 after the sample's twelve. Reading it back shows "12" stored
  // as an integer, the price rounded to four decimals and true stored as 1.
  table.Post();
  EXPECT_EQ(table.RecNo(), 13);
  EXPECT_EQ(f("NAME").AsString(), QStringLiteral("CAFÉ'S \"BLEND\""));
  EXPECT_EQ(f("STOCK").Value(), TMVValue{qint64{12}});
  EXPECT_EQ(f("PRICE").Value(), TMVValue{3.1416});
  EXPECT_EQ(f("PACKEDON").Value(), TMVValue{45306.75});
  EXPECT_EQ(f("ORGANIC").Value(), TMVValue{qint64{1}});
  EXPECT_EQ(f("PHOTO").AsBlob(), QByteArray("\x00\x01\x02", 3));
  EXPECT_TRUE(f("NOTES").IsNull());

  // A value that does not convert leaves the field as it was; Cancel drops
  // the edit.
  table.Edit();
  // A setter that throws leaves the field untouched, so STOCK still reads 12 afterwards.
  EXPECT_THROW(f("STOCK").SetAsString(QStringLiteral("twelve")), EMvDataError);
  EXPECT_THROW(f("WEIGHTKG").SetAsFloat(std::nan("")), EMvDataError);
  EXPECT_EQ(f("STOCK").AsInteger(), 12);
  f("STOCK").Clear();
  EXPECT_TRUE(f("STOCK").IsNull());
  table.Cancel();
  EXPECT_EQ(f("STOCK").AsInteger(), 12);
  // SQLite's typeof shows the values reached the database as integer, real, integer and blob
  // rather than as text.
  const TMVValue stored = dm.ZConnect().QueryValue(
      QStringLiteral("SELECT typeof(STOCK)||typeof(PRICE)||typeof(ORGANIC)||typeof(PHOTO) FROM PRODUCTS WHERE "
                     "CODE = '8412345000133'"));
  EXPECT_EQ(stored, TMVValue{QStringLiteral("integerrealintegerblob")});
}
}  // namespace
