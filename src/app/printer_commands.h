#pragma once

// The printer list and the copies box of the printing group: one exclusive
// command per installed printer, whose choice becomes the printer index of
// the options, and the number of copies, which starts at 1 on every start.

#include <QObject>
#include <QStringList>
#include <vector>

#include "app/command_context.h"

class QAction;
class QSpinBox;
class QToolButton;

class TPrinterCommands : public QObject {
  Q_OBJECT

 public:
  // printers: the installed printers' names, in the order of their index.
  TPrinterCommands(const TMVCommandContext& context, const QStringList& printers);

  // The chosen printer's index (the option "printindex"), -1 without printers.
  int PrinterIndex() const;
  int Copies() const;
  void SetPrinter(int index);
  void SetCopies(int copies);

 private:
  const TMVCommandContext FContext;
  std::vector<QAction*> FPrinters;
  QToolButton* FList = nullptr;
  QSpinBox* FCopies = nullptr;
};
