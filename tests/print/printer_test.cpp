/*
 * Checks the printer side of a job. AdjustDriver writes paper size, orientation and copies into
 * the driver settings, printers are chosen by index or name, and PrinterMetrics turns a printer's
 * dots into hundredths of a millimetre. It also checks how the PDF and raster printers write their
 * files. TFakePrinter keeps its settings and calls in memory, while the PDF and raster printers
 * write real files into temporary folders. Those files are read back with MediaBoxes, pixel checks
 * and byte comparisons. Several tests check that a failed or cancelled job leaves the files of an
 * earlier job exactly as they were.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/mv_error.h"
#include "print/driver_adjustment.h"
#include "print/print_fixtures.h"
#include "print/print_job.h"
#include "print/printer_metrics.h"
#include "support/failing_writes.h"
#include "support/test_support.h"
#include "surface/pdf_printer.h"
#include "surface/raster_printer.h"

namespace {
using S = TMVDriverSettings;

// The page boxes of a PDF, as "width x height" in points.
QStringList MediaBoxes(const QString& path) {
  QFile file(path);
  // An unreadable file yields no boxes, so the comparison fails instead of throwing.
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Latin-1 maps every byte to one character, so binary streams in the PDF do not disturb the
  // search.
  const QString text = QString::fromLatin1(file.readAll());
  QStringList boxes;
  static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  for (auto it = box.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    boxes << QStringLiteral("%1x%2").arg(m.captured(1).toDouble()).arg(m.captured(2).toDouble());
  }
  return boxes;
}
}  // namespace

TEST(DriverAdjustment, SetsAUserSizeInTenthsOfAMillimetreTheOrientationAndCopies) {
  struct TCase {
    int Line;
    int32_t PaperWidth, PaperHeight;
    uint8_t Orientation;
    int Copies;
    int32_t Width, Length;
    int16_t Orient;
  };
  // Paper is given in hundredths of a millimetre and set in tenths, rounding ties to even. 21005
  // gives 2100.5, which becomes 2100. 29715 gives 2971.5, which becomes 2972. 15006 gives 1500.6,
  // which becomes 1501.
  const TCase cases[] = {
      {__LINE__, 21000, 29700, 0, 1, 2100, 2970, S::kPortrait},
      {__LINE__, 21005, 29715, 1, 3, 2100, 2972, S::kLandscape},  // halves to even
      {__LINE__, 10004, 15006, 0, 0, 1000, 1501, S::kPortrait},   // a preview: copies untouched
  };
  for (const TCase& c : cases) {
    TMVCustomLab lab;
    lab.Measure().SetPaperRaw(c.PaperWidth, c.PaperHeight);
    lab.PrintInfo().SetOrientation(c.Orientation);
    TFakePrinter printer;
    // Starting at 7 lets a case that passes 0 copies show that the setting was left alone.
    printer.Settings.Copies = 7;
    AdjustDriver(lab, printer, c.Copies);
    const S& s = printer.Settings;
    EXPECT_EQ(s.PaperSize, S::kUserPaper) << "line " << c.Line;
    EXPECT_EQ(s.PaperWidth, c.Width) << "line " << c.Line;
    EXPECT_EQ(s.PaperLength, c.Length) << "line " << c.Line;
    EXPECT_EQ(s.Orientation, c.Orient) << "line " << c.Line;
    EXPECT_EQ(s.Copies, c.Copies > 0 ? c.Copies : 7) << "line " << c.Line;
    // The copies flag is set only when a positive copy count is passed.
    EXPECT_EQ((s.Fields & S::dmCopies) != 0, c.Copies > 0) << "line " << c.Line;
    EXPECT_EQ(s.Fields & 0xF, 0xFu) << "line " << c.Line;
  }
}

TEST(DriverAdjustment, APrinterWithoutSettingsIsSelectedAgainThenRefused) {
  TMVCustomLab lab;
  std::vector<TLabelSeen> log;
  AddLogText(lab, log);
  TFakePrinter printer;
  printer.SettingsAfterSelect = 1;
  // With SettingsAfterSelect at 1, AdjustDriver completes. At 2, the job below throws before any
  // label is logged or any printer call is made.
  EXPECT_NO_THROW(AdjustDriver(lab, printer, 1));

  printer.SettingsAfterSelect = 2;
  TMVPrintJob job(lab);
  try {
    job.Print(printer, -1, 1);
    FAIL() << "printed without settings";
  } catch (const EMvError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("CANT INITIALIZE DEVMODE STRUCT"));
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(printer.Calls.isEmpty());
}

TEST(DriverAdjustment, WithoutAdjustmentOnlyTheOrientationIsSet) {
  TMVCustomLab lab;
  // With MakeAdjustPrint off, the driver settings are not touched, yet orientation 1 still makes
  // the printer landscape and the copy count still arrives.
  lab.MakeAdjustPrint = false;
  lab.PrintInfo().SetOrientation(1);
  TFakePrinter printer;
  printer.SettingsAfterSelect = 5;  // never asked for
  TMVPrintJob job(lab);
  ASSERT_TRUE(job.Print(printer, -1, 2));
  EXPECT_TRUE(printer.Landscape);
  EXPECT_EQ(printer.Copies, 2);
}

TEST(PrinterSelection, AnIndexThatNamesNoPrinterPrintsNothing) {
  TMVCustomLab lab;
  TFakePrinter printer;
  TMVPrintJob job(lab);
  // Index 2 names no printer, so EPrinterError is raised before any call. Index 1 and the name
  // First both select, and an unknown name throws.
  EXPECT_THROW(job.Print(printer, 2, 1), EPrinterError);
  EXPECT_TRUE(printer.Calls.isEmpty());
  ASSERT_TRUE(job.Print(printer, 1, 1));
  EXPECT_EQ(printer.Index, 1);
  printer.SelectPrinter(QStringLiteral("First"));
  EXPECT_EQ(printer.Index, 0);
  EXPECT_THROW(printer.SelectPrinter(QStringLiteral("Third")), EPrinterError);
}

TEST(PrinterMetrics, MarginsAndPrintableAreaInHundredthsOfAMillimetre) {
  TMVCustomLab lab;
  TFakePrinter printer;  // 100 dpi, area 787 x 1146 dots at (12, 12)
  const TMVPrinterMetrics m = PrinterMetrics(lab, printer);
  EXPECT_EQ(m.DpiH, 100);
  EXPECT_EQ(m.Width, 20000);     // 199.9 mm in whole millimetres
  EXPECT_EQ(m.Height, 29100);    // 291.08 mm
  EXPECT_EQ(m.MarginLeft, 305);  // 304.8 rounded half up
  EXPECT_EQ(m.MarginTop, 305);
  // The right and bottom margins are what the 21000 x 29700 paper leaves after the left or top
  // margin and the printable area: 21000 - 305 - 20000 = 695.
  EXPECT_EQ(m.MarginRight, 21000 - 305 - 20000);
  EXPECT_EQ(m.MarginBottom, 29700 - 305 - 29100);

  TMVCustomLab copy;
  lab.PrintInfo().SetRepetition(4);
  // Copies PrintInfo settings such as Repetition and fills the metric fields from m.
  AssignPrintInfo(copy.PrintInfo(), lab.PrintInfo(), m);
  EXPECT_EQ(copy.PrintInfo().Repetition(), 4);
  EXPECT_EQ(copy.PrintInfo().FMaLeft, 305);
  EXPECT_EQ(copy.PrintInfo().FMaRight, 695);
  EXPECT_EQ(copy.PrintInfo().FWidth, 20000);
  EXPECT_EQ(copy.PrintInfo().FDpiV, 100);
}

TEST(PdfPrinter, WritesTheLabelsPaperOnlyWhenTheDocumentEnds) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("labels.pdf"));
  TMVCustomLab lab;
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  lab.PrintInfo().SetNumLabs(22);  // two pages
  lab.Measure().SetPaperRaw(10000, 15000);
  lab.PrintInfo().SetOrientation(1);
  TMVPdfPrinter pdf(path);
  TMVPrintJob job(lab);
  int pagesBeforeEnd = -1;
  // Records whether the PDF already exists while pages are still being drawn.
  job.OnPage = [&](int, int) { pagesBeforeEnd = QFile::exists(path) ? 1 : 0; };
  ASSERT_TRUE(job.Print(pdf, -1, 1));
  // The paper is 100 x 150 mm with orientation 1, so each of the two pages is 150 mm = 425.2 pt
  // wide and 100 mm = 283.5 pt high.
  EXPECT_EQ(pagesBeforeEnd, 0);
  // 150 x 100 mm in whole points, landscape.
  EXPECT_EQ(MediaBoxes(path), (QStringList{"425x283", "425x283"}));

  // A cancelled document leaves the earlier file as it was.
  const QByteArray before = [&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // Cancelling at the first check makes Print return false, and the file keeps the finished job's
  // bytes.
  job.OnCancel = [] { return true; };
  EXPECT_FALSE(job.Print(pdf, -1, 1));
  QFile after(path);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
}

// A round label's radial background is one shading in the PDF, not a disc
// per step of the gradient (about 200 KB a label).
TEST(PdfPrinter, AGradientBackgroundStaysSmall) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("discs.pdf"));
  TMVCustomLab lab;
  lab.Measure().SetLabelType(TMVLabelType::ltCircle);
  lab.BackSurf().SetColorsRaw(0xF7E6D9, clWhite, clRed);
  lab.BackSurf().SetStyle(TMVBackStyle::biGraCircle);
  lab.BackSurf().SetPrint(true);
  ASSERT_EQ(lab.BackSurf().Style(), TMVBackStyle::biGraCircle);
  constexpr int kLabels = 20;
  lab.PrintInfo().SetNumLabs(kLabels);
  TMVPdfPrinter pdf(path);
  TMVPrintJob job(lab);
  ASSERT_TRUE(job.Print(pdf, -1, 1));
  // The file averages under 5000 bytes per label over the 20 labels.
  EXPECT_LT(QFileInfo(path).size() / kLabels, 5000);
}

TEST(PdfPrinter, AFileThatCannotBeWrittenIsAPrinterError) {
  TMVCustomLab lab;
  // A folder that does not exist makes the job raise EPrinterError instead of returning false.
  TMVPdfPrinter pdf(QStringLiteral("/nonexistent-folder/labels.pdf"));
  TMVPrintJob job(lab);
  EXPECT_THROW(job.Print(pdf, -1, 1), EPrinterError);
}

TEST(PdfAndRasterPrinters, AFullDiskKeepsTheOldFilesAndSaysWhy) {
  QTemporaryDir dir;
  TMVCustomLab lab;
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  lab.PrintInfo().SetNumLabs(22);
  TMVPdfPrinter pdf(dir.filePath(QStringLiteral("labels.pdf")));
  TMVRasterPrinter png(dir.filePath(QStringLiteral("pages")), 30);
  TMVPrintJob job(lab);
  // One successful job per printer leaves files whose bytes must survive the failing jobs.
  ASSERT_TRUE(job.Print(pdf, -1, 1));
  ASSERT_TRUE(job.Print(png, -1, 1));
  const QByteArray oldPdf = ReadFileBytes(dir.filePath(QStringLiteral("labels.pdf")));
  const QByteArray oldPage = ReadFileBytes(png.PageFile(1));
  // A second ink box changes the drawing, so any write that got through would alter the files.
  lab.Create<TInkBox>()->SetP2Raw({3000, 3500});
  for (TMVPrinter* printer : std::initializer_list<TMVPrinter*>{&pdf, &png}) {
    // While this object is in scope, writes fail. Each printer must throw, with the system's
    // no-space message at the end.
    const TFailingWrites full(200);
    try {
      job.Print(*printer, -1, 1);
      ADD_FAILURE() << "the job reported success";
    } catch (const EPrinterError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QStringLiteral(": No space left on device"))) << e.what();
    }
  }
  EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("labels.pdf"))), oldPdf);
  EXPECT_EQ(ReadFileBytes(png.PageFile(1)), oldPage);
  // No partial or temporary files are left beside the old ones.
  EXPECT_EQ(FolderEntries(dir.path()), (QStringList{QStringLiteral("labels.pdf"), QStringLiteral("pages")}));
  EXPECT_EQ(FolderEntries(dir.filePath(QStringLiteral("pages"))),
            (QStringList{QStringLiteral("page-0001.png"), QStringLiteral("page-0002.png")}));
}

TEST(RasterPrinter, PagesAtTheChosenResolutionWithLabelsExactlyPlacedAcrossTheSheet) {
  QTemporaryDir dir;
  TMVCustomLab lab;  // 3 x 7 labels of 60 x 35 mm on A4
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  // 22 labels fill a sheet of 21 and put one on page 2. The ink box covers each 60 x 35 mm label.
  lab.PrintInfo().SetNumLabs(22);
  TMVRasterPrinter png(dir.path(), 300);
  TMVPrintJob job(lab);
  ASSERT_TRUE(job.Print(png, -1, 1));
  ASSERT_EQ(png.PagesWritten(), 2);
  // Only the pages that were printed are written.
  EXPECT_FALSE(QFile::exists(png.PageFile(3)));
  const QImage page(png.PageFile(1));
  ASSERT_EQ(page.size(), QSize(2480, 3508));  // A4 at 300 dpi in whole points
  SaveTestImage(page, QStringLiteral("raster-page-1"));
  // The last label of the sheet ends at x = 193 mm, y = 279 mm: 2279.5 and
  // 3295.3 dots.
  EXPECT_TRUE(PixelIs(page, 2278, 3293, 0x000000));
  EXPECT_TRUE(PixelIs(page, 2281, 3293, 0xFFFFFF));
  EXPECT_TRUE(PixelIs(page, 2278, 3297, 0xFFFFFF));
  // The first label starts at 5 mm, 10 mm: 59.06 and 118.1 dots.
  EXPECT_TRUE(PixelIs(page, 58, 120, 0xFFFFFF));
  EXPECT_TRUE(PixelIs(page, 60, 119, 0x000000));
  const QImage second(png.PageFile(2));
  EXPECT_TRUE(PixelIs(second, 60, 119, 0x000000));
  // Right of x = 800 the second page is blank, because its single label ends at 65 mm, about 768
  // dots.
  EXPECT_EQ(InkIn(second, QRect(800, 0, 1680, 3508)), 0);  // one label only
}
