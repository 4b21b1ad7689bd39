#pragma once

// A label whose every label shows the running number of a counter, so that
// each page of its job differs from the others, previewed in the window.

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/language_file.h"
#include "print/preview_pages.h"
#include "print/print_fixtures.h"
#include "print/print_job.h"
#include "print/ui/preview_window.h"
#include "support/scripted_front_end.h"

class QToolButton;

class TPreviewFixture {
 public:
  // A job of pages full sheets of 3 x 7 labels, rendered for the preview.
  explicit TPreviewFixture(int pages);
  // The window over the pages, shown at size.
  std::unique_ptr<TMvPrw> Open(QSize size = {900, 700});

  // Every page of the job in one walk, as the job prints them.
  std::vector<TMVPicture> WalkAllPages();

  TMVCustomLab Lab;
  std::vector<TLabelSeen> Log;
  TMVPrintJob Job{Lab};
  TMVPreviewPages Pages{Job};
  TScriptedFrontEnd Front;
  TMVLanguages Languages;
};

// Clicks the tool bar button of a command of window, as a user would.
void Click(TMvPrw& window, const char* command);
// A page picture drawn over a white image at a small resolution.
QImage Raster(const TMVPicture& page);

// Runs act on the modal dialog of type T as soon as it is the active one
// (other dialogs, such as a progress dialog, may come and go before it).
template <class T, class F>
void WhenShown(F act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->deleteLater();
    timer->stop();
    act(*dialog);
  });
  timer->start(5);
}
