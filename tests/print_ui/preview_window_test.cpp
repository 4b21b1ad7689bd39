// The preview window driven through its tool bar: enabling without pages,
// fitting and zoom, navigation in two-page mode, the page cache of long
// jobs, painting and saving the page shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "common/arith.h"
#include "print/ui/paper_box.h"
#include "print_ui/preview_fixture.h"
#include "support/test_support.h"
#include "surface/picture.h"

namespace {
// The viewport size the scroll area could give the paper box without scroll bars; the fitting and
// centring checks measure against it.
QSize ScrollBox(const TMvPrw& window) {
  return window.findChild<QScrollArea*>(QStringLiteral("ScrollBox"))->maximumViewportSize();
}

// True when the preview pages hold a rendered page numbered pageNo; a page missing from the cache
// scans as absent.
bool Cached(const TMVPreviewPages& pages, int pageNo) {
  return std::any_of(pages.Pages().begin(), pages.Pages().end(),
                     [pageNo](const TMVPagePreview& p) { return p.PageNo == pageNo; });
}

// The share of pixels whose colour differs clearly between two images of
// one size.
double DifferentShare(const QImage& a, const QImage& b) {
  // Both images are converted to one format, so pixel() returns comparable RGB values however each
  // image was loaded.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int64_t differ = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      // A pixel counts only when its summed channel differences exceed 96: noise of 10 per channel
      // (30 in all) is ignored, while black against white (765) counts.
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96) ++differ;
    }
  // Divides by the pixel count of a: 1000 differing pixels in a 1000 x 1000 image give 0.001.
  return static_cast<double>(differ) / (static_cast<double>(x.width()) * x.height());
}
}  // namespace

// A job never set up has no pages, so every page-dependent command is disabled, the page display
// too, and the paper box is plain white.
TEST(PreviewWindow, WithoutPagesOnlyExitIsEnabledAndTheBoxIsWhite) {
  TMVCustomLab lab;
  TMVPrintJob job(lab);
  TMVPreviewPages empty(job);  // never set up: the job has no pages
  TScriptedFrontEnd front;
  TMVLanguages languages;
  TMvPrw window(empty, languages, front);
  // Print is expected disabled even with a print handler set.
  window.SetPrintHandler([] {});
  window.resize(600, 500);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.PageIdx(), 0);
  for (const char* name :
       {"First", "Prior", "Next", "Last", "FitOnePage", "FitWidth", "FitTwoPage", "ZoomOut", "ZoomIn", "Print", "Save"})
    EXPECT_FALSE(window.Command(name)->isEnabled()) << name;
  EXPECT_TRUE(window.Command("Exit")->isEnabled());
  EXPECT_FALSE(window.PageDisplay()->isEnabled());
  const QSize box = ScrollBox(window);
  // 24 pixels of margin on each side, so 48 less than the scroll box in each dimension.
  EXPECT_EQ(window.PaperBox()->geometry(), QRect(24, 24, box.width() - 48, box.height() - 48));
  const QImage shot = window.PaperBox()->grab().toImage();
  EXPECT_TRUE(PixelIs(shot, shot.width() / 2, shot.height() / 2, 0xFFFFFF));
  Click(window, "Exit");
  EXPECT_FALSE(window.isVisible());
}

TEST(PreviewWindow, FittingFollowsThePageAndTheScrollBox) {
  TPreviewFixture f(3);
  const int pw = f.Pages.GetPage(1)->Width();
  const int ph = f.Pages.GetPage(1)->Height();
  struct TCase {
    int Line;
    const char* Command;
    QSize Window;
  };
  for (const TCase c : {TCase{__LINE__, "FitOnePage", {1200, 500}}, TCase{__LINE__, "FitOnePage", {500, 900}},
                        TCase{__LINE__, "FitTwoPage", {1200, 500}}, TCase{__LINE__, "FitTwoPage", {500, 900}},
                        TCase{__LINE__, "FitWidth", {700, 500}}}) {
    // Each case opens a fresh window at its own size, so no earlier fit or zoom carries over.
    const auto window = f.Open(c.Window);
    Click(*window, c.Command);
    const QSize box = ScrollBox(*window);
    const int w = box.width();
    const int h = box.height();
    const QRect paper = window->PaperBox()->geometry();
    const bool two = QLatin1String(c.Command) == QLatin1String("FitTwoPage");
    // In two-page mode the content spans two page widths plus a gap of 24, in the page's units.
    const int across = two ? pw + pw + 24 : pw;
    if (QLatin1String(c.Command) == QLatin1String("FitWidth")) {
      // A whole A4 width is always taller than the box: room for the scroll bar.
      const int width = w - window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
      EXPECT_EQ(paper, QRect(0, 0, width, MulDiv(width, ph, pw))) << "line " << c.Line;
    } else if (w * ph > across * h) {
      // The height, less 2, is scaled by across/ph to give the width that keeps the content's
      // proportions.
      const int width = MulDiv(h - 2, across, ph);
      EXPECT_EQ(paper, QRect((w - width) / 2, 0, width, h - 2)) << "line " << c.Line;
    } else {
      const int height = MulDiv(w - 2, ph, across);
      EXPECT_EQ(paper, QRect(0, (h - height) / 2, w - 2, height)) << "line " << c.Line;
    }
    // Every fit resets the zoom to 100, so zoom steps are relative to the fitted size.
    EXPECT_EQ(window->Zoom(), 100) << "line " << c.Line;
  }
}

