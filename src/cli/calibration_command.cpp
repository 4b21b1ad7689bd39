// calibration: the page a user measures, and the calibrations kept per
// printer in "program.ini".

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

#include "cli_commands.h"
#include "cli_session.h"
#include "output_guard.h"
#include "platform/environment.h"
#include "print/calibration_page.h"
#include "surface/cups_printer.h"

namespace {
// The options alone: no catalogue or label is needed to read or keep them.
TMVEnvironment StartEnvironment(const TCliArguments& args) {
  // Started from the executable's folder and the job's data root, without loading any label.
  TMVEnvironment environment;
  environment.Start(QCoreApplication::applicationDirPath(), args.Job.DataRoot);
  // All collected errors are joined into one exception message, one per line.
  if (!environment.Usable()) throw std::runtime_error(environment.Errors().join(QLatin1Char('\n')).toStdString());
  return environment;
}

// Prints as "printer: offset X, Y mm; scale X, Y %".
QString Describe(const QString& printer, const TMVCalibration& c) {
  return QStringLiteral("%1: offset %2, %3 mm; scale %4, %5 %")
      .arg(printer)
      .arg(c.OffsetX)
      .arg(c.OffsetY)
      .arg(c.ScaleX)
      .arg(c.ScaleY);
}

int RunPage(const TCliArguments& args) {
  TCliSession session(args.Job);
  // The label is optional here; a page can be printed without one.
  if (!args.LabelFile.isEmpty()) session.Load(args.LabelFile);
  // Both output targets are checked against the session's inputs before anything is printed.
  if (!args.Output.isEmpty()) CheckOutputFile(args.Output, session.Inputs());
  if (!args.PngDir.isEmpty()) CheckPageFolder(args.PngDir, session.Inputs());
  int index = -1;
  // OutputPrinter also sets index, which is passed on to the page.
  const std::unique_ptr<TMVPrinter> printer = OutputPrinter(args, index);
  // Measured without the stored calibration unless the user checks it.
  const TMVCalibrationChoice choice{args.Calibration, args.Check ? &session.Calibrations() : nullptr};
  // args.Calibration is the calibration to test; choice adds the stored ones only when --check is
  // given.
  PrintCalibrationPage(session.Lab(), *printer, index, choice, args.Outlines);
  return 0;
}

int RunSet(const TCliArguments& args) {
  TMVEnvironment environment = StartEnvironment(args);
  // The calibration is required here; it is stored under the printer name and written out only by
  // Shutdown.
  environment.Options().Calibrations.Set(args.PrinterName, *args.Calibration);
  if (!environment.Shutdown()) throw std::runtime_error(environment.Errors().join(QLatin1Char('\n')).toStdString());
  std::printf("%s\n", qPrintable(Describe(args.PrinterName, *args.Calibration)));
  // A printer that is not installed still gets its calibration kept; the warning goes to stderr
  // and the exit code stays 0.
  if (!TMVCupsPrinter().Printers().contains(args.PrinterName))
    std::fprintf(stderr, "Printer %s is not installed; the calibration is kept for it\n", qPrintable(args.PrinterName));
  return 0;
}

int RunShow(const TCliArguments& args) {
  const TMVEnvironment environment = StartEnvironment(args);
  const TMVCalibrations& stored = environment.Options().Calibrations;
  bool found = false;
  for (const TMVCalibrations::TEntry& entry : stored.Entries()) {
    // The name match ignores case, and an empty name lists every entry.
    if (!args.PrinterName.isEmpty() && entry.Printer.compare(args.PrinterName, Qt::CaseInsensitive) != 0) continue;
    found = true;
    // Find can throw ECalibrationError; its message is printed in place of that entry, and the
    // listing goes on.
    try {
      std::printf("%s\n", qPrintable(Describe(entry.Printer, *stored.Find(entry.Printer))));
    } catch (const ECalibrationError& e) {
      std::printf("%s\n", qPrintable(e.Message()));
    }
  }
  // Reported only when a specific printer was asked for and no entry matched it.
  if (!found && !args.PrinterName.isEmpty())
    std::printf("Printer %s has no calibration\n", qPrintable(args.PrinterName));
  return 0;
}
}  // namespace

int RunCalibration(const TCliArguments& args) {
  // Any action other than "page" or "set", including none, shows the stored calibrations.
  if (args.Action == QLatin1String("page")) return RunPage(args);
  if (args.Action == QLatin1String("set")) return RunSet(args);
  return RunShow(args);
}
