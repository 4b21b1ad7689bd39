/*
 * Checks how TMVPrintJob turns PrintInfo, counters and records into labels on a fake printer. A
 * log text element records each label's value, position and page. The PrintJob fixture prints a
 * label without data, so counts and placement come from PrintInfo and counters alone. The DataJob
 * fixture binds the label to the sample products, so records supply the values. Each test sets
 * PrintInfo or the job's callbacks, calls Print, then reads the figures the job wrote back into
 * PrintInfo, the log and the printer's list of calls. Positions are hundredths of a millimetre:
 * the first cell sits at 500, 1000, with a pitch of 6400 across and 3900 down.
 */
#include "print/print_job.h"

#include <gtest/gtest.h>

#include "data/sqlite_database.h"
#include "data/sqlite_table.h"
#include "model/binding/record_cursor.h"
#include "model/mv_error.h"
#include "print/print_fixtures.h"
#include "support/scripted_front_end.h"

namespace {
// The printer's offsets are zero so that logged positions are sheet positions.
struct PrintJob : ::testing::Test {
  PrintJob() { printer.Offset = {0, 0}; }
  // Every test here uses printer index -1 and one copy; the third argument is the copy count.
  bool Print() { return job.Print(printer, -1, 1); }

  TMVCustomLab lab;
  std::vector<TLabelSeen> log;
  // Declared after lab and log, and members initialise in declaration order, so both exist when
  // AddLogText adds the element to lab.
  TLogText* text = AddLogText(lab, log);
  TFakePrinter printer;
  // Built from lab, which is declared earlier and so is initialised first.
  TMVPrintJob job{lab};
};
}  // namespace

TEST_F(PrintJob, WithoutDataOrCountersPrintsNumLabsFromTheFirstRowAndColumn) {
  lab.PrintInfo().SetNumLabs(40);
  lab.PrintInfo().SetRepetition(4);  // meaningless without data: back to 1
  lab.PrintInfo().SetFirstRow(2);
  lab.PrintInfo().SetFirstCol(3);
  ASSERT_TRUE(Print());
  // With no data and no counters the fill type is ftNone and repetition falls back to 1, so
  // LabelsToPrint equals NumLabs.
  EXPECT_EQ(lab.PrintInfo().FillType(), TMVFillType::ftNone);
  EXPECT_EQ(lab.PrintInfo().Repetition(), 1);
  EXPECT_EQ(lab.PrintInfo().LabelsToPrint(), 40);
  // A sheet has 3 across by 7 down, 21 cells. Starting at row 2, column 3 skips 3 + 2 cells and
  // leaves 16, then 21, then 3, which makes three pages.
  EXPECT_EQ(lab.PrintInfo().PagesToPrint(), 3);
  ASSERT_EQ(log.size(), 40u);
  // Row 2, column 3 is two pitches of 6400 right of the 500 margin and one pitch of 3900 below the
  // 1000 margin. The next label wraps to row 3, column 1.
  EXPECT_EQ(log[0].Pos, (TPoint{500 + 2 * 6400, 1000 + 3900}));
  EXPECT_EQ(log[1].Pos, (TPoint{500, 1000 + 2 * 3900}));
  // Labels 0 to 15 fill the short first sheet, label 16 opens sheet 2 at the top-left cell, and
  // label 37 = 16 + 21 opens sheet 3.
  EXPECT_EQ(log[15].Page, 1);
  EXPECT_EQ(log[16].Page, 2);
  EXPECT_EQ(log[16].Pos, (TPoint{500, 1000}));
  EXPECT_EQ(log[37].Page, 3);
  // One page call between each pair of sheets, bracketed by begin and end.
  EXPECT_EQ(printer.Calls, (QStringList{"begin", "page", "page", "end"}));
  EXPECT_EQ(printer.Title, QStringLiteral("PRINTING : My Label"));
}

TEST_F(PrintJob, CountersGiveTheirValuesAndTheLargestCountOfLabels) {
  struct TCase {
    int Line;
    int64_t From, To;
    int32_t Step;
    QStringList Values;
  };
  // The values run From, From + Step and onward while not past To, so 1 to 10 by 4 stops at 9 and
  // 1 to 10 by 3 reaches 10 exactly.
  const TCase cases[] = {
      {__LINE__, 1, 10, 3, {"1", "4", "7", "10"}},
      {__LINE__, 1, 10, 4, {"1", "5", "9"}},
      {__LINE__, 7, 7, 1, {"7"}},
      {__LINE__, 5, 9, 0, {"5"}},  // a step that cannot advance gives one value
  };
  for (const TCase& c : cases) {
    log.clear();
    // Cleared on each pass so that only this case's counter N is on the label.
    lab.ClearCounters();
    AddCounter(lab, QStringLiteral("N"), c.From, c.To, c.Step);
    // The binding uses lower-case n while the counter is named N, and the values still reach the
    // text.
    text->Bind(QStringLiteral("n"));
    ASSERT_TRUE(Print());
    EXPECT_EQ(lab.PrintInfo().FillType(), TMVFillType::ftCounter) << "line " << c.Line;
    EXPECT_EQ(Values(log), c.Values) << "line " << c.Line;
  }
}

