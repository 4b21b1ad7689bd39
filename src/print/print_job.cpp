/*
 * Runs a label print job. SetUp reads the print settings and decides whether records, counters,
 * both or neither fill the labels, then works out how many labels and pages that gives and places
 * the records and counters at their first values. Walk lays labels out cell by cell on the sheet
 * grid of any page target, and brings in the next record and counter values each time a record's
 * repetition or quantity is used up. Print wraps this for a printer with filter, control and
 * document handling. RenderPages and RenderPage reuse the state of an earlier SetUp, and
 * RenderPage first moves the records and counters to its page's first label.
 */
#include "print/print_job.h"

#include <algorithm>
#include <limits>

#include "data/dm.h"
#include "model/binding/record_cursor.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "model/front_end.h"
#include "model/mv_error.h"
#include "print/driver_adjustment.h"
#include "print/label_clip.h"
#include "print/page_pipeline.h"
#include "print/page_target.h"
#include "print/print_counters.h"
#include "print/printer_metrics.h"
#include "print/printer_pages.h"
#include "print/sheet_grid.h"
#include "surface/printer.h"
#include "surface/surface.h"

namespace {
// The most labels the print settings can hold; LabelCount and the quantity branch of SetUp
// saturate here.
constexpr int64_t kMaxLabels = std::numeric_limits<int32_t>::max();
// More labels than any sheet run needs; a larger count is a mistake that
// would keep the program busy for days.
constexpr int32_t kMaxJobLabels = 10'000'000;

// Labels of a job, saturated at what the print settings can hold.
int32_t LabelCount(int64_t values, int32_t repetition) {
  // For example 5 values at repetition 3 give 15 labels, and a repetition of 0 or below counts as
  // 1; values above the limit are saturated first, so the product always fits in 64 bits.
  if (values <= 0) return 0;
  if (values > kMaxLabels) return static_cast<int32_t>(kMaxLabels);
  return static_cast<int32_t>(std::min(kMaxLabels, values * std::max(1, repetition)));
}

// Strict jobs only: an empty data set, or a FirstLab or LastLab past the last record, stops the
// job before anything is drawn.
void CheckRecords(int records, int32_t lastAsked) {
  if (records <= 0) throw EMvError(QStringLiteral("No records to print"));
  if (lastAsked > records)
    throw EMvError(QStringLiteral("Record %1 asked for, but there are %2 records").arg(lastAsked).arg(records));
}

bool HasTableElement(const TMVCustomLab& lab) {
  for (int i = 0; i < lab.ElementCount(); ++i)
    if (lab.ElementAt(i)->ElementType() == TMVEle::deTable) return true;
  return false;
}

// Controls attached to the data set (of the detail data set for a detail
// job) stay suspended while a walk runs, whatever ends it.
class TControlsGuard {
 public:
  // A job without data keeps a null cursor, so the destructor does nothing; with FindDetail set,
  // the detail cursor is the one suspended, otherwise the master.
  TControlsGuard(const TMVCustomLab& lab, bool dataJob)
      : FCursor(!dataJob                       ? nullptr
                : lab.PrintInfo().FindDetail() ? lab.Detail()
                                               : lab.DataSet()) {
    if (FCursor) FCursor->DisableControls();
  }
  ~TControlsGuard() {
    if (FCursor) FCursor->EnableControls();
  }
  TControlsGuard(const TControlsGuard&) = delete;
  TControlsGuard& operator=(const TControlsGuard&) = delete;

 private:
  TMVRecordCursor* FCursor;
};

// The master's first record to print, count records on.
void SeekRecord(const TMVCustomLab& lab, int64_t count) {
  // count is the number of records after the first, so FirstLab 3 seeks with 2 and lands on the
  // third record.
  TMVRecordCursor* master = lab.DataSet();
  master->First();
  // Cursors move by int; a job never holds more labels than that.
  master->MoveBy(static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max())));
}
}  // namespace

TMVPrintJob::TMVPrintJob(TMVCustomLab& lab) : FLab(lab) {}

void TMVPrintJob::SetActiveFilter(TDM* data, int filterId) {
  FData = data;
  FFilterId = filterId;
}

TMVPrintJob::TFilterGuard::TFilterGuard(const TMVPrintJob& job)
    : FLab(job.FLab), FData(job.FLab.ExtractData && job.FLab.DataSet() ? job.FData : nullptr) {
  if (FData) FData->ApplyFilter(*FLab.DataSet(), job.FFilterId);
}