TEST(PreviewWindow, ZoomStepsByTwentyUpToItsLimits) {
  TPreviewFixture f(2);
  const auto window = f.Open();
  const QSize fitted = window->PaperBox()->size();
  // Each ZoomIn adds 20 percent of the fitted size: five clicks reach 200 and exactly double the
  // paper box.
  for (int i = 0; i < 5; ++i) Click(*window, "ZoomIn");
  EXPECT_EQ(window->Zoom(), 200);
  EXPECT_EQ(window->State(), TMVVisualState::vsZoom);
  EXPECT_EQ(window->PaperBox()->size(), fitted * 2);
  while (window->Command("ZoomIn")->isEnabled()) Click(*window, "ZoomIn");
  // ZoomIn disables itself at 520, so the loop stops there.
  EXPECT_EQ(window->Zoom(), 520);

  Click(*window, "FitOnePage");
  EXPECT_EQ(window->Zoom(), 100);
  // Four steps down from 100 reach 20, where ZoomOut disables itself.
  for (int i = 0; i < 4; ++i) Click(*window, "ZoomOut");
  EXPECT_EQ(window->Zoom(), 20);
  EXPECT_FALSE(window->Command("ZoomOut")->isEnabled());
  // Centred in the scroll box once smaller than it.
  const QRect small = window->PaperBox()->geometry();
  // At 20 the paper is a fifth of the fitted size, rounded as MulDiv rounds.
  EXPECT_EQ(small.size(), QSize(MulDiv(fitted.width(), 20, 100), MulDiv(fitted.height(), 20, 100)));
  EXPECT_EQ(small.left(), (ScrollBox(*window).width() - small.width()) / 2);

  Click(*window, "FitTwoPage");
  // The two-page fit leaves both zoom commands disabled.
  EXPECT_FALSE(window->Command("ZoomIn")->isEnabled());
  EXPECT_FALSE(window->Command("ZoomOut")->isEnabled());
}

TEST(PreviewWindow, TwoPageNavigationStopsAtBothEnds) {
  TPreviewFixture f(5);
  const auto window = f.Open();
  Click(*window, "FitTwoPage");
  // PageIdx is the left page of the pair, and the display reads "left - count".
  const auto shows = [&](int left, int right, int line) {
    EXPECT_EQ(window->PageIdx(), left) << "line " << line;
    EXPECT_EQ(window->PaperBox()->Left(), f.Pages.GetPage(left).get()) << "line " << line;
    // A right of 0 stands for no right page, which happens only on a last pair with an odd count.
    EXPECT_EQ(window->PaperBox()->Right(), right ? f.Pages.GetPage(right).get() : nullptr) << "line " << line;
    EXPECT_EQ(window->PageDisplay()->text(), QStringLiteral("%1 - 5").arg(left)) << "line " << line;
  };
  shows(1, 2, __LINE__);
  EXPECT_FALSE(window->Command("First")->isEnabled());
  EXPECT_FALSE(window->Command("Prior")->isEnabled());
  Click(*window, "Last");
  shows(4, 5, __LINE__);
  EXPECT_FALSE(window->Command("Next")->isEnabled());
  EXPECT_FALSE(window->Command("Last")->isEnabled());
  Click(*window, "Prior");
  shows(2, 3, __LINE__);
  Click(*window, "Prior");
  shows(1, 2, __LINE__);
  // GoToPage(3) shows pages 3 and 4; Next then steps two pages, to page 5 alone, the last.
  window->GoToPage(3);
  Click(*window, "Next");
  shows(5, 0, __LINE__);
  EXPECT_FALSE(window->Command("Next")->isEnabled());
  EXPECT_TRUE(window->Command("Prior")->isEnabled());
}

