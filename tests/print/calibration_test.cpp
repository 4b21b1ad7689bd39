/*
 * Tests printer calibration. CalibrationFromCrosses turns where two printed crosses were measured
 * into an offset in millimetres and a scale in per cent for each axis. ParseCalibration and
 * TMVCalibrations check these values and store them by printer name, and TMVProgramOptions keeps
 * them in the calibration section of the INI file. A print job shifts the page only for the
 * printer the calibration is stored for. A simulated printer with a fixed shift and stretch, a
 * raster printer and a cross finder check that a computed calibration puts the crosses back on
 * target.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "platform/ini_file.h"
#include "platform/program_options.h"
#include "print/calibration_page.h"
#include "print/print_fixtures.h"
#include "print/print_job.h"
#include "support/test_support.h"
#include "surface/raster_printer.h"

namespace {
// Dots per inch of the raster pages; FindCross uses it to convert, so 25.4 mm span 200 pixels.
constexpr int kDpi = 200;

// A printer that puts a point meant for T (mm from the paper's corner) at
// Shift + Stretch x T on each axis.
struct TDrift {
  double ShiftX, ShiftY, StretchX, StretchY;
  QPointF Lands(QPointF t) const { return {ShiftX + StretchX * t.x(), ShiftY + StretchY * t.y()}; }
};

// Where a page printed with calibration c puts a point meant for t: the offset plus the scale,
// divided by 100, times t.
QPointF Drawn(const TMVCalibration& c, QPointF t) {
  return {c.OffsetX + c.ScaleX / 100 * t.x(), c.OffsetY + c.ScaleY / 100 * t.y()};
}

// The centre of the cross nearest near (mm): the row and the column of the
// window around it that hold the most ink.
QPointF FindCross(const QImage& page, QPointF near) {
  // About 7.87 pixels per mm at 200 dpi; the window is a 12 mm square centred on near.
  const double perMm = kDpi / 25.4;
  const QRect window(static_cast<int>((near.x() - 6) * perMm), static_cast<int>((near.y() - 6) * perMm),
                     static_cast<int>(12 * perMm), static_cast<int>(12 * perMm));
  // Counts dark pixels per row or column and averages the indices holding more than half of the
  // largest count. Adding half a pixel gives the pixel's middle, and the result is in mm from the
  // window edge. A cross's arm makes one strong row or column, so the average lands on its centre
  // line.
  auto centre = [&](bool rows) {
    std::vector<int> ink(rows ? window.height() : window.width());
    for (int y = window.top(); y <= window.bottom(); ++y)
      for (int x = window.left(); x <= window.right(); ++x)
        if (qGray(page.pixel(x, y)) < 128) ++ink[rows ? y - window.top() : x - window.left()];
    const int most = *std::max_element(ink.begin(), ink.end());
    double sum = 0, n = 0;
    for (size_t i = 0; i < ink.size(); ++i)
      if (ink[i] * 2 > most) sum += static_cast<double>(i), ++n;
    return (sum / n + 0.5) / perMm;
  };
  return {window.left() / perMm + centre(false), window.top() / perMm + centre(true)};
}

// Prints the calibration page of lab with the given calibration to raster files in folder and
// loads page 1.
QImage PrintPage(TMVCustomLab& lab, const TMVCalibration& calibration, const QString& folder) {
  TMVRasterPrinter printer(folder, kDpi);
  PrintCalibrationPage(lab, printer, -1, {calibration, nullptr}, false);
  return QImage(printer.PageFile(1));
}
}  // namespace

// For each drift, the crosses are measured where the drifting printer would put them when printed
// with PrintedWith, and a calibration is computed from that. The page printed with it is then
// searched for each cross. The found centre, moved by the drift, must lie within 0.2 mm of its
// target.
TEST(Calibration, TwoMeasuredCrossesGiveACalibrationThatPutsThemBackOnTarget) {
  struct TCase {
    int Line;
    TDrift Printer;
    TMVCalibration PrintedWith;  // the calibration the measured page was printed with
  };
  const TCase cases[] = {
      {__LINE__, {1.5, -2.0, 1.0, 1.0}, {}},
      {__LINE__, {-0.8, 1.2, 1.012, 0.985}, {}},
      {__LINE__, {2.0, 3.0, 0.97, 1.03}, {1.0, -1.0, 101.0, 99.0}},
  };
  TMVCustomLab lab;
  // One label in the middle, clear of the crosses.
  lab.Measure().SetMarginsRaw(5000, 5000, 0, 0);
  lab.Measure().SetRaw(10000, 10000);
  lab.Measure().SetCountsRaw(1, 1);
  // The two target points, in mm, where the page draws its crosses.
  const auto [first, second] = CalibrationCrosses(lab);
  for (const TCase& c : cases) {
    const TMVCrossMeasures measured{first, c.Printer.Lands(Drawn(c.PrintedWith, first)), second,
                                    c.Printer.Lands(Drawn(c.PrintedWith, second))};
    const TMVCalibration calibration = CalibrationFromCrosses(measured, c.PrintedWith);
    QTemporaryDir dir;
    const QImage page = PrintPage(lab, calibration, dir.path());
    ASSERT_FALSE(page.isNull()) << "line " << c.Line;
    for (const QPointF target : {first, second}) {
      // The cross is searched near where the calibration drew it, then moved as the printer moves
      // it, which gives where it lands on paper.
      const QPointF landed = c.Printer.Lands(FindCross(page, Drawn(calibration, target)));
      const bool onTarget = std::abs(landed.x() - target.x()) < 0.2 && std::abs(landed.y() - target.y()) < 0.2;
      EXPECT_TRUE(onTarget) << "line " << c.Line << ": cross meant for " << target.x() << "," << target.y()
                            << " lands at " << landed.x() << "," << landed.y() << "; page in "
                            << qPrintable(SaveTestImage(page, QStringLiteral("calibration-%1").arg(c.Line)));
    }
  }
}

// Each case must throw: both crosses measured at one point, a 20 per cent stretch, a 25 mm shift,
// or two targets in one column, which give no horizontal scale.
TEST(Calibration, MeasurementsThatGiveNoUsableCalibrationAreRefused) {
  const QPointF t1{25, 25}, t2{185, 272};
  struct TCase {
    int Line;
    TMVCrossMeasures Measured;
  };
  const TCase cases[] = {
      {__LINE__, {t1, t1, t2, t1}},                      // both crosses typed as the first
      {__LINE__, {t1, {25, 25}, t2, {185 * 1.2, 272}}},  // 20 % too wide: no printer is that far off
      {__LINE__, {t1, {50, 25}, t2, {210, 272}}},        // 25 mm to the right
      {__LINE__, {t1, t1, {25, 272}, {25, 272}}},        // crosses in one column
  };
  for (const TCase& c : cases) EXPECT_THROW(CalibrationFromCrosses(c.Measured), ECalibrationError) << "line " << c.Line;
}

// ParseCalibration reads two or four comma-separated numbers with a point decimal. Two numbers
// leave both scales at 100, and the accepted cases show offsets up to 20 mm either way and scales
// from 90 to 110. Other counts, separators, nan and empty text throw ECalibrationError.
TEST(Calibration, OutOfRangeValuesAndUnreadableTextsAreRefusedAndKeepTheStore) {
  struct TCase {
    int Line;
    const char* Text;
  };
  const TCase cases[] = {
      {__LINE__, "20.5,0"},        {__LINE__, "0,-21"}, {__LINE__, "0,0,89.9,100"},
      {__LINE__, "0,0,100,110.1"}, {__LINE__, "1,2,3"}, {__LINE__, "1;2"},
      {__LINE__, "a,b"},           {__LINE__, "nan,0"}, {__LINE__, ""},
  };
  for (const TCase& c : cases)
    EXPECT_THROW(ParseCalibration(QLatin1String(c.Text)), ECalibrationError) << "line " << c.Line;
  EXPECT_EQ(ParseCalibration(QStringLiteral("-20,20")), (TMVCalibration{-20, 20, 100, 100}));
  EXPECT_EQ(ParseCalibration(QStringLiteral("1.5, -0.25, 90, 110")), (TMVCalibration{1.5, -0.25, 90, 110}));

  TMVCalibrations store;
  store.Set(QStringLiteral("Office"), {1, 2, 100.5, 99.5});
  // The refused Set keeps the earlier Office value, and Find below shows that names match
  // regardless of case.
  EXPECT_THROW(store.Set(QStringLiteral("Office"), {1, 2, 120, 100}), ECalibrationError);
  EXPECT_THROW(store.Set(QStringLiteral("a=b"), {}), ECalibrationError);
  EXPECT_EQ(store.Find(QStringLiteral("office")), (TMVCalibration{1, 2, 100.5, 99.5}));
}

// Read loads every entry of the calibration section and Write adds the new one, so a printer no
// longer installed keeps its entry. An out-of-range stored value stays in the text and makes Find
// throw instead of returning nothing.
TEST(Calibration, StoredPerPrinterNameInProgramIniKeepingPrintersNoLongerInstalled) {
  TIniFile ini;
  ini.Parse(QStringLiteral("[calibration]\nGone=0.5,0.5,100,100\nBroken=1,2,300,100\n[options]\nprintindex=1\n"));
  TMVProgramOptions options;
  options.Read(ini, QString());
  options.Calibrations.Set(QStringLiteral("Office"), {-1.25, 0.5, 100.2, 99.8});
  options.Write(ini);
  TMVProgramOptions again;
  again.Read(ini, QString());
  EXPECT_EQ(again.Calibrations.Find(QStringLiteral("Office")), (TMVCalibration{-1.25, 0.5, 100.2, 99.8}));
  EXPECT_EQ(again.Calibrations.Find(QStringLiteral("Gone")), (TMVCalibration{0.5, 0.5, 100, 100}));
  EXPECT_EQ(again.Calibrations.Find(QStringLiteral("Elsewhere")), std::nullopt);
  // Kept as it was, and never silently ignored when that printer prints.
  EXPECT_TRUE(ini.Text().contains(QStringLiteral("Broken=1,2,300,100")));
  EXPECT_THROW(again.Calibrations.Find(QStringLiteral("Broken")), ECalibrationError);
}

// An ink box is printed through TMVPrintJob on a fake printer, and the first dark pixel shows the
// shift. Only index 1 gets the stored calibration, index -1 gets none, and an explicit calibration
// takes precedence over the store: at index 0, -1.27 mm gives 5 dots to the left.
TEST(Calibration, TheJobCalibratesOnlyThePrinterTheCalibrationIsStoredFor) {
  TMVCustomLab lab;
  lab.PrintInfo().SetNumLabs(1);
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  TMVCalibrations stored;
  stored.Set(QStringLiteral("Second"), {2.54, 1.27, 100, 100});  // 10 and 5 dots at 100 dpi
  // The first inked dot of the page.
  auto inkStart = [&](int printerIndex, std::optional<TMVCalibration> explicitOne) {
    TFakePrinter printer;
    TMVPrintJob job(lab);
    job.Calibration = {explicitOne, &stored};
    EXPECT_TRUE(job.Print(printer, printerIndex, 1));
    const QImage& page = printer.Pages.at(0);
    // Rows are scanned from the top, so the result is the topmost, then leftmost, dark pixel;
    // (-1,-1) means a blank page.
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 128) return QPoint(x, y);
    return QPoint(-1, -1);
  };
  const QPoint plain = inkStart(0, std::nullopt);
  EXPECT_EQ(inkStart(1, std::nullopt), plain + QPoint(10, 5));
  // The current printer, not chosen by name, is a file or a printer the job cannot name.
  EXPECT_EQ(inkStart(-1, std::nullopt), plain);
  EXPECT_EQ(inkStart(0, TMVCalibration{-1.27, 0, 100, 100}), plain - QPoint(5, 0));
}