TMVPrintJob::TFilterGuard::~TFilterGuard() {
  if (FData && FLab.DataSet()) TDM::RemoveFilter(*FLab.DataSet());
}

bool TMVPrintJob::DataJob() const { return FillsFields(FLab.PrintInfo().FillType()); }

bool TMVPrintJob::CounterJob() const { return FillsCounters(FLab.PrintInfo().FillType()); }

void TMVPrintJob::SetUp() {
  TMVPrintInfo& info = FLab.PrintInfo();
  // Cleared so that runs left by an earlier job cannot make ByQuantity true for this one.
  FQuantities = {};
  // Asked for before the records clamp them.
  const int32_t lastAsked = std::max(info.FirstLab(), info.LastLab());
  int32_t labels = 0;
  if (FLab.ValidData(true, true)) {
    if (Strict) CheckRecords(FLab.DataSet()->RecordCount(), lastAsked);
    info.SetFillType(TMVFillType::ftField);
    info.SetFindDetail(FLab.Detail() && HasTableElement(FLab));
    SeekRecord(FLab, info.FirstLab() - 1);
    // A LastLab of 0 or below means NumLabs records from FirstLab; otherwise the range is
    // inclusive, so FirstLab 3 and LastLab 7 give 5 records.
    const int64_t records = info.LastLab() <= 0 ? info.NumLabs() : int64_t{info.LastLab()} - info.FirstLab() + 1;
    // No record to print gives no label, not one label of empty fields.
    labels = LabelCount(FLab.DataSet()->RecordCount() > 0 ? records : 0, info.Repetition());
    if (!info.QuantityField().isEmpty()) {
      FQuantities = ReadQuantities(*FLab.DataSet(), info.QuantityField(), records, info.Repetition(), kMaxJobLabels,
                                   info.FirstLab());
      labels = static_cast<int32_t>(std::min(kMaxLabels, FQuantities.Labels));
      if (Strict && labels == 0) throw EMvError(QStringLiteral("No labels to print: every record's quantity is 0"));
      // ReadQuantities leaves the cursor past the records it read, so the cursor is moved back to
      // the first record that has labels; records of quantity 0 are not in Runs.
      SeekRecord(FLab, info.FirstLab() - 1 + (ByQuantity() ? FQuantities.Runs.front().Record : 0));
    }
    // Counters start only after the records are placed; a positive value count makes this a job of
    // fields and counters.
    if (StartCounters(FLab) > 0) info.SetFillType(TMVFillType::ftFieldCounter);
  } else {
    info.SetFindDetail(false);
    const int64_t n = StartCounters(FLab);
    // No bound counter, or one whose last value lies below its first: the design is printed
    // NumLabs times unchanged.
    if (n <= 0) {
      info.SetFillType(TMVFillType::ftNone);
      info.SetRepetition(1);
      labels = info.NumLabs();
    } else {
      info.SetFillType(TMVFillType::ftCounter);
      labels = LabelCount(n, info.Repetition());
    }
  }
  // Checked after every branch, so a counter or quantity job above ten million labels fails here,
  // before any page is begun.
  if (labels > kMaxJobLabels)
    throw EMvError(QStringLiteral("The job's %1 labels exceed the limit of 10 million labels").arg(labels));
  info.SetLabelsToPrint(labels);
  // Zero labels give zero pages, which Print and RenderPages treat as nothing to do.
  info.SetPagesToPrint(info.LabelsToPrint() > 0 ? TMVSheetGrid(FLab).Pages(info.LabelsToPrint()) : 0);
  FLab.TotPages = info.PagesToPrint();
}

