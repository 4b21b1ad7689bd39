#pragma once

// The pages of the print preview (the window belongs to the front end): all
// pages of a job of up to 10 pages in one walk, or for longer jobs the first
// and last four up front and the others on demand through a small cache.

#include <memory>
#include <optional>
#include <vector>

#include "print/print_job.h"
#include "surface/picture.h"

class TMVPrinter;

struct TMVPagePreview {
  int PageNo = 0;
  // Shared, so that a page the window still shows survives its eviction.
  std::shared_ptr<const TMVPicture> EMF;
};

class TMVPreviewPages {
 public:
  static constexpr int kAllAtOnce = 10;
  static constexpr size_t kCacheLimit = 30;

  explicit TMVPreviewPages(TMVPrintJob& job);

  // Before a preview: applies the job's filter (kept until Close, since pages
  // rendered later must see the same records), asks the question texts,
  // adjusts the driver of printer (when given) without copies and sets the
  // job up.
  void Prepare(TMVPrinter* printer);
  // Preview of the label: Prepare, then all pages of a short job or the
  // first and last four of a long one. False when cancelled.
  bool Render(TMVPrinter* printer);
  // A page of the prepared job rendered on its own, outside the cache;
  // nullptr when the job has no such page.
  std::shared_ptr<const TMVPicture> RenderSingle(int pageNo);
  // Ends the preview: frees the pages and removes the filter.
  void Close();

  // The picture of a page, or nullptr. For long jobs only cached pages are
  // returned, and asking for a page renders its neighbours.
  std::shared_ptr<const TMVPicture> GetPage(int pageNo);
  // The picture of a page to show: GetPage, but a page of a long job that is
  // not cached (a jump to a far page) is rendered into the cache first. The
  // job is positioned at the page by arithmetic on records and counters,
  // never by walking the pages before it. nullptr when there is no such page.
  std::shared_ptr<const TMVPicture> ShowPage(int pageNo);
  int TotalPages() const;
  int CurrentPage() const;
  const std::vector<TMVPagePreview>& Pages() const { return FPages; }
  const TMVPrintJob& Job() const { return FJob; }

 private:
  void RefreshCache();
  bool Cached(int pageNo) const;
  void Append(int pageNo);
  bool RenderInto(int pageNo, std::vector<TMVPagePreview>& pages);

  TMVPrintJob& FJob;
  std::vector<TMVPagePreview> FPages;
  std::optional<TMVPrintJob::TFilterGuard> FFilter;
  bool FGetPrevData = false;
};
