#pragma once

// Printer pages made by two threads: a worker walks the job (records, field
// values, encodings, layout) and keeps each page as a display list, while
// this thread draws the pages before it on the printer. The printer sees the
// calls a walk on this thread would make, in the same order, so the output is
// the same. At most a few pages wait, so memory does not grow with the job.

#include <functional>

class TMVPageTarget;
class TMVPrinterPages;

class TMVPagePipeline {
 public:
  using TWalk = std::function<bool(TMVPageTarget& target, const std::function<bool()>& cancelled)>;

  explicit TMVPagePipeline(TMVPrinterPages& pages) : FPages(pages) {}

  // walk runs on the worker, drawing on target and asking cancelled before
  // each label; onPage(page) and onCancel run here, when that page or label
  // reaches the printer. False when cancelled or the walk returned false.
  // An error of either thread is raised here once the worker has ended.
  bool Run(const TWalk& walk, const std::function<void(int page)>& onPage, const std::function<bool()>& onCancel);

 private:
  TMVPrinterPages& FPages;
};
