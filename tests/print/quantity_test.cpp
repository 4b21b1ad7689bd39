/*
 * Checks printing by quantity field: each record prints as many labels as its quantity gives,
 * times the repetition. The fixture rewrites the sample's STOCK column through kQuantities so that
 * records carry zero, one, several, NULL, text, negative and oversized quantities. It binds a log
 * text to ID_TABLE and sends messages to a scripted front end. SetUp computes the label count and
 * quantity notes, RenderPages walks every page, and RenderPage draws a single page, which must
 * match what the walk drew there.
 */
#include <gtest/gtest.h>

#include "model/mv_error.h"
#include "print/picture_pages.h"
#include "print/print_fixtures.h"
#include "print/print_job.h"
#include "print/sheet_grid.h"
#include "support/scripted_front_end.h"

namespace {
// Products 1 to 6 ask for 0, 1, 3, NULL, "abc" and -2 labels; the rest for 2.
const QString kQuantities = QStringLiteral(
    "UPDATE PRODUCTS SET STOCK = CASE ID_TABLE WHEN 1 THEN 0 WHEN 2 THEN 1 WHEN 3 THEN 3 WHEN 4 THEN NULL "
    "WHEN 5 THEN 'abc' WHEN 6 THEN -2 WHEN 7 THEN 20000000000 ELSE 2 END;");

struct QuantityJob : ::testing::Test {
  QuantityJob() {
    printer.Offset = {0, 0};
    sample.Bind(lab);
    lab.SetFrontEnd(&frontEnd);
    text->Bind(QStringLiteral("ID_TABLE"));
    lab.PrintInfo().SetQuantityField(QStringLiteral("STOCK"));
  }

  TSampleData sample{kQuantities};
  TMVCustomLab lab;
  TScriptedFrontEnd frontEnd;
  std::vector<TLabelSeen> log;
  TLogText* text = AddLogText(lab, log);
  TFakePrinter printer;
  TMVPrintJob job{lab};
};

// Repeats each value times in a row, the way repetition places a record's copies consecutively.
QStringList Repeated(const QStringList& values, int times) {
  QStringList out;
  for (const QString& v : values)
    for (int i = 0; i < times; ++i) out << v;
  return out;
}
}  // namespace

TEST_F(QuantityJob, EachRecordGetsItsQuantityTimesTheRepetitionFromTheFirstRowAndColumn) {
  // Records 1 to 6: 0 gives no label, 1 gives one and 3 gives three, while NULL, "abc" and -2 each
  // give one, for 7 labels in all.
  const QStringList once{"2", "3", "3", "3", "4", "5", "6"};
  struct TCase {
    int Line;
    int Repetition;
  };
  for (const TCase& c : {TCase{__LINE__, 1}, TCase{__LINE__, 2}}) {
    log.clear();
    frontEnd.Messages.clear();
    lab.PrintInfo().SetLastLab(6);
    lab.PrintInfo().SetFirstRow(2);
    lab.PrintInfo().SetFirstCol(3);
    lab.PrintInfo().SetRepetition(c.Repetition);
    ASSERT_TRUE(job.Print(printer, -1, 1)) << "line " << c.Line;
    EXPECT_EQ(lab.PrintInfo().LabelsToPrint(), 7 * c.Repetition) << "line " << c.Line;
    EXPECT_EQ(Values(log), Repeated(once, c.Repetition)) << "line " << c.Line;
    // Its offset of {0, 0} matches the printer's, so the placer's positions are the logged ones.
    const TMVLabelPlacer placer(lab, {0, 0});
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].Pos, placer.Position(2, 3)) << "line " << c.Line;
    // After row 2, column 3, the next label on a three-wide sheet is row 3, column 1.
    EXPECT_EQ(log[1].Pos, placer.Position(3, 1)) << "line " << c.Line;
    // Only the non-numeric quantity is reported; NULL and the negative value pass without a
    // message.
    EXPECT_EQ(frontEnd.Messages, QStringList{"Record 5: quantity \"abc\" is not a number; 1 label printed"})
        << "line " << c.Line;
  }
}

TEST_F(QuantityJob, APreviewPageOnItsOwnShowsWhatTheWholeWalkShowsThere) {
  // A counter beside the records: it numbers the records printed, not those left out.
  AddLogText(lab, log)->Bind(QStringLiteral("N"));
  AddCounter(lab, QStringLiteral("N"), 1, 100, 1);
  lab.PrintInfo().SetFirstLab(2);
  lab.PrintInfo().SetLastLab(12);
  // The first sheet takes 5 labels: page 2 starts inside record 5's run.
  lab.PrintInfo().SetFirstRow(6);
  lab.PrintInfo().SetFirstCol(2);
  lab.PrintInfo().SetRepetition(2);
  lab.PrintInfo().SetQuantityField(QStringLiteral("WEIGHTKG"));  // decimals: rounded half to even
  job.SetUp();
  // Products 2-12 weigh 1.0, 0.8, 0.5, 2.0, 0.25, 0.1, 0.75, 0.3, 0.5, 1.0, 0.1 kg.
  EXPECT_EQ(lab.PrintInfo().LabelsToPrint(), 2 * (1 + 1 + 0 + 2 + 0 + 0 + 1 + 0 + 0 + 1 + 0));
  // Starting at row 6, column 2 leaves 21 - (15 + 1) = 5 cells on sheet 1, and the other 7 labels
  // go on sheet 2.
  EXPECT_EQ(lab.PrintInfo().PagesToPrint(), 2);
  TMVPicturePages pages(lab, [](int, TMVPicture&&) {});
  ASSERT_TRUE(job.RenderPages(pages));
  const std::vector<TLabelSeen> walked = log;
  // Counter, then record, on each label.
  EXPECT_EQ(Values(walked), (QStringList{"1", "2", "1", "2", "2", "3", "2", "3", "3", "5",  "3", "5",
                                         "3", "5", "3", "5", "4", "8", "4", "8", "5", "11", "5", "11"}));
  log.clear();
  // Each page rendered alone must rebuild the record and counter position, since page 2 opens on
  // record 5's second label: labels 1-2 are record 2, 3-4 are record 3, and 5-8 are record 5.
  for (int page = 1; page <= 2; ++page) ASSERT_TRUE(job.RenderPage(page, pages));
  EXPECT_EQ(Values(log), Values(walked));
}

TEST_F(QuantityJob, AHugeQuantityIsCappedAtTheJobLimitAndAMissingFieldRefused) {
  lab.PrintInfo().SetFirstLab(7);
  lab.PrintInfo().SetLastLab(7);
  job.SetUp();
  // Record 7's 20000000000 is capped at 10000000 labels and noted, and no error is raised.
  EXPECT_EQ(lab.PrintInfo().LabelsToPrint(), 10'000'000);
  EXPECT_EQ(job.QuantityNotes(), QStringList{"Record 7: quantity 20000000000 capped at 10000000 labels"});

  lab.PrintInfo().SetQuantityField(QStringLiteral("NO_SUCH_FIELD"));
  try {
    // A quantity field the data set lacks makes SetUp itself throw.
    job.SetUp();
    FAIL() << "set up with a field the data set lacks";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("INVALID FIELD NAME :NO_SUCH_FIELD"));
  }
}