bool TMVPrintJob::Print(TMVPrinter& printer, int printerIndex, int copies, TMVPrintKind kind) {
  // Declared first so the filter stays on through the questions and SetUp, and comes off on every
  // return or throw.
  const TFilterGuard filter(*this);
  FLab.AskQuestions();
  // Other kinds stop after the questions; nothing is set up or printed.
  if (kind != TMVPrintKind::pkDriver) return true;
  if (printerIndex >= 0) printer.SetPrinterIndex(printerIndex);
  const std::optional<TMVCalibration> calibration = Calibration.For(printer, printerIndex);
  FLab.CurrentPrint = kind;
  // Runs inside the filter, so record counts and quantities are those of the filtered data.
  SetUp();
  if (!QuantityNotes().isEmpty() && FLab.FrontEnd())
    FLab.FrontEnd()->ShowMessage(QuantityNotes().join(QLatin1Char('\n')));
  const TMVPrintInfo& info = FLab.PrintInfo();
  if (FLab.MakeAdjustPrint)
    AdjustDriver(FLab, printer, copies);
  else
    printer.SetOrientation(info.Orientation() == 1);
  printer.SetCopies(copies);
  // Returning before the document is begun leaves nothing to end or abort.
  if (info.PagesToPrint() == 0) return true;

  const TControlsGuard controls(FLab, DataJob());
  const TMVPrinterMetrics metrics = PrinterMetrics(FLab, printer);
  TMVPrinterPages pages(printer, QStringLiteral("PRINTING : ") + FLab.Measure().LabelName(),
                        {metrics.MarginLeft, metrics.MarginTop}, calibration);
  bool done = false;
  try {
    // Either way, true means every label was walked and false means OnCancel stopped the job.
    done = Threads > 1 ? WalkBeside(pages) : Walk(pages, FirstWalk(), OnPage, OnCancel);
  } catch (...) {
    // A throw after the first page has begun leaves an open document, so it is aborted; before
    // that there is none.
    if (pages.Begun()) printer.Abort();
    throw;
  }
  if (done)
    printer.EndDoc();
  else
    printer.Abort();
  return done;
}

bool TMVPrintJob::RenderPages(TMVPageTarget& target) {
  const TMVPrintInfo& info = FLab.PrintInfo();
  if (info.PagesToPrint() == 0) return true;
  const TControlsGuard controls(FLab, DataJob());
  return Walk(target, FirstWalk(), OnPage, OnCancel);
}

TMVWalkStart TMVPrintJob::FirstWalk() const {
  const TMVSheetGrid grid(FLab);
  // Page 1 starts at the chosen first cell, with every label of the job and the first run's labels
  // due.
  return {1, grid.FirstRow, grid.FirstCol, FLab.PrintInfo().LabelsToPrint(), RunLabels(0), 0};
}

int64_t TMVPrintJob::RunLabels(size_t run) const {
  // A repetition of 0 or less still gives one label per record or value; past the last quantity
  // run, 1 keeps the walk's count positive.
  if (!ByQuantity()) return std::max(1, FLab.PrintInfo().Repetition());
  return run < FQuantities.Runs.size() ? FQuantities.Runs[run].Labels : 1;
}

bool TMVPrintJob::RenderPage(int pageNo, TMVPageTarget& target) {
  const TMVPrintInfo& info = FLab.PrintInfo();
  if (pageNo < 1 || pageNo > info.PagesToPrint()) return false;
  const TControlsGuard controls(FLab, DataJob());
  const TMVSheetGrid grid(FLab);
  const int32_t repetition = std::max(1, info.Repetition());
  // Without quantities every run has the same length: with repetition 3 and 10 labels before the
  // page, labels 9 to 11 belong to run 3, so the page starts in run 3 with 2 labels left.
  const int64_t before = grid.LabelsBefore(pageNo);
  TMVWalkStart start{pageNo,
                     1,
                     1,
                     std::min(grid.PerPage(), info.LabelsToPrint() - before),
                     repetition - before % repetition,
                     static_cast<size_t>(before / repetition)};
  // Page 1 starts at the chosen cell and holds only the first sheet's labels.
  if (pageNo == 1) {
    start.Row = grid.FirstRow;
    start.Col = grid.FirstCol;
    start.Labels = std::min<int64_t>(grid.FirstSheet(), info.LabelsToPrint());
  }
  int64_t record = start.Run;
  // With quantities, runs have their own lengths, so Find locates the run, and its Record offset
  // skips the records of quantity 0.
  if (ByQuantity()) {
    const TMVQuantities::TPlace place = FQuantities.Find(before);
    start.Run = place.Run;
    start.Rep = place.Left;
    record = FQuantities.Runs.at(place.Run).Record;
  }
  if (DataJob()) SeekRecord(FLab, info.FirstLab() - 1 + record);
  // Counters move once per run, so run r (from 0) holds their (r+1)-th value.
  if (CounterJob()) SeekCounters(FLab, static_cast<int64_t>(start.Run) + 1);
  return Walk(target, start, OnPage, OnCancel);
}

