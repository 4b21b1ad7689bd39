#pragma once

// The commands of the printing group: Print, Preview and Check with the
// chosen printer and copies, the printer selection dialog, the printer list (one
// command per installed printer) and the copies box. The printer index is
// kept in the options ("printindex"); the copies start at 1 at every start.

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/command_context.h"
#include "print/ui/print_progress.h"

class QAction;
class QActionGroup;
class QMenu;
class QSpinBox;
class QToolButton;
class TCalibrationCommands;
class TMVPrinter;
class TMVPrintJob;
class TMVPreviewPages;
struct TMVPreflightProblem;

class TPrintCommands : public QObject {
  Q_OBJECT

 public:
  explicit TPrintCommands(const TMVCommandContext& context);

  QAction* Print = nullptr;
  QAction* Preview = nullptr;
  QAction* Check = nullptr;
  QAction* SelPrinter = nullptr;
  // Makes the printer that print and preview drive: the CUPS printers.
  std::function<std::unique_ptr<TMVPrinter>()> MakePrinter;
  // How long a job runs before its progress dialog shows.
  int ProgressAfterMs = TFPrintProgress::kShowAfterMs;

  // The saved filter (none below 1) applied to the records while printing.
  void SetFilter(int filterId) { FFilterId = filterId; }
  int PrinterIndex() const;
  int Copies() const;
  QToolButton* PrinterList() const { return FPrinterList; }
  QSpinBox* CopiesBox() const { return FCopiesBox; }
  // Names the chosen printer on the printer list, or asks for one in the
  // current language.
  void ShowPrinter() { ChoosePrinter(PrinterIndex()); }

  void RunPrint();
  void RunPreview();
  // The preflight of the job as Print would run it, its problems listed; a
  // problem chosen shows its label in a preview.
  void RunCheck();
  void RunSelPrinter();

 private:
  void FillPrinterList(const QStringList& names);
  void ChoosePrinter(int index);
  // A saved preview page goes beside its label, or to the labels folder.
  QString PagesFolder() const;
  // Sets the chosen printer on printer when it is still installed.
  bool UseChosenPrinter(TMVPrinter& printer) const;
  // Runs job.Print under a progress dialog; errors are shown.
  void PrintJob(TMVPrintJob& job, TMVPrinter& printer, int index, int copies);
  void PrintFromPreview(TMVPrinter& printer);
  // Renders pages for a preview on the chosen printer under progress;
  // false when cancelled.
  bool RenderPreview(TMVPreviewPages& pages, TMVPrintJob& job, TMVPrinter& printer);
  // Checks job at the printer's resolution and lists the problems; show
  // takes the problem the user chooses.
  void CheckJob(TMVPrintJob& job, TMVPrinter& printer, const std::function<void(const TMVPreflightProblem&)>& show);
  template <class F>
  void Guarded(F&& run);

  const TMVCommandContext FContext;
  TCalibrationCommands* FCalibration = nullptr;
  QToolButton* FPrinterList = nullptr;
  QActionGroup* FPrinterGroup = nullptr;
  QSpinBox* FCopiesBox = nullptr;
  QStringList FPrinters;
  int FFilterId = 0;
};