TEST(PreviewWindow, ALongJobKeepsTheNeighboursOfEveryPageShownAndShowsTheWalksPages) {
  TPreviewFixture f(25);
  // The walk covers the whole job before the window opens; each shown page must equal the walk's
  // page with the same number.
  const std::vector<TMVPicture> walked = f.WalkAllPages();
  ASSERT_EQ(walked.size(), 25u);
  const auto window = f.Open({500, 600});
  const auto check = [&](int line) {
    const int n = window->PageIdx();
    for (const int near : {n - 1, n + 1})
      EXPECT_TRUE(near < 1 || near > 25 || Cached(f.Pages, near)) << "page " << near << " near " << n;
    ASSERT_NE(window->PaperBox()->Left(), nullptr) << "line " << line;
    const QImage shown = Raster(*window->PaperBox()->Left());
    const QImage expected = Raster(walked[static_cast<size_t>(n) - 1]);
    // Exact pixel equality of the two rasters; on failure both are saved and their paths printed.
    EXPECT_TRUE(shown == expected) << "line " << line << " page " << n << ": "
                                   << SaveTestImage(shown, QStringLiteral("cache-page")).toStdString() << " "
                                   << SaveTestImage(expected, QStringLiteral("walked-page")).toStdString();
  };
  for (int n = 1; n <= 25; ++n) {
    check(__LINE__);
    if (n < 25) Click(*window, "Next");
  }
  // A page typed into the page display, far from every cached one.
  Click(*window, "First");
  // Typing 13 and pressing Return jumps there from page 1, so page 13 and its neighbours must
  // render without stepping through the pages between.
  window->PageDisplay()->setText(QStringLiteral("13"));
  QTest::keyClick(window->PageDisplay(), Qt::Key_Return);
  EXPECT_EQ(window->PageIdx(), 13);
  check(__LINE__);
  Click(*window, "FitTwoPage");
  window->GoToPage(12);
  // With pages 12 and 13 shown in two-page mode, the following pair, 14 and 15, must already be
  // cached.
  EXPECT_TRUE(Cached(f.Pages, 14) && Cached(f.Pages, 15));
}

TEST(PreviewWindow, PagesArePaintedOnWhitePaperOverAGreyShadow) {
  TPreviewFixture f(2);
  const auto window = f.Open({700, 600});
  const QImage one = window->grab().toImage();
  SaveTestImage(one, QStringLiteral("preview-one-page"));
  const QImage box = window->PaperBox()->grab().toImage();
  const int w = box.width();
  const int h = box.height();
  // The grey shadow lies along the right and bottom edges, 8 pixels in.
  EXPECT_TRUE(PixelIs(box, w - 8, h / 2, 0x808080));            // shadow right of the paper
  EXPECT_TRUE(PixelIs(box, w / 2, h - 8, 0x808080));            // and below it
  // The pixel at 3,3 matches the box's own corner, so no shadow falls above or left of the paper.
  EXPECT_TRUE(PixelIs(box, 3, 3, box.pixel(0, 0) & 0xFFFFFF));  // nothing above the paper
  EXPECT_TRUE(PixelIs(box, w - 16, h - 16, 0xFFFFFF));          // paper
  // Ink in the top-left part of the paper is the first label's counter number.
  EXPECT_GT(InkIn(box, QRect(8, 8, w / 3, h / 6)), 0);          // the first label's number

  Click(*window, "FitTwoPage");
  const QImage two = window->PaperBox()->grab().toImage();
  SaveTestImage(window->grab().toImage(), QStringLiteral("preview-two-pages"));
  const int half = two.width() / 2;
  // In two-page mode the left page's shadow sits just left of the middle, the right page's near
  // the right edge, and the right page's paper lies past the middle.
  EXPECT_TRUE(PixelIs(two, half - 8, two.height() / 2, 0x808080));
  EXPECT_TRUE(PixelIs(two, two.width() - 8, two.height() / 2, 0x808080));
  EXPECT_TRUE(PixelIs(two, half + 16, two.height() - 16, 0xFFFFFF));
}

