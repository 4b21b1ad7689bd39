#include "surface/cups_printer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "print/print_fixtures.h"
#include "print/print_job.h"

// ./test.sh starts a scheduler with a cups-pdf queue and names it in
// MARVIK_TEST_PRINTER; without one the test says why it cannot run.
TEST(CupsPrinter, APagePrintedToAPdfQueueComesOutAsAPdfFile) {
  const QString queue = qEnvironmentVariable("MARVIK_TEST_PRINTER");
  if (queue.isEmpty()) GTEST_SKIP() << "no test printer queue: ./test.sh starts CUPS with one";
  TMVCupsPrinter printer;
  const int index = static_cast<int>(printer.Printers().indexOf(queue));
  if (index < 0) GTEST_SKIP() << "the CUPS scheduler offers no queue " << queue.toStdString();
  const QDir out(qEnvironmentVariable("MARVIK_TEST_PRINTER_OUT", QDir::homePath() + QStringLiteral("/PDF")));

  TMVCustomLab lab;
  const QString name =
      QStringLiteral("marvik-%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
  lab.Measure().SetLabelName(name);
  lab.Create<TInkBox>()->SetP2Raw({6000, 3500});
  TMVPrintJob job(lab);
  ASSERT_TRUE(job.Print(printer, index, 1));

  // The spooler converts the job after it was handed over; wait for its file.
  QString produced;
  for (QDeadlineTimer deadline(60000); produced.isEmpty() && !deadline.hasExpired(); QThread::msleep(200))
    for (const QString& file : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
      if (file.contains(name)) produced = out.filePath(file);
  ASSERT_FALSE(produced.isEmpty()) << "no PDF for " << name.toStdString() << " in " << out.path().toStdString();
  QFile pdf(produced);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  pdf.close();
  QFile::remove(produced);
}
