/*
 * Rasterises printed pages and preview pictures at a low resolution to check round labels,
 * page-by-page rendering, the preview's page cache and its bounds, and that rendering leaves the
 * design untouched. Pages come back either as image files from the raster printer or as recorded
 * TMVPicture objects. Raster replays a picture onto a blank sheet image at kDpi, so the two
 * outputs can be compared pixel by pixel. A job must be SetUp before its page count is read or its
 * pages are rendered on their own.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "barcodes/barcode_element.h"
#include "elements/element_kinds.h"
#include "elements/polytext/data_poly.h"
#include "elements/polytext/poly_text.h"
#include "model/mv_error.h"
#include "print/picture_pages.h"
#include "print/preview_pages.h"
#include "print/print_fixtures.h"
#include "support/test_support.h"
#include "surface/raster_printer.h"

namespace {
// Sizes are in 1/100 mm, so a unit is kDpi / 2540 pixels. An A4 width of 21000 gives lround(413.4)
// = 413 pixels.
constexpr int kDpi = 50;

QImage Raster(const TMVPicture& page, const TMVCustomLab& lab) {
  // The image covers the whole paper, not one label, and the picture is stretched to fill it.
  const int w = static_cast<int>(std::lround(lab.Measure().PaperWidthRaw() * kDpi / 2540.0));
  const int h = static_cast<int>(std::lround(lab.Measure().PaperHeightRaw() * kDpi / 2540.0));
  QImage image = BlankImage(w, h, kDpi);
  TMVPainterSurface(&image).StretchDraw({0, 0, w, h}, page);
  return image;
}

// The page numbers the preview currently holds, in the order they are stored, which is not always
// sorted.
std::vector<int> PageNumbers(const TMVPreviewPages& preview) {
  std::vector<int> numbers;
  for (const TMVPagePreview& p : preview.Pages()) numbers.push_back(p.PageNo);
  return numbers;
}

// Ink outside every label circle of the sheet, with a pixel of tolerance.
int InkOutsideCircles(const QImage& page, const TMVCustomLab& lab) {
  const TMVMeasure& m = lab.Measure();
  const double perUnit = kDpi / 2540.0;
  // The circle's radius is taken from the label width. For a 6000-wide label: 3000 × 50 / 2540 ≈
  // 59.1 pixels, plus 1 pixel of tolerance.
  const double radius = m.WidthRaw() / 2.0 * perUnit + 1.0;
  int outside = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      // Alpha is masked off, so only pure white counts as blank.
      if ((page.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      bool inside = false;
      for (int r = 0; r < m.NuHor() && !inside; ++r)
        for (int c = 0; c < m.NuVer() && !inside; ++c) {
          // Centres step by label size plus gap from the top-left margin, and each pixel is tested
          // at its centre (x + 0.5, y + 0.5).
          const double cx = (m.MarLeftRaw() + c * (m.WidthRaw() + m.DiHorRaw()) + m.WidthRaw() / 2.0) * perUnit;
          const double cy = (m.MarTopRaw() + r * (m.HeightRaw() + m.DiVerRaw()) + m.HeightRaw() / 2.0) * perUnit;
          inside = std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius;
        }
      outside += inside ? 0 : 1;
    }
  return outside;
}

// Round labels whose ink box overflows the label square on every side.
void MakeRoundSheet(TMVCustomLab& lab) {
  lab.Measure().SetLabelType(TMVLabelType::ltCircle);
  lab.Measure().SetNuHor(4);
  auto* box = lab.Create<TInkBox>();
  // The box reaches 800 beyond the label square on every side, so it inks the whole circle and any
  // missing clip shows as ink outside.
  box->SetP1Raw({-800, -800});
  box->SetP2Raw({6800, 6800});
  lab.PrintInfo().SetNumLabs(12);
}
}  // namespace

TEST(RoundLabels, NothingIsPrintedOutsideTheLabelCircles) {
  TMVCustomLab lab;
  MakeRoundSheet(lab);
  QTemporaryDir dir;
  TMVRasterPrinter png(dir.path(), kDpi);
  TMVPrintJob job(lab);
  ASSERT_TRUE(job.Print(png, -1, 1));
  const QImage printed(png.PageFile(1));
  SaveTestImage(printed, QStringLiteral("round-labels-printed"));
  EXPECT_EQ(InkOutsideCircles(printed, lab), 0);
  // The 10-pixel probe at (80, 80) must have ink, which proves the box was drawn rather than left
  // out altogether.
  EXPECT_GT(InkIn(printed, QRect(80, 80, 10, 10)), 0);  // inside the first circle

  TMVPreviewPages preview(job);
  ASSERT_TRUE(preview.Render(nullptr));
  const QImage previewed = Raster(*preview.GetPage(1), lab);
  SaveTestImage(previewed, QStringLiteral("round-labels-preview"));
  EXPECT_EQ(InkOutsideCircles(previewed, lab), 0);
  EXPECT_GT(InkIn(previewed, QRect(80, 80, 10, 10)), 0);
}

TEST(PreviewPages, APageRenderedOnItsOwnEqualsThatPageOfTheWholeWalk) {
  TSampleData sample;
  TMVCustomLab lab;
  sample.Bind(lab);
  lab.Measure().SetLabelType(TMVLabelType::ltCircle);
  lab.Measure().SetCountsRaw(2, 2);
  lab.Title().SetPrint(true);
  // Each page gets a title that depends on its number, so a page rendered alone must know which
  // page it is.
  lab.OnPrintTitle = [](TMVCustomLab*, int page, QString& title) { title = QStringLiteral("Sheet %1").arg(page); };
  // Starting at row 2, column 2 leaves part of the first sheet unused, which a page rendered alone
  // must also reproduce.
  lab.PrintInfo().SetFirstRow(2);
  lab.PrintInfo().SetFirstCol(2);
  std::vector<TLabelSeen> log;
  AddLogText(lab, log)->SetP1Raw({1000, 2000});
  auto* second = AddLogText(lab, log);
  second->SetP1Raw({1000, 3000});
  AddCounter(lab, QStringLiteral("A"), 1, 5, 1);
  AddCounter(lab, QStringLiteral("B"), 10, 80, 10);

  struct TCase {
    int Line;
    bool Data;
    int32_t Repetition;
    int Pages;
  };
  // Counters alone, and 11 of the 12 products with a counter beside.
  for (const TCase c : {TCase{__LINE__, false, 2, 5}, TCase{__LINE__, true, 3, 9}}) {
    lab.ExtractData = c.Data;
    static_cast<TLogText*>(lab.GetElement(1))->Bind(c.Data ? QStringLiteral("NAME") : QStringLiteral("A"));
    second->Bind(QStringLiteral("B"));
    lab.PrintInfo().SetRepetition(c.Repetition);
    lab.PrintInfo().SetFirstLab(c.Data ? 2 : 1);
    TMVPrintJob job(lab);
    // SetUp must run before PagesToPrint is read, and before any page is rendered.
    job.SetUp();
    ASSERT_EQ(lab.PrintInfo().PagesToPrint(), c.Pages) << "line " << c.Line;
    std::vector<TMVPicture> walked;
    TMVPicturePages all(lab, [&](int, TMVPicture&& page) { walked.push_back(std::move(page)); });
    ASSERT_TRUE(job.RenderPages(all));
    ASSERT_EQ(walked.size(), static_cast<size_t>(c.Pages));
    // Pages are rendered last to first, so no single render can rely on state left over from
    // rendering the page before it.
    for (int n = c.Pages; n >= 1; --n) {
      std::vector<TMVPicture> single;
      TMVPicturePages one(lab, [&](int, TMVPicture&& page) { single.push_back(std::move(page)); });
      ASSERT_TRUE(job.RenderPage(n, one));
      ASSERT_EQ(single.size(), 1u);
      const QImage expected = Raster(walked[static_cast<size_t>(n) - 1], lab);
      const QImage actual = Raster(single.front(), lab);
      EXPECT_TRUE(expected == actual) << "line " << c.Line << " page " << n << ": "
                                      << SaveTestImage(actual, QStringLiteral("render-page-%1").arg(n)).toStdString();
    }
    // A page number one past the end is refused.
    EXPECT_FALSE(job.RenderPage(c.Pages + 1, all));
  }
}

TEST(PreviewPages, TenPagesAreRenderedAtOnce) {
  TMVCustomLab lab;
  // 21 labels fill a page with the default 3 × 7 layout, so 210 labels make 10 pages, which are
  // all rendered at once.
  lab.PrintInfo().SetNumLabs(21 * 10);
  TMVPrintJob job(lab);
  TMVPreviewPages preview(job);
  ASSERT_TRUE(preview.Render(nullptr));
  EXPECT_EQ(PageNumbers(preview), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_NE(preview.GetPage(10), nullptr);
  EXPECT_EQ(preview.GetPage(11), nullptr);
  EXPECT_EQ(preview.GetPage(0), nullptr);
}

TEST(PreviewPages, LongJobsRenderTheirEndsUpFrontAndNeighboursOnDemand) {
  TMVCustomLab lab;
  lab.PrintInfo().SetNumLabs(21 * 25);
  TMVPrintJob job(lab);
  TMVPreviewPages preview(job);
  ASSERT_TRUE(preview.Render(nullptr));
  EXPECT_EQ(preview.TotalPages(), 25);
  // With 25 pages, only the first four and the last four are rendered up front.
  EXPECT_EQ(PageNumbers(preview), (std::vector<int>{1, 2, 3, 4, 22, 23, 24, 25}));

  EXPECT_NE(preview.GetPage(1), nullptr);
  EXPECT_NE(preview.GetPage(2), nullptr);
  EXPECT_EQ(preview.Pages().size(), 8u);
  // Asking for page 3 appends pages 5 and 6. Asking for 4 then adds 7, and asking for 5 adds 8.
  // The list becomes 1, 2, 3, 4, 22, 23, 24, 25, 5, 6, …, so page 5 sits at index 8.
  EXPECT_NE(preview.GetPage(3), nullptr);
  EXPECT_EQ(PageNumbers(preview).back(), 6);
  EXPECT_EQ(preview.Pages().size(), 10u);
  preview.GetPage(4);
  EXPECT_EQ(PageNumbers(preview).back(), 7);
  EXPECT_EQ(preview.GetPage(5), preview.Pages()[8].EMF);
  EXPECT_EQ(PageNumbers(preview).back(), 8);
  EXPECT_EQ(lab.PrintInfo().RequestPage(), 5);
}

TEST(PreviewPages, TheCacheStaysSmallAndAPageStillShownSurvivesEviction) {
  TMVCustomLab lab;
  lab.PrintInfo().SetNumLabs(21 * 60);
  TMVPrintJob job(lab);
  TMVPreviewPages preview(job);
  ASSERT_TRUE(preview.Render(nullptr));
  std::shared_ptr<const TMVPicture> held;
  // Walking 30 of the 60 pages must never leave more than 31 pictures cached at once.
  for (int page = 1; page <= 30; ++page) {
    const auto shown = preview.GetPage(page);
    EXPECT_NE(shown, nullptr) << "page " << page;
    EXPECT_LE(preview.Pages().size(), 31u) << "page " << page;
    if (page == 8) held = shown;
  }
  // Page 8 sat at the twelfth place, which the cache frees first.
  EXPECT_EQ(preview.GetPage(8), nullptr);
  ASSERT_NE(held, nullptr);
  // held shares ownership of page 8's picture, so the picture stays whole after the cache drops
  // it.
  EXPECT_FALSE(held->IsEmpty());
}

TEST(BoundedWork, JobsAndPageRecordingsAboveTheirLimitsAreRefusedBeforeTheWorkIsDone) {
  TMVCustomLab lab;
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  TMVPrintJob job(lab);
  // Exactly 10,000,000 labels is allowed, and one more must throw during SetUp, before any
  // rendering.
  lab.PrintInfo().SetNumLabs(10'000'000);
  EXPECT_NO_THROW(job.SetUp());
  lab.PrintInfo().SetNumLabs(10'000'001);
  try {
    job.SetUp();
    ADD_FAILURE() << "a job of over 10 million labels was set up";
  } catch (const EMvError& e) {
    EXPECT_TRUE(e.Message().endsWith(QStringLiteral("the limit of 10 million labels"))) << e.Message().toStdString();
  }

  // Each label records a few hundred bytes: a sheet of 21 fits in 1 GB but
  // not in 2000 bytes, and that shows after the first label.
  lab.PrintInfo().SetNumLabs(21);
  job.SetUp();
  int labels = 0;
  // OnCancel counts the labels reached and returns false, so the job goes on. The count shows how
  // far a job got before it was stopped.
  job.OnCancel = [&labels] { return ++labels, false; };
  int pages = 0;
  TMVPicturePages roomy(lab, [&pages](int, TMVPicture&&) { ++pages; });
  EXPECT_TRUE(job.RenderPages(roomy));
  EXPECT_EQ(pages, 1);
  labels = 0;
  TMVPicturePages tight(
      lab, [&pages](int, TMVPicture&&) { ++pages; }, 2000);
  EXPECT_THROW(job.RenderPages(tight), EMvError);
  EXPECT_LT(labels, 3);
  EXPECT_EQ(pages, 1);
}

// Printing and previewing only look at the design: a symbol whose data is
// rejected draws its placeholder without turning the element back, which
// would record undo steps and mark the label modified.
TEST(PreviewPages, RejectedSymbolsLeaveTheDesignAsItWas) {
  RegisterElementKinds();
  TMVCustomLab lab;
  auto* bar = static_cast<TMVBarCode*>(lab.CreateElement(TMVEle::deBar));
  bar->SetCodeType(TMVBar::EAN13);
  // "88888" is not valid EAN-13 data, so the symbol draws its placeholder.
  bar->SetBarCode(QStringLiteral("88888"));
  auto* poly = lab.Create<TMVPolyText>();
  poly->SetIsBarcode(true);
  poly->SetCodeType(TMVBar::EAN13);
  TMVDataPoly::Create(poly, true, QString(), QString(), QStringLiteral("ABC"));
  // Both symbols are turned 90°, so any turning back during drawing would show in Angle and in P2.
  for (TMVElement* e : {static_cast<TMVElement*>(bar), static_cast<TMVElement*>(poly)}) e->SetAngle(90);
  const TPoint polyCorner = poly->P2();
  // Undo history and the modified flag are cleared here, so any change made by preview or printing
  // shows up below.
  lab.ClearUndoRedo(false);
  lab.SetModified(false);

  TMVPrintJob job(lab);
  TMVPreviewPages preview(job);
  ASSERT_TRUE(preview.Render(nullptr));
  const QImage page = Raster(*preview.GetPage(1), lab);
  SaveTestImage(page, QStringLiteral("rejected-symbols-preview"));
  // Some ink must appear, which shows the placeholders were drawn.
  EXPECT_GT(InkIn(page, page.rect()), 0);
  QTemporaryDir dir;
  TMVRasterPrinter png(dir.path(), kDpi);
  ASSERT_TRUE(job.Print(png, -1, 1));

  EXPECT_EQ(bar->Angle(), 90);
  EXPECT_EQ(poly->Angle(), 90);
  EXPECT_EQ(poly->P2(), polyCorner);
  EXPECT_FALSE(lab.Modified());
  EXPECT_EQ(lab.UndoCount(), 0);
}
