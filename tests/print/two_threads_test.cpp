/*
 * Checks that a job split over two threads writes the same PDF bytes and PNG pages as one thread,
 * and that progress and cancel callbacks run only on the calling thread. The fixture registers the
 * element kinds, fills 40 products and binds them. It then builds a label with bound fields, a
 * stepping counter, a picture file and a gradient background, so many kinds of element are drawn
 * in one job.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <thread>

#include "elements/element_kinds.h"
#include "example_labels.h"
#include "label_builder.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "print/print_job.h"
#include "support/test_support.h"
#include "surface/pdf_printer.h"
#include "surface/raster_printer.h"

namespace {
// Product labels (texts, an EAN-13, a QR Code and a Data Matrix bound to
// fields) with a Code 128, a numbering counter, a picture and a gradient
// background added, over 40 records: five sheets.
class TwoThreads : public ::testing::Test {
 protected:
  TwoThreads() {
    RegisterElementKinds();
    Data.FillProducts(40);
    Data.Bind(Lab);
    MakeProductLabel(Lab);
    SetProps(*AddElement(Lab, TMVEle::deBar,
                         {{"X1", 3.0}, {"Y1", 50.0}, {"CodeType", "CODE128B"}, {"BarWidth", 0.25}, {"BHeight", 8.0}}),
             {{"Data", true}, {"FieldName", "CODE"}});
    // Starts at 7 and steps by 3, so each label's number depends on its place in the job order.
    TMVCounter* counter = Lab.AddCounter();
    counter->SetName(QStringLiteral("SERIAL"));
    counter->SetNumFrom(7);
    counter->SetNumTo(100000);
    counter->SetStep(3);
    SetProps(*AddElement(Lab, TMVEle::deText, {{"X1", 60.0}, {"Y1", 3.0}, {"FontHeight", 3.0}}),
             {{"Data", true}, {"FieldName", "SERIAL"}});
    // Saved into the temporary folder so the image element reads a real file.
    QImage dot(8, 8, QImage::Format_RGB32);
    dot.fill(Qt::darkGreen);
    const QString picture = Dir.filePath(QStringLiteral("dot.png"));
    dot.save(picture);
    AddElement(Lab, TMVEle::deImage, {{"X1", 80.0}, {"Y1", 40.0}, {"X2", 90.0}, {"Y2", 50.0}, {"FileImage", picture}});
    SetProps(Lab.BackSurf(), {{"Color", 0xF0E0C0}, {"ToColor", 0xFFFFFF}, {"Style", "biGradHor"}, {"Print", true}});
  }

  QTemporaryDir Dir;
  TExampleData Data;
  TMVCustomLab Lab;
};

TEST_F(TwoThreads, PrintTheSamePdfAndPngPagesAsOne) {
  std::vector<QByteArray> pdfs;
  std::vector<std::vector<QImage>> pngs;
  // The same label and printers run once with Threads = 1 and once with 2.
  for (const int threads : {1, 2}) {
    const QString path = Dir.filePath(QStringLiteral("t%1.pdf").arg(threads));
    TMVPdfPrinter pdf(path);
    TMVPrintJob job(Lab);
    job.Threads = threads;
    ASSERT_TRUE(job.Print(pdf, -1, 1));
    // WithoutDates takes out the dates so the two files can be compared byte for byte.
    pdfs.push_back(WithoutDates(ReadFileBytes(path)));

    const QString folder = Dir.filePath(QStringLiteral("png%1").arg(threads));
    TMVRasterPrinter png(folder, 100);
    ASSERT_TRUE(job.Print(png, -1, 1));
    pngs.emplace_back();
    // Pages are read in name order and converted to one format, so QImage equality compares
    // pixels.
    for (const QString& page : QDir(folder).entryList(QDir::Files, QDir::Name))
      pngs.back().push_back(QImage(folder + QLatin1Char('/') + page).convertToFormat(QImage::Format_RGB32));
  }
  ASSERT_GT(pdfs[0].size(), 10000);
  EXPECT_TRUE(pdfs[0] == pdfs[1]) << "the PDFs differ";
  ASSERT_EQ(pngs[0].size(), 5u);
  ASSERT_EQ(pngs[1].size(), pngs[0].size());
  for (size_t i = 0; i < pngs[0].size(); ++i) EXPECT_TRUE(pngs[0][i] == pngs[1][i]) << "page " << i + 1;
}

// Progress and cancelling stay on the caller's thread, label by label as
// with one thread; a cancelled job writes nothing.
TEST_F(TwoThreads, ProgressAndCancelRunOnTheCallersThreadAsWithOne) {
  for (const int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    const QString path = Dir.filePath(QStringLiteral("cancelled%1.pdf").arg(threads));
    TMVPdfPrinter pdf(path);
    TMVPrintJob job(Lab);
    job.Threads = threads;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> pages;
    int asked = 0;
    bool elsewhere = false;
    job.OnPage = [&](int page, int) {
      elsewhere |= std::this_thread::get_id() != caller;
      pages.push_back(page);
    };
    job.OnCancel = [&] {
      elsewhere |= std::this_thread::get_id() != caller;
      // At eight labels a sheet (40 records on five sheets), the 19th ask is label 3 of sheet 3,
      // after OnPage has reported pages 1 to 3.
      return ++asked == 19;  // the third label of the third sheet
    };
    EXPECT_FALSE(job.Print(pdf, -1, 1));
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(asked, 19);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    // The cancelled job leaves no file at all.
    EXPECT_FALSE(QFile::exists(path));
  }
}
}  // namespace
