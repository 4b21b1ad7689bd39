/*
 * Opens the calibration dialog for the printing commands' current printer. The dialog prints its
 * pages through a new printer object each time, and failures are shown through the front end.
 */
#include "app/calibration_commands.h"

#include <QAction>

#include "app/command.h"
#include "app/print_commands.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "print/calibration_page.h"
#include "print/ui/calibration_dialog.h"
#include "surface/printer.h"

namespace {
constexpr TMVCommandInfo kCalibrate{"Calibrate", TMVLangText::MVTprcalibrate};
}  // namespace

TCalibrationCommands::TCalibrationCommands(const TMVCommandContext& context, const TPrintCommands& printing)
    : QObject(context.Window), FContext(context), FPrinting(printing) {
  Calibrate = MakeCommand(kCalibrate, context.Languages(), context.Window);
  connect(Calibrate, &QAction::triggered, this, [this] { RunCalibrate(FPrinting.PrinterIndex()); });
}

void TCalibrationCommands::RunCalibrate(int printerIndex) {
  const QStringList printers = FPrinting.MakePrinter()->Printers();
  // An empty printer list gets its own message; otherwise the index is simply out of range for the
  // list.
  if (printerIndex < 0 || printerIndex >= printers.size()) {
    FContext.FrontEnd.ShowError(
        FContext.Languages().Text(printers.isEmpty() ? TMVLangText::MVENoPrinter : TMVLangText::MvCalNoPrinter));
    return;
  }
  TFCalibration dialog(printers[printerIndex], FContext.Session.Environment(), CalibrationCrosses(FContext.Lab),
                       FContext.Languages(), FContext.FrontEnd, FContext.Window);
  // The index is captured, so every page goes to the printer chosen when the dialog opened.
  dialog.SetPrintHandler([this, printerIndex](bool outlinesOnly) { return PrintPage(printerIndex, outlinesOnly); });
  dialog.exec();
}

bool TCalibrationCommands::PrintPage(int printerIndex, bool outlinesOnly) {
  try {
    const std::unique_ptr<TMVPrinter> printer = FPrinting.MakePrinter();
    // With the calibration kept for the printer: the dialog works out the
    // new one through it, and the same page checks a calibration saved.
    const TMVCalibrationChoice kept{std::nullopt, &FContext.Session.Environment().Options().Calibrations};
    PrintCalibrationPage(FContext.Lab, *printer, printerIndex, kept, outlinesOnly);
    return true;
  } catch (const EMvException& e) {
    FContext.FrontEnd.ShowError(e.Message());
    return false;
  }
}
