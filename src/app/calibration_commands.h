#pragma once

// The printer calibration command: the calibration dialog for a printer,
// whose pages print through the printing commands' printer with the sheet
// of the label being designed.

#include <QObject>

#include "app/command_context.h"

class QAction;
class TPrintCommands;

class TCalibrationCommands : public QObject {
  Q_OBJECT

 public:
  TCalibrationCommands(const TMVCommandContext& context, const TPrintCommands& printing);

  QAction* Calibrate = nullptr;

  // The dialog for the printer of that index; an index that names no
  // printer is refused with a message.
  void RunCalibrate(int printerIndex);

 private:
  bool PrintPage(int printerIndex, bool outlinesOnly);

  const TMVCommandContext FContext;
  const TPrintCommands& FPrinting;
};