bool TMVPrintJob::WalkBeside(TMVPrinterPages& pages) {
  // Read before the worker starts: from then on the label, its records and
  // counters are the worker's alone.
  const int pageCount = FLab.PrintInfo().PagesToPrint();
  const TMVWalkStart start = FirstWalk();
  return TMVPagePipeline(pages).Run(
      [&](TMVPageTarget& target, const std::function<bool()>& cancelled) {
        // The worker gets no page callback; page numbers reach OnPage on this thread through the
        // second function.
        return Walk(target, start, nullptr, cancelled);
      },
      [&](int page) {
        if (OnPage) OnPage(page, pageCount);
      },
      OnCancel);
}

TMVSurface& TMVPrintJob::StartPage(TMVPageTarget& target, int pageNo, const TOnPage& onPage) {
  FLab.CurPage = pageNo;
  if (onPage) onPage(pageNo, FLab.PrintInfo().PagesToPrint());
  TMVSurface& surface = target.BeginPage(pageNo);
  FLab.DrawTitle(surface, pageNo);
  // On a target that cannot clip each label, circle labels get one clip region for the whole sheet
  // at each page start.
  if (FLab.Measure().LabelType() == TMVLabelType::ltCircle && !target.ClipEachLabel())
    surface.SelectClipRegion(SheetClipRegion(FLab, target.Offset()));
  return surface;
}

// To run (the next one): the next record, or the next one with labels to
// print when each has its own quantity.
void TMVPrintJob::Advance(size_t run) {
  // Called with the run just begun, so run is at least 1 and run - 1 is the run that ended; the
  // move skips records of quantity 0 between them, and past the last run the cursor stays put.
  if (DataJob()) {
    if (!ByQuantity())
      FLab.DataSet()->Next();
    else if (run < FQuantities.Runs.size())
      FLab.DataSet()->MoveBy(static_cast<int>(FQuantities.Runs[run].Record - FQuantities.Runs[run - 1].Record));
  }
  if (CounterJob()) NextCounters(FLab);
}

bool TMVPrintJob::Walk(TMVPageTarget& target, const TMVWalkStart& start, const TOnPage& onPage,
                       const std::function<bool()>& onCancel) {
  const TMVSheetGrid grid(FLab);
  const TMVLabelPlacer placer(FLab, target.Offset());
  const bool clipEach = FLab.Measure().LabelType() == TMVLabelType::ltCircle && target.ClipEachLabel();
  const TMVFillType fill = FLab.PrintInfo().FillType();
  const bool dataJob = DataJob();
  int32_t page = start.Page;
  int32_t row = start.Row;
  int32_t col = start.Col;
  int64_t rep = start.Rep;
  size_t run = start.Run;
  int64_t remaining = start.Labels;
  TMVSurface* surface = &StartPage(target, page, onPage);
  // Each pass wraps the column, turns the page or draws one label, so a page begins only when a
  // label remains for it and no empty page is left at the end.
  while (remaining > 0) {
    if (col > grid.Across) {
      ++row;
      col = 1;
    } else if (row > grid.Down) {
      target.EndPage();
      surface = &StartPage(target, ++page, onPage);
      row = 1;
      col = 1;
    } else {
      if (onCancel && onCancel()) return false;
      // Records deleted by another program while the job runs end the walk
      // with them, rather than printing the last one again and again.
      if (dataJob && FLab.DataSet()->Eof()) break;
      if (clipEach) surface->SelectClipRegion(TMVRegion::Elliptic(placer.LabelRect(row, col)));
      FLab.DrawLabel(*surface, placer.Position(row, col), target.DrawType(), fill);
      // Free cells left on this page after this label, capped by the labels left: with 3 across
      // and 4 down, at row 2 column 1 that is 2*3 + 2 = 8.
      target.LabelDrawn(std::min(remaining - 1, int64_t{grid.Down - row} * grid.Across + grid.Across - col));
      // When the current record's or value's labels are used up, the next run's record and
      // counters are brought in and its label count loaded.
      if (--rep <= 0) {
        Advance(++run);
        rep = RunLabels(run);
      }
      --remaining;
      ++col;
    }
  }
  // Also reached after the Eof break, which still counts as a finished walk.
  target.EndPage();
  return true;
}
