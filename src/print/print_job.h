#pragma once

// A print job: copies of the label design on sheets, label after label along
// each row, row after row, page after page, from a chosen first row and
// column, each label with the current record and counter values, a record
// repeated on Repetition consecutive labels. The same walk produces printer
// pages, PDF and PNG files and preview pages.

#include <functional>

#include "model/model_types.h"
#include "print/calibration.h"
#include "print/record_quantities.h"

class TDM;
class TMVCustomLab;
class TMVPageTarget;
class TMVPrinter;
class TMVPrinterPages;
class TMVSurface;

struct TMVWalkStart {
  int32_t Page = 1;
  int32_t Row = 1;
  int32_t Col = 1;
  int64_t Labels = 0;
  int64_t Rep = 1;  // labels still due for the current record or value
  size_t Run = 0;   // with a quantity field: the record run being printed
};

// A data job walks the master data set of the document's data binding, with
// the active filter of the data module set on it around the job.
class TMVPrintJob {
 public:
  explicit TMVPrintJob(TMVCustomLab& lab);

  TMVCustomLab& Lab() const { return FLab; }
  // The saved filter (none below 1) that data printing and previews apply.
  void SetActiveFilter(TDM* data, int filterId);

  // Called as each page begins, with the page and the job's page count.
  std::function<void(int page, int pages)> OnPage;
  // Asked before every label; true stops the job there.
  std::function<bool()> OnCancel;
  // A job that must print just what it was asked for (the command line):
  // no record to print, or a first or last record beyond the records, raise
  // EMvError at set-up instead of printing nothing or the whole table.
  bool Strict = false;
  // How the printer's pages are corrected; previews are never calibrated.
  TMVCalibrationChoice Calibration;
  // Above 1, Print prepares the labels of the next pages on a second thread
  // while the printer writes the current one; the output is the same.
  int Threads = 1;

  // Print of the label: applies the filter, asks the question texts, prints
  // the job on printer (made current first when printerIndex >= 0) and
  // removes the filter. Only pkDriver prints. Returns false when cancelled
  // (the document is then aborted). Label and data errors raise EMvError,
  // printer errors EPrinterError; nothing is printed then.
  bool Print(TMVPrinter& printer, int printerIndex, int copies, TMVPrintKind kind = TMVPrintKind::pkDriver);

  // Job set-up shared by printing and previews: fill type, labels and pages
  // to print, counters at their first values, records at FirstLab.
  void SetUp();
  // What the set-up noted about the quantity field's values (text, capped
  // counts), for the user; Print shows it through the front end.
  const QStringList& QuantityNotes() const { return FQuantities.Notes; }
  // Records the quantity field left out (quantity 0).
  int64_t QuantitySkipped() const { return FQuantities.Skipped; }
  // Every page of the set-up job in one walk. False when cancelled.
  bool RenderPages(TMVPageTarget& target);
  // Page pageNo of the set-up job on its own, with the records and counters
  // it starts with; false when the job has no such page.
  bool RenderPage(int pageNo, TMVPageTarget& target);

  // The filter applied for the lifetime of a guard.
  class TFilterGuard {
   public:
    explicit TFilterGuard(const TMVPrintJob& job);
    ~TFilterGuard();
    TFilterGuard(const TFilterGuard&) = delete;
    TFilterGuard& operator=(const TFilterGuard&) = delete;

   private:
    TMVCustomLab& FLab;
    TDM* FData;
  };

 private:
  bool DataJob() const;
  bool CounterJob() const;
  using TOnPage = std::function<void(int page, int pages)>;
  bool Walk(TMVPageTarget& target, const TMVWalkStart& start, const TOnPage& onPage,
            const std::function<bool()>& onCancel);
  // The walk on a worker, its pages written on this thread.
  bool WalkBeside(TMVPrinterPages& pages);
  TMVSurface& StartPage(TMVPageTarget& target, int pageNo, const TOnPage& onPage);
  bool ByQuantity() const { return !FQuantities.Runs.empty(); }
  TMVWalkStart FirstWalk() const;
  int64_t RunLabels(size_t run) const;
  void Advance(size_t run);

  TMVCustomLab& FLab;
  TDM* FData = nullptr;
  int FFilterId = 0;
  TMVQuantities FQuantities;  // set up for a data job with a quantity field
};