TEST_F(PrintJob, TheShorterOfTwoCountersKeepsItsLastValue) {
  AddCounter(lab, QStringLiteral("A"), 1, 5, 1);
  AddCounter(lab, QStringLiteral("B"), 1, 8, 1);
  text->Bind(QStringLiteral("A"));
  std::vector<TLabelSeen> second;
  AddLogText(lab, second)->Bind(QStringLiteral("B"));
  // The count of labels follows the longer counter: 8 values times repetition 2 gives 16.
  lab.PrintInfo().SetRepetition(2);
  ASSERT_TRUE(Print());
  EXPECT_EQ(lab.PrintInfo().LabelsToPrint(), 16);
  // A runs out after 10 labels and keeps printing its last value, 5.
  EXPECT_EQ(Values(log), (QStringList{"1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "5", "5", "5", "5", "5", "5"}));
  // From label 8 on, B is at 5 and continues two labels per value up to 8.
  EXPECT_EQ(Values(second).mid(8), (QStringList{"5", "5", "6", "6", "7", "7", "8", "8"}));
}

TEST_F(PrintJob, ABackwardsCounterAloneCountsAsNoCounter) {
  AddCounter(lab, QStringLiteral("N"), 10, 1, 1);
  text->Bind(QStringLiteral("N"));
  lab.PrintInfo().SetNumLabs(3);
  ASSERT_TRUE(Print());
  // A counter whose To lies below its From is not counted as one, so the fill type is ftNone,
  // NumLabs gives 3 labels, and the bound text prints "-".
  EXPECT_EQ(lab.PrintInfo().FillType(), TMVFillType::ftNone);
  EXPECT_EQ(Values(log), (QStringList{"-", "-", "-"}));
}

namespace {
// Labels bound to the sample products: ID_TABLE runs 1 to 12.
struct DataJob : ::testing::Test {
  DataJob() {
    printer.Offset = {0, 0};
    // The sample data is bound to lab before the constructor body binds the text to ID_TABLE.
    sample.Bind(lab);
    text->Bind(QStringLiteral("ID_TABLE"));
  }
  // The label's data set cursor. Tests read its control state and filter during and after a job.
  TMVRecordCursor& Master() { return *lab.DataSet(); }

  TSampleData sample;
  TMVCustomLab lab;
  std::vector<TLabelSeen> log;
  TLogText* text = AddLogText(lab, log);
  TFakePrinter printer;
  TMVPrintJob job{lab};
};
}  // namespace

TEST_F(DataJob, EachRecordIsRepeatedOnConsecutiveLabels) {
  lab.PrintInfo().SetLastLab(5);
  lab.PrintInfo().SetRepetition(3);
  bool suspended = false;
  // OnPage runs inside the job, so it sees the cursor's controls at that moment.
  job.OnPage = [&](int, int) { suspended = Master().ControlsDisabled(); };
  ASSERT_TRUE(job.Print(printer, -1, 1));
  EXPECT_EQ(lab.PrintInfo().FillType(), TMVFillType::ftField);
  // Records 1 to LastLab 5, each repeated 3 times, give 15 labels, and each record's copies come
  // consecutively.
  EXPECT_EQ(lab.PrintInfo().LabelsToPrint(), 15);
  EXPECT_EQ(Values(log), (QStringList{"1", "1", "1", "2", "2", "2", "3", "3", "3", "4", "4", "4", "5", "5", "5"}));
  EXPECT_TRUE(suspended);
  // Controls are enabled again once Print returns.
  EXPECT_FALSE(Master().ControlsDisabled());
}

TEST_F(DataJob, RecordsFromFirstLabToLastLabWithACounterBeside) {
  AddCounter(lab, QStringLiteral("N"), 100, 200, 10);
  std::vector<TLabelSeen> counted;
  AddLogText(lab, counted)->Bind(QStringLiteral("N"));
  lab.PrintInfo().SetFirstLab(3);
  lab.PrintInfo().SetLastLab(5);
  ASSERT_TRUE(job.Print(printer, -1, 1));
  // A data field together with a counter gives ftFieldCounter. Records FirstLab 3 to LastLab 5
  // print, and the counter steps by 10 from 100, once per label.
  EXPECT_EQ(lab.PrintInfo().FillType(), TMVFillType::ftFieldCounter);
  EXPECT_EQ(Values(log), (QStringList{"3", "4", "5"}));
  EXPECT_EQ(Values(counted), (QStringList{"100", "110", "120"}));
}

TEST_F(DataJob, TheActiveFilterHoldsFromTheQuestionsToTheEndOfTheJob) {
  job.SetActiveFilter(&sample.Data(), 1);  // organic, under 5
  bool filteredWhenAsked = false;
  // OnAskText fires while the questions are put, before any label, and records whether the filter
  // is already on the cursor.
  lab.OnAskText = [&](TMVCustomLab*, int, const QString&, QString&) { filteredWhenAsked = Master().Filtered(); };
  lab.Create<TAskText>();
  ASSERT_TRUE(job.Print(printer, -1, 1));
  EXPECT_TRUE(filteredWhenAsked);
  EXPECT_EQ(Values(log), (QStringList{"2", "6", "7", "11"}));
  // After the job the filter is off and its text is empty.
  EXPECT_FALSE(Master().Filtered());
  EXPECT_TRUE(Master().Filter().isEmpty());

  // A data error ends the job before printing, and the filter still goes.
  AddLogText(lab, log)->Bind(QStringLiteral("NO_SUCH_FIELD"));
  log.clear();
  try {
    // The job stops at the field the table lacks before any label is logged, and the filter is
    // still removed on this path.
    job.Print(printer, -1, 1);
    FAIL() << "printed with a field the table lacks";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("INVALID FIELD NAME :NO_SUCH_FIELD"));
  }
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Master().Filtered());
}

TEST_F(DataJob, RecordsDeletedWhileTheJobRunsEndIt) {
  static_cast<TMVSqliteTable&>(Master()).SetPageSize(2);  // later records are read as the job goes
  TMVSqliteDatabase other;
  // A second connection to the same database file, so the delete happens outside the job's own
  // cursor.
  other.Open(sample.Data().DatabaseFile());
  int asked = 0;
  job.OnCancel = [&] {
    // Another program empties the table behind the third label.
    if (++asked == 3) other.Exec(QStringLiteral("DELETE FROM PRODUCTS WHERE ID_TABLE > 4"));
    return false;
  };
  // Running out of records part way is not a failure: Print returns true with the four records
  // left. They fit on one sheet, hence no page call.
  ASSERT_TRUE(job.Print(printer, -1, 1));
  EXPECT_EQ(Values(log), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(printer.Calls, (QStringList{"begin", "end"}));
}

TEST_F(DataJob, NoRecordsPrintNothing) {
  // The filter matches no product, so the job computes 0 pages and never begins the printer.
  Master().SetFilter(QStringLiteral(" (ID_TABLE > 100 )"));
  ASSERT_TRUE(job.Print(printer, -1, 1));
  EXPECT_EQ(lab.PrintInfo().PagesToPrint(), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(printer.Calls.isEmpty());
}

TEST_F(PrintJob, QuestionsAreAnsweredBeforeTheFirstLabel) {
  TScriptedFrontEnd frontEnd;
  // Every prompt gets the reply Lisbon.
  frontEnd.Reply = [](const QString&, const QString&) { return QStringLiteral("Lisbon"); };
  lab.SetFrontEnd(&frontEnd);
  auto* ask = lab.Create<TAskText>();
  ask->SetQuestion(QStringLiteral("City?"));
  ask->SetAnswer(QStringLiteral("Paris"));
  QString seenAtFirstLabel;
  job.OnPage = [&](int, int) { seenAtFirstLabel = ask->Answer(); };
  ASSERT_TRUE(Print());
  // The prompt carries the question and the stored answer Paris, separated by |.
  EXPECT_EQ(frontEnd.Asked, QStringList{"WRITE ANSWER TO QUESTION|City?|Paris"});
  // OnPage for the first page already sees the new answer, so all asking ends before printing
  // starts.
  EXPECT_EQ(seenAtFirstLabel, QStringLiteral("Lisbon"));
}

TEST_F(PrintJob, ProgressPerPageTitlesPerPageAndCancelBetweenLabels) {
  lab.PrintInfo().SetNumLabs(50);
  lab.Title().SetPrint(true);
  QList<int> titled;
  lab.OnPrintTitle = [&](TMVCustomLab*, int page, QString& title) {
    titled << page;
    title = QStringLiteral("Page %1").arg(page);
  };
  QList<QPair<int, int>> progress;
  job.OnPage = [&](int page, int pages) { progress << qMakePair(page, pages); };
  ASSERT_TRUE(Print());
  // 50 labels at 21 a sheet need 3 pages, and OnPage reports each page with the total.
  EXPECT_EQ(progress, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(titled, (QList<int>{1, 2, 3}));
  // The title handler runs once per page, and the text it set for the last page stays on the
  // label.
  EXPECT_EQ(lab.Title().Text(), QStringLiteral("Page 3"));

  log.clear();
  printer.Calls.clear();
  // OnCancel is asked between labels. It returns true once 25 are logged, so the 26th is never
  // drawn.
  job.OnCancel = [&] { return log.size() == 25; };
  EXPECT_FALSE(Print());
  EXPECT_EQ(log.size(), 25u);
  // 25 labels span two sheets, so there is one page call, then abort instead of end, and Print
  // returns false.
  EXPECT_EQ(printer.Calls, (QStringList{"begin", "page", "abort"}));
}

TEST_F(PrintJob, LabelsAreShiftedByThePrintersUnprintableMargins) {
  printer.Offset = {12, 24};  // dots at 100 dpi: 3.048 and 6.096 mm
  ASSERT_TRUE(Print());
  ASSERT_EQ(log.size(), 1u);
  // The offset is subtracted from the sheet position: 12 dots is 304.8 hundredths, rounded to 305,
  // and 24 dots is 609.6, rounded to 610.
  EXPECT_EQ(log[0].Pos, (TPoint{500 - 305, 1000 - 610}));
}
