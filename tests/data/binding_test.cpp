/*
 * Tests a label's data binding against the sample SQLite data. The fixture connects the data
 * module and loads its datasets into the label. It then makes the module the cursor source and
 * binds the label to PRODUCTS with fixed date and time formats. Each test moves the master cursor
 * or changes bindings, then checks field text, caption and name translation, field lists,
 * ValidData's record range and bad-field handling, master and detail, and save and load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/dm.h"
#include "data_fixture.h"
#include "model/base_classes.h"
#include "model/binding/data_error.h"
#include "model/custom_lab.h"
#include "model/data_element.h"
#include "model/element_factory.h"
#include "model/mv_error.h"
#include "support/scripted_front_end.h"

namespace {
// A bound element standing in for the text kinds.
class TBoundText : public TMVData {
 public:
  using TMVData::TMVData;
  // Only the kind, ID stem, points and an empty Draw are supplied, since these tests never render.
  TMVEle ElementType() const override { return TMVEle::deText; }
  QString IDStem() const override { return QStringLiteral("Text"); }
  TMVPoints GetPoints() const override { return {FP1, {-1, -1}}; }
  void Draw(TMVSurface&, TPoint, TMVDrawType, TMVFillType) override {}
};

class BindingTest : public ::testing::Test {
 protected:
  // The ASSERTs stop a test whose connection or PRODUCTS lookup fails. The date and time formats
  // fix the unformatted PACKEDON text to "15/01/2024 08:30:00".
  void SetUp() override {
    ASSERT_TRUE(dm.ConectaDatosSqlite());
    dm.CargaDatos(lab.Datasets());
    lab.SetCursorSource(&dm);
    lab.DataAccessType = TMVDataAccessType::daDataSet;
    lab.ExtractData = true;
    ASSERT_TRUE(lab.FindDataset(QStringLiteral("PRODUCTS"), false, false));
    lab.FormatSettings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    lab.FormatSettings.LongTimeFormat = QStringLiteral("hh:nn:ss");
  }
  // The field is given by caption. As the captions test shows, the element stores the underlying
  // name (for example "PRICE (€)" becomes PRICE).
  TBoundText* Bound(const QString& caption) {
    auto* text = lab.Create<TBoundText>();
    text->SetData(true);
    text->SetFieldName(caption);
    return text;
  }
  TSampleData sample;
  // Members initialize in declaration order, so `sample` must come before `dm`, which is built
  // from its folder.
  TDM dm{sample.Dir()};
  TMVCustomLab lab;
};
}  // namespace

TEST_F(BindingTest, FieldTextForEveryKindWithAndWithoutFormats) {
  struct Case {
    int line;
    int record;  // 1-based
    const char* field;
    const char* format;
    bool asDateTime;
    const char* expected;
  };
  // PRICE 8.95 read as a date counts 8 days from 30/12/1899, giving 07/01/1900, which "yy" prints
  // as 00. A null date gives empty text whatever the format, and NAME ignores a numeric format.
  const Case cases[] = {
      {__LINE__, 1, "CODE", "", false, "8412345000010"},
      {__LINE__, 1, "STOCK", "", false, "120"},
      {__LINE__, 1, "STOCK", "000000", false, "000120"},
      {__LINE__, 1, "WEIGHTKG", "0.000", false, "1.000"},
      {__LINE__, 1, "PRICE", "#,##0.00", false, "8.95"},
      {__LINE__, 1, "PACKEDON", "dd/mm/yyyy hh:nn", false, "15/01/2024 08:30"},
      {__LINE__, 1, "PACKEDON", "", false, "15/01/2024 08:30:00"},
      {__LINE__, 1, "PRICE", "dd/mm/yy", true, "07/01/00"},  // a number read as a date
      {__LINE__, 10, "PACKEDON", "dd/mm/yyyy", false, ""},   // null, whatever the format
      {__LINE__, 12, "ORGANIC", "0", false, ""},
      {__LINE__, 9, "NAME", "", false, "AÑO NUEVO TURRÓN"},
      {__LINE__, 9, "NAME", "000", false, "AÑO NUEVO TURRÓN"},
  };
  TMVRecordCursor* master = lab.DataSet();
  for (const Case& c : cases) {
    // Rewinding first makes each move absolute, so record 1 moves by 0.
    master->First();
    master->MoveBy(c.record - 1);
    EXPECT_EQ(lab.GetFieldText(QLatin1String(c.field), QLatin1String(c.format), c.asDateTime),
              QString::fromUtf8(c.expected))
        << "line " << c.line;
  }
  // An unknown field name throws rather than returning empty text.
  EXPECT_THROW(lab.GetFieldText(QStringLiteral("NO_SUCH_FIELD"), QString(), false), std::exception);
}

TEST_F(BindingTest, AValueThatCannotBeConvertedNamesItsRecordAndField) {
  // Record ID 3 is the third record, reached by MoveBy(2). Without a format the raw text comes
  // back. Formatting it, or asking for its value, must raise an EMvDataError naming the record and
  // field.
  dm.ZConnect().Exec(QStringLiteral("UPDATE PRODUCTS SET PRICE = 'abc' WHERE ID_TABLE = 3"));
  TMVRecordCursor* master = lab.DataSet();
  master->First();
  master->MoveBy(2);
  EXPECT_EQ(lab.GetFieldText(QStringLiteral("PRICE"), QString(), false), QStringLiteral("abc"));
  for (const auto& value : std::vector<std::function<void()>>{
           [&] { lab.GetFieldText(QStringLiteral("PRICE"), QStringLiteral("0.00"), false); },
           [&] { lab.FieldValue(QStringLiteral("PRICE")); }}) {
    try {
      value();
      // FAIL is reached only when the call returns instead of throwing.
      FAIL() << "converted";
    } catch (const EMvDataError& e) {
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Record 3, field PRICE: 'abc' is not")))
          << e.Message().toStdString();
    }
  }
}

TEST_F(BindingTest, CaptionsAndNamesTranslate) {
  bool isDateTime = false;
  bool isCounter = false;
  // Caption lookup is case-sensitive, so the lowercase caption finds nothing. Name lookups below
  // ignore case, and an unknown name's caption is "-".
  EXPECT_EQ(lab.GetFieldFromCaption(QStringLiteral("WEIGHT (KG)"), isDateTime, isCounter), QStringLiteral("WEIGHTKG"));
  EXPECT_EQ(lab.GetFieldFromCaption(QStringLiteral("weight (kg)"), isDateTime, isCounter), QString());  // exact
  EXPECT_EQ(lab.GetFieldFromCaption(QStringLiteral("PACKED ON"), isDateTime, isCounter), QStringLiteral("PACKEDON"));
  EXPECT_TRUE(isDateTime);
  EXPECT_EQ(lab.GetFieldCaption(QStringLiteral("weightkg"), isDateTime, false), QStringLiteral("WEIGHT (KG)"));
  EXPECT_EQ(lab.GetFieldCaption(QStringLiteral("BOGUS"), isDateTime, false), QStringLiteral("-"));
  EXPECT_TRUE(lab.GetFieldIsDateTime(QStringLiteral("packedon")));
  lab.AddCounter()->SetName(QStringLiteral("Serial"));
  // A counter is found through its name in capitals and is reported by setting isCounter.
  EXPECT_EQ(lab.GetFieldFromCaption(QStringLiteral("SERIAL"), isDateTime, isCounter), QStringLiteral("SERIAL"));
  EXPECT_TRUE(isCounter);

  auto* text = Bound(QStringLiteral("PRICE (€)"));
  EXPECT_EQ(text->FieldNameRaw(), QStringLiteral("PRICE"));
  EXPECT_EQ(text->FieldName(), QStringLiteral("PRICE (€)"));
  // With extraction off, the shown name becomes "-" while the raw name stays PRICE.
  lab.ExtractData = false;
  EXPECT_EQ(text->FieldName(), QStringLiteral("-"));
}

TEST_F(BindingTest, FieldListsSelectByKind) {
  lab.AddCounter()->SetName(QStringLiteral("Serial"));
  QStringList list;
  // Each call replaces the list's contents. Across the four calls: all nine fields including
  // PHOTO; without PHOTO and with the counter last; only STOCK and ORGANIC; only PHOTO.
  lab.GetDataFields(list, false, false, false, false);
  EXPECT_EQ(list.size(), 9);
  EXPECT_TRUE(list.contains(QStringLiteral("PHOTO")));
  lab.GetDataFields(list, true, true, false, false);
  EXPECT_FALSE(list.contains(QStringLiteral("PHOTO")));
  EXPECT_EQ(list.last(), QStringLiteral("Serial"));
  lab.GetDataFields(list, false, false, true, false);
  EXPECT_EQ(list, (QStringList{QStringLiteral("STOCK"), QStringLiteral("ORGANIC")}));
  lab.GetDataFields(list, false, false, false, true);
  EXPECT_EQ(list, QStringList{QStringLiteral("PHOTO")});

  // After LOTS is bound as the detail, the detail fields are its three columns. The dataset list
  // still names only PRODUCTS, at index 0.
  ASSERT_TRUE(lab.FindDataset(QStringLiteral("LOTS"), false, true));
  lab.GetDetailFields(list);
  EXPECT_EQ(list, (QStringList{QStringLiteral("LOT"), QStringLiteral("QUANTITY"), QStringLiteral("EXPIRES")}));
  QStringList captions;
  EXPECT_EQ(lab.GetDatasets(captions), 0);
  EXPECT_EQ(captions, QStringList{QStringLiteral("PRODUCTS")});
}

TEST_F(BindingTest, ValidDataRenumbersAndDetachesBadFields) {
  TMVPrintInfo& print = lab.PrintInfo();
  // A first label past the 12 records resets to 1 and prints all 12. A range of 3 to 20 is cut to
  // 12, leaving 12 - 3 + 1 = 10 labels.
  print.SetFirstLab(14);
  EXPECT_TRUE(lab.ValidData(true, true));
  EXPECT_EQ(print.FirstLab(), 1);
  EXPECT_EQ(print.NumLabs(), 12);
  print.SetFirstLab(3);
  print.SetLastLab(20);
  EXPECT_TRUE(lab.ValidData(true, true));
  EXPECT_EQ(print.LastLab(), 12);
  EXPECT_EQ(print.NumLabs(), 10);

  // Three bound elements: a valid one, one with an unknown raw name, and one whose raw name
  // "ticket" matches the counter "Ticket" apart from case.
  auto* good = Bound(QStringLiteral("NAME"));
  auto* bad = Bound(QStringLiteral("NAME"));
  bad->SetFieldNameRaw(QStringLiteral("BOGUS"));
  auto* counted = Bound(QStringLiteral("NAME"));
  counted->SetFieldNameRaw(QStringLiteral("ticket"));
  lab.AddCounter()->SetName(QStringLiteral("Ticket"));
  try {
    // The bad field raises an EMvError naming it and is unbound on the way. That is why the second
    // ValidData call succeeds.
    lab.ValidData(true, true);
    FAIL() << "no error raised";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("INVALID FIELD NAME :BOGUS"));
  }
  EXPECT_FALSE(bad->Data());
  EXPECT_TRUE(good->Data());
  EXPECT_TRUE(counted->IsCounter());  // bound to the counter, never looked up
  EXPECT_TRUE(lab.ValidData(true, true));

  lab.ExtractData = false;
  counted->SetIsCounter(false);
  // With extraction off and a first argument of false, ValidData reports false, yet it still marks
  // the element as a counter again.
  EXPECT_FALSE(lab.ValidData(false, true));
  EXPECT_TRUE(counted->IsCounter());
}

TEST_F(BindingTest, DetailFollowsTheMasterAndFiltersCountRecords) {
  ASSERT_TRUE(lab.FindDataset(QStringLiteral("LOTS"), false, true));
  TMVRecordCursor* master = lab.DataSet();
  TMVRecordCursor* detail = lab.Detail();
  master->First();
  // The fifth product, RICE, has three lots, the first being L-2312-A. The product after it has
  // one.
  master->MoveBy(4);  // RICE
  EXPECT_EQ(detail->RecordCount(), 3);
  EXPECT_EQ(detail->FieldByName(QStringLiteral("LOT")).AsString(), QStringLiteral("L-2312-A"));
  master->Next();
  EXPECT_EQ(detail->RecordCount(), 1);

  dm.ApplyFilter(*master, dm.GetFilterID(QStringLiteral("ORGANIC UNDER 5"), 1));
  // With the filter applied, the label count follows the filtered record count.
  EXPECT_TRUE(lab.ValidData(true, false));
  EXPECT_EQ(lab.PrintInfo().NumLabs(), master->RecordCount());
  EXPECT_LT(master->RecordCount(), 12);
  TDM::RemoveFilter(*master);
}

TEST_F(BindingTest, LoadingABoundLabelFindsItsDataAgain) {
  Bound(QStringLiteral("NAME"));
  // The dataset name goes into the stream so a loaded copy can find its data again. The copy needs
  // the cursor source, the datasets and a registered element kind before LoadLabStream can bind it
  // to the same cursor.
  lab.DatasetName = QStringLiteral("PRODUCTS");
  const QByteArray data = lab.SaveToStream();
  TMVCustomLab copy;
  copy.SetCursorSource(&dm);
  copy.Datasets() = lab.Datasets();
  RegisterElementKind(TMVEle::deText, &MakeElementOf<TBoundText>);
  copy.LoadLabStream(data, false);
  EXPECT_EQ(copy.DataSet(), lab.DataSet());
  EXPECT_TRUE(copy.VaDa());
  TMVCustomLab preview;
  preview.SetCursorSource(&dm);
  // This label gets no datasets and loads with true, and it ends with VaDa false.
  preview.LoadLabStream(data, true);
  EXPECT_FALSE(preview.VaDa());
}

TEST_F(BindingTest, ALabelWhoseDataSetIsGoneOpensWithoutDataAndSaysSo) {
  // The saved label names a dataset, RENAMED, that the data module lacks. Loading it over the
  // fixture's bound label must report exactly one error through the front end. It must keep the
  // element and the name, and leave no cursor and no modified flag.
  RegisterElementKind(TMVEle::deText, &MakeElementOf<TBoundText>);
  TMVCustomLab gone;
  gone.DataAccessType = TMVDataAccessType::daDataSet;
  gone.ExtractData = true;
  gone.DatasetName = QStringLiteral("RENAMED");
  gone.Create<TBoundText>();
  TScriptedFrontEnd frontEnd;
  lab.SetFrontEnd(&frontEnd);
  // The label open before was bound to PRODUCTS: none of that survives.
  lab.LoadLabStream(gone.SaveToStream(), false);
  EXPECT_EQ(frontEnd.Errors, QStringList{QStringLiteral("CAN'T OPEN DATASET")});
  EXPECT_EQ(lab.ElementCount(), 1);
  EXPECT_EQ(lab.DataSet(), nullptr);
  EXPECT_EQ(lab.DatasetName, QStringLiteral("RENAMED"));
  EXPECT_FALSE(lab.VaDa());
  EXPECT_FALSE(lab.Modified());
  EXPECT_THROW(lab.ValidData(true, true), EMvError);

  // A new label starts as bare as a loaded one before its file is read.
  lab.AddCounter()->SetName(QStringLiteral("N"));
  lab.SetModified(true);
  // Reset clears elements, counters, undo history, extraction, the dataset name and the modified
  // flag. Afterwards ValidData returns false instead of throwing.
  lab.Reset();
  EXPECT_EQ(lab.ElementCount(), 0);
  EXPECT_EQ(lab.CounterCount(), 0);
  EXPECT_FALSE(lab.ExtractData);
  EXPECT_TRUE(lab.DatasetName.isEmpty());
  EXPECT_EQ(lab.UndoCount(), 0);
  EXPECT_FALSE(lab.Modified());
  EXPECT_FALSE(lab.ValidData(true, true));
  // `frontEnd` is local to this test body and is destroyed before the fixture, so the label must
  // stop pointing at it.
  lab.SetFrontEnd(nullptr);
}
