/*
 * Builds the print preview's page pictures from a print job. Render walks a short job whole, or
 * renders a long job's first and last four pages. GetPage and ShowPage then serve pages from
 * FPages, and RefreshCache renders the neighbours of the requested page into it.
 */
#include "print/preview_pages.h"

#include <algorithm>

#include "model/custom_lab.h"
#include "print/driver_adjustment.h"
#include "print/picture_pages.h"

TMVPreviewPages::TMVPreviewPages(TMVPrintJob& job) : FJob(job) {}

void TMVPreviewPages::Prepare(TMVPrinter* printer) {
  TMVCustomLab& lab = FJob.Lab();
  // Old pages and the previous filter are dropped before the new filter is applied, so a repeated
  // Prepare starts clean.
  Close();
  FFilter.emplace(FJob);
  lab.AskQuestions();
  if (printer && lab.MakeAdjustPrint) AdjustDriver(lab, *printer, 0);
  FJob.SetUp();
}

bool TMVPreviewPages::Render(TMVPrinter* printer) {
  Prepare(printer);
  const int pages = TotalPages();
  if (pages <= kAllAtOnce) {
    TMVPicturePages target(FJob.Lab(), [this](int pageNo, TMVPicture&& page) {
      FPages.push_back({pageNo, std::make_shared<const TMVPicture>(std::move(page))});
    });
    return FJob.RenderPages(target);
  }
  // The job has more than kAllAtOnce pages here, so the two groups never overlap: 11 pages gives
  // 1, 2, 3, 4, 8, 9, 10, 11.
  for (const int pageNo : {1, 2, 3, 4, pages - 3, pages - 2, pages - 1, pages}) Append(pageNo);
  FGetPrevData = false;
  return true;
}

void TMVPreviewPages::Close() {
  FPages.clear();
  FFilter.reset();
}

int TMVPreviewPages::TotalPages() const { return FJob.Lab().PrintInfo().PagesToPrint(); }

int TMVPreviewPages::CurrentPage() const { return FJob.Lab().CurPage; }

std::shared_ptr<const TMVPicture> TMVPreviewPages::GetPage(int pageNo) {
  const int pages = TotalPages();
  if (pages <= kAllAtOnce) {
    // Page n is read at index n - 1; the size check covers a walk that was cancelled before all
    // its pages arrived.
    if (pageNo < 1 || pageNo > pages || static_cast<size_t>(pageNo) > FPages.size()) return nullptr;
    return FPages[static_cast<size_t>(pageNo) - 1].EMF;
  }
  std::shared_ptr<const TMVPicture> page;
  const auto it = std::find_if(FPages.begin(), FPages.end(), [pageNo](const auto& p) { return p.PageNo == pageNo; });
  if (it != FPages.end()) page = it->EMF;
  FJob.Lab().PrintInfo().SetRequestPage(pageNo);
  // Only pages away from both ends fetch neighbours, since the ends were rendered up front. While
  // a refresh runs, FGetPrevData is set, so no second refresh starts.
  if (pageNo > 2 && pageNo < pages - 2 && !FGetPrevData) RefreshCache();
  return page;
}

std::shared_ptr<const TMVPicture> TMVPreviewPages::ShowPage(int pageNo) {
  const int pages = TotalPages();
  // A far jump renders the page first, so GetPage finds it and can then fetch its neighbours.
  if (pages > kAllAtOnce && pageNo >= 1 && pageNo <= pages && !Cached(pageNo)) Append(pageNo);
  return GetPage(pageNo);
}

bool TMVPreviewPages::Cached(int pageNo) const {
  return std::any_of(FPages.begin(), FPages.end(), [pageNo](const auto& p) { return p.PageNo == pageNo; });
}

bool TMVPreviewPages::RenderInto(int pageNo, std::vector<TMVPagePreview>& pages) {
  TMVPicturePages target(FJob.Lab(), [&pages](int no, TMVPicture&& page) {
    pages.push_back({no, std::make_shared<const TMVPicture>(std::move(page))});
  });
  return FJob.RenderPage(pageNo, target);
}

void TMVPreviewPages::Append(int pageNo) { RenderInto(pageNo, FPages); }

std::shared_ptr<const TMVPicture> TMVPreviewPages::RenderSingle(int pageNo) {
  std::vector<TMVPagePreview> single;
  // Returns nullptr when rendering fails or produces no page.
  return RenderInto(pageNo, single) && !single.empty() ? single.front().EMF : nullptr;
}

void TMVPreviewPages::RefreshCache() {
  struct TFlag {
    bool& Flag;
    // The destructor clears the flag even if rendering throws.
    explicit TFlag(bool& flag) : Flag(flag) { Flag = true; }
    ~TFlag() { Flag = false; }
  } refreshing(FGetPrevData);
  // Positions 1 to 8 hold the pages rendered up front.
  if (FPages.size() > kCacheLimit) FPages.erase(FPages.begin() + 11);
  const int r = FJob.Lab().PrintInfo().RequestPage();
  const int p = TotalPages();
  // These are up to three pages on each side, each taken only if it lies inside the job. Page 1 is
  // never due, because it is already cached. For example, r = 5 and p = 20 give 4, 3, 2 and 6, 7,
  // 8.
  const std::pair<int, bool> wanted[] = {{r - 1, r > 2}, {r - 2, r > 3},     {r - 3, r > 4},
                                         {r + 1, r < p}, {r + 2, r < p - 1}, {r + 3, r < p - 2}};
  for (const auto& [pageNo, due] : wanted)
    if (due && !Cached(pageNo)) Append(pageNo);
}
