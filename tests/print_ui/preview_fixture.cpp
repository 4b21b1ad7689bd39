/*
 * Builds one label whose text shows a counter, renders its print job into preview pages, and
 * offers helpers for the tests. The helpers open the preview window, walk every page the job
 * prints, click tool bar commands and rasterise a page for pixel comparison.
 */
#include "print_ui/preview_fixture.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolBar>

#include "print/picture_pages.h"
#include "support/test_support.h"
#include "surface/painter_surface.h"

TPreviewFixture::TPreviewFixture(int pages) {
  // The counter runs from 1 up to 21 × pages, one number per label of a 3 x 7 sheet, so three
  // pages end at 63.
  AddCounter(Lab, QStringLiteral("N"), 1, int64_t{21} * pages, 1);
  TLogText* text = AddLogText(Lab, Log);
  text->SetP1Raw({1000, 1000});
  text->Bind(QStringLiteral("N"));
  Lab.SetFrontEnd(&Front);
  // Rendered before any window opens, so Open finds the pages ready.
  Pages.Render(nullptr);
}

std::unique_ptr<TMvPrw> TPreviewFixture::Open(QSize size) {
  auto window = std::make_unique<TMvPrw>(Pages, Languages, Front);
  window->resize(size);
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  return window;
}

std::vector<TMVPicture> TPreviewFixture::WalkAllPages() {
  std::vector<TMVPicture> walked;
  TMVPicturePages all(Lab, [&](int, TMVPicture&& page) { walked.push_back(std::move(page)); });
  // From the job's first record and counter values again.
  Job.SetUp();
  Job.RenderPages(all);
  return walked;
}

void Click(TMvPrw& window, const char* command) {
  QAction* action = window.Command(command);
  ASSERT_NE(action, nullptr) << command;
  // The button is reached through the tool bar's widget for the action, as a user's click would
  // reach it.
  QWidget* button = window.findChild<QToolBar*>()->widgetForAction(action);
  ASSERT_NE(button, nullptr) << command;
  QTest::mouseClick(button, Qt::LeftButton);
}

QImage Raster(const TMVPicture& page) {
  // A third of the picture's own units: 1 pixel per 0.3 mm.
  QImage image = BlankImage(page.Width() / 3, page.Height() / 3, 85);
  TMVPainterSurface(&image).StretchDraw({0, 0, image.width(), image.height()}, page);
  return image;
}
