#include "print/page_pipeline.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "print/page_target.h"
#include "print/printer_pages.h"
#include "surface/display_list.h"
#include "surface/printer.h"

namespace {
// Pages kept ahead of the printer: one being drawn while the next is made.
constexpr size_t kPagesAhead = 2;

struct TPage {
  int No = 0;
  std::unique_ptr<TMVDisplayList> Calls;
};

// What the two threads share.
class TPageQueue {
 public:
  // Waits for room; a page made after the reader stopped is dropped.
  void Push(TPage page) {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FStopped || FPages.size() < kPagesAhead; });
    if (FStopped) return;
    FPages.push_back(std::move(page));
    FChanged.notify_all();
  }
  // The next page, or none once the worker has ended and every page is taken.
  std::optional<TPage> Pop() {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FEnded || !FPages.empty(); });
    if (FPages.empty()) return std::nullopt;
    TPage page = std::move(FPages.front());
    FPages.pop_front();
    FChanged.notify_all();
    return page;
  }
  void End(bool done, std::exception_ptr error) {
    const std::lock_guard lock(FMutex);
    FEnded = true;
    FDone = done;
    FError = error;
    FChanged.notify_all();
  }
  void Stop() {
    const std::lock_guard lock(FMutex);
    FStopped = true;
    FPages.clear();
    FChanged.notify_all();
  }
  bool Stopped() const { return FStopped; }
  bool Done() const { return FDone; }
  std::exception_ptr Error() const { return FError; }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::deque<TPage> FPages;
  std::atomic<bool> FStopped = false;
  bool FEnded = false;
  bool FDone = false;
  std::exception_ptr FError;
};

// The worker's pages: display lists at the printer's resolution, mapped as
// the printer's pages are.
class TRecordedPages final : public TMVPageTarget {
 public:
  TRecordedPages(const TMVPrinterPages& pages, TPageQueue& queue)
      : FPages(pages),
        FQueue(queue),
        FDpiX(pages.Printer().DpiX()),
        FDpiY(pages.Printer().DpiY()),
        FSize(pages.Printer().PrintableSize()) {}

  TMVSurface& BeginPage(int pageNo) override {
    FPage = {pageNo, std::make_unique<TMVDisplayList>(FDpiX, FDpiY, FSize)};
    FPages.MapPage(*FPage.Calls, FDpiX, FDpiY);
    return *FPage.Calls;
  }
  void EndPage() override { FQueue.Push(std::move(FPage)); }
  TPoint Offset() const override { return FPages.Offset(); }
  TMVDrawType DrawType() const override { return FPages.DrawType(); }
  bool ClipEachLabel() const override { return FPages.ClipEachLabel(); }

  // Before each label: the printer's thread asks for the cancel there.
  bool Cancelled() {
    if (FPage.Calls) FPage.Calls->Checkpoint();
    return FQueue.Stopped();
  }

 private:
  const TMVPrinterPages& FPages;
  TPageQueue& FQueue;
  int FDpiX;
  int FDpiY;
  TSize FSize;
  TPage FPage;
};

// Stops and joins the worker however the printer's side ends.
class TWorker {
 public:
  TWorker(TPageQueue& queue, std::thread thread) : FQueue(queue), FThread(std::move(thread)) {}
  ~TWorker() {
    FQueue.Stop();
    FThread.join();
  }
  TWorker(const TWorker&) = delete;
  TWorker& operator=(const TWorker&) = delete;

 private:
  TPageQueue& FQueue;
  std::thread FThread;
};
}  // namespace

bool TMVPagePipeline::Run(const TWalk& walk, const std::function<void(int page)>& onPage,
                          const std::function<bool()>& onCancel) {
  TPageQueue queue;
  // The printer's resolution is read here: the worker never touches the printer.
  TRecordedPages recorded(FPages, queue);
  bool cancelled = false;
  {
    const TWorker worker(queue, std::thread([&] {
                           try {
                             const bool done = walk(recorded, [&] { return recorded.Cancelled(); });
                             queue.End(done, nullptr);
                           } catch (...) {
                             queue.End(false, std::current_exception());
                           }
                         }));
    while (std::optional<TPage> page = queue.Pop()) {
      if (onPage) onPage(page->No);
      TMVSurface& surface = FPages.OpenPage();
      if (!page->Calls->Replay(surface, onCancel)) {
        cancelled = true;
        break;
      }
    }
  }
  if (queue.Error()) std::rethrow_exception(queue.Error());
  return !cancelled && queue.Done();
}