TEST(PreviewWindow, SavesThePageShownInEveryFormatOffered) {
  TPreviewFixture f(2);
  const auto window = f.Open();
  // Page 2 is saved, so the files come from the page shown, not from the first page.
  Click(*window, "Next");
  const TMVPicture& page = *window->PaperBox()->Left();
  QTemporaryDir dir;
  // Every prompt of the front end is answered with 95.
  f.Front.Reply = [](const QString&, const QString&) { return QStringLiteral("95"); };
  const QString png = dir.filePath(QStringLiteral("page.png"));
  f.Front.SaveName = png;
  Click(*window, "Save");
  ASSERT_TRUE(f.Front.Errors.isEmpty()) << f.Front.Errors.join(QLatin1Char('\n')).toStdString();
  const QImage reference(png);
  // The PNG has one pixel per unit of the page picture.
  ASSERT_EQ(reference.size(), QSize(page.Width(), page.Height()));
  EXPECT_GT(InkIn(reference, reference.rect()), 0);
  // Filters.back() is the filter list of the last save dialog; PDF, SVG and Bitmap lead it.
  EXPECT_TRUE(f.Front.Filters.back().startsWith(QStringLiteral("PDF (*.pdf);;SVG (*.svg);;Bitmap (*.bmp)")));

  struct TCase {
    int Line;
    const char* File;
    double MostDifferent;  // share of pixels unlike the PNG's
  };
  // BMP must match every pixel; GIF may differ in 0.1 % of pixels, JPEG and SVG in 1 %.
  for (const TCase c : {TCase{__LINE__, "page.bmp", 0}, TCase{__LINE__, "page.gif", 0.001},
                        TCase{__LINE__, "page.jpg", 0.01}, TCase{__LINE__, "page.svg", 0.01}}) {
    f.Front.SaveName = dir.filePath(QLatin1String(c.File));
    Click(*window, "Save");
    QImage saved;
    if (f.Front.SaveName.endsWith(QLatin1String(".svg"))) {
      // Read back by an SVG renderer at the page's size.
      QSvgRenderer svg(f.Front.SaveName);
      ASSERT_TRUE(svg.isValid()) << "line " << c.Line;
      // The SVG's view box must be the page's size, so rendering into an image of the PNG's size
      // maps one unit to one pixel; the white fill stands for the paper.
      EXPECT_EQ(svg.viewBox(), reference.rect()) << "line " << c.Line;
      saved = QImage(reference.size(), QImage::Format_RGB32);
      saved.fill(Qt::white);
      QPainter painter(&saved);
      svg.render(&painter);
    } else {
      saved = QImage(f.Front.SaveName);
    }
    ASSERT_EQ(saved.size(), reference.size()) << "line " << c.Line;
    EXPECT_LE(DifferentShare(saved, reference), c.MostDifferent)
        << "line " << c.Line << ": " << SaveTestImage(saved, QStringLiteral("saved-%1").arg(c.Line)).toStdString();
  }
  // Across the PNG save and the four saves in the loop, a single compression quality question was
  // asked, offering 80.
  EXPECT_EQ(f.Front.Asked, QStringList{QStringLiteral("Compression|Compression Quality (1..100)|80")});

  const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
  f.Front.SaveName = pdf;
  Click(*window, "Save");
  // The PDF is checked only by its header bytes.
  EXPECT_TRUE(ReadFileBytes(pdf).startsWith("%PDF-"));
  EXPECT_TRUE(f.Front.Errors.isEmpty());
}

TEST(PreviewWindow, AQualityThatIsNoNumberSavesNothing) {
  TPreviewFixture f(1);
  const auto window = f.Open();
  QTemporaryDir dir;
  // The reply "best" is no number, so the JPEG must not be written and the error must quote the
  // reply.
  f.Front.Reply = [](const QString&, const QString&) { return QStringLiteral("best"); };
  f.Front.SaveName = dir.filePath(QStringLiteral("page.jpg"));
  Click(*window, "Save");
  EXPECT_FALSE(QFile::exists(f.Front.SaveName));
  EXPECT_EQ(f.Front.Errors, QStringList{QStringLiteral("'best' is not a valid integer value")});
}

TEST(PreviewWindow, SavingOverAnExistingFileAsksFirstAndNoKeepsIt) {
  TPreviewFixture f(1);
  const auto window = f.Open();
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("page.png"));
  QFile old(png);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the user's own file");
  old.close();
  f.Front.SaveName = png;
  Click(*window, "Save");  // no answer given: No
  // The question names the full path of the existing file.
  EXPECT_EQ(f.Front.Questions, QStringList{QStringLiteral("Overwrite %1 ?").arg(png)});
  EXPECT_EQ(ReadFileBytes(png), QByteArray("the user's own file"));
  // With Yes queued, the second save replaces the text with a readable image.
  f.Front.Answers = {TMVAnswer::anYes};
  Click(*window, "Save");
  EXPECT_FALSE(QImage(png).isNull());
  EXPECT_TRUE(f.Front.Errors.isEmpty());
}
