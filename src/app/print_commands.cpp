/*
 * Wires the printing group: print, preview, check and printer choice, with a printer menu button
 * and a copies box on the command bar. Each run makes a fresh printer through MakePrinter and a
 * job on the current label, and Guarded shows any EMvException raised inside a run instead of
 * letting it escape. The chosen printer is stored as an index in the session options, kept in step
 * with the menu by ChoosePrinter and checked against the printer list again before use. Preview
 * and check share RenderPreview and CheckJob, and the check renders pages once for every problem
 * the user opens.
 */
#include "app/print_commands.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

#include "app/calibration_commands.h"
#include "app/command.h"
#include "app/command_bar.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "print/preflight/preflight.h"
#include "print/preview_pages.h"
#include "print/print_job.h"
#include "print/ui/preflight_dialog.h"
#include "print/ui/preview_window.h"
#include "print/ui/printer_dialog.h"
#include "surface/cups_printer.h"

namespace {
constexpr TMVCommandInfo kPrint{"Print", TMVLangText::MVTprprint, nullptr, QKeySequence::Print};
constexpr TMVCommandInfo kPreview{"Preview", TMVLangText::MVTprpreview};
constexpr TMVCommandInfo kCheck{"Check", TMVLangText::MVTprcheck};
// Symbols are read back at this resolution when the printer gives none.
constexpr int kCheckDpi = 300;
constexpr TMVCommandInfo kSelPrinter{"SelPrinter", TMVLangText::MVTprselprint};
}  // namespace

TPrintCommands::TPrintCommands(const TMVCommandContext& context)
    : QObject(context.Window), MakePrinter([] { return std::make_unique<TMVCupsPrinter>(); }), FContext(context) {
  const TMVLanguages& languages = context.Languages();
  Print = MakeCommand(kPrint, languages, context.Window);
  Preview = MakeCommand(kPreview, languages, context.Window);
  Check = MakeCommand(kCheck, languages, context.Window);
  SelPrinter = MakeCommand(kSelPrinter, languages, context.Window);
  connect(Print, &QAction::triggered, this, &TPrintCommands::RunPrint);
  connect(Preview, &QAction::triggered, this, &TPrintCommands::RunPreview);
  connect(Check, &QAction::triggered, this, &TPrintCommands::RunCheck);
  connect(SelPrinter, &QAction::triggered, this, &TPrintCommands::RunSelPrinter);

  // The button's menu holds one checkable action per printer; the action group, exclusive by
  // default, keeps one checked.
  FPrinterList = new QToolButton(context.Window);
  FPrinterList->setObjectName(QStringLiteral("PrinterList"));
  FPrinterList->setPopupMode(QToolButton::InstantPopup);
  FPrinterList->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Room for the menu's arrow beside the name rather than over it.
  FPrinterList->setStyleSheet(QStringLiteral("QToolButton { padding-right: 14px; }"));
  FPrinterList->setMenu(new QMenu(FPrinterList));
  FPrinterGroup = new QActionGroup(this);
  FCopiesBox = new QSpinBox(context.Window);
  FCopiesBox->setObjectName(QStringLiteral("CopiesBox"));
  // Copies range from 1 to the printer dialog's maximum, which RunSelPrinter copies back here.
  FCopiesBox->setRange(1, TFSelPrinter::kMaxCopies);
  FCopiesBox->setValue(1);
  KeepTranslatedPrefix(FCopiesBox, TMVLangText::MVTprcopies, languages);
  FCopiesBox->setToolTip(languages.Text(TMVLangText::MVTprhintcopies));
  KeepTranslatedTip(FCopiesBox, TMVLangText::MVTprhintcopies);
  FPrinterList->setToolTip(languages.Text(TMVLangText::MVTprprinterList));
  KeepTranslatedTip(FPrinterList, TMVLangText::MVTprprinterList);
  // Fills the menu from a printer made just for this and selects the remembered index.
  FillPrinterList(MakePrinter()->Printers());
  TCommandBar& bar = context.Bar;
  bar.Add(TBar::Label, TBar::Printing, Print, TCommandBar::TButton::Large);
  bar.Add(TBar::Label, TBar::Printing, Preview, TCommandBar::TButton::Large);
  bar.Add(TBar::Label, TBar::Printing, Check, TCommandBar::TButton::Large);
  bar.Add(TBar::Label, TBar::Printing, SelPrinter);
  // The printer's command, list and copies stack in one column, as small buttons do.
  bar.AddWidget(TBar::Label, TBar::Printing, FPrinterList, false);
  bar.AddWidget(TBar::Label, TBar::Printing, FCopiesBox, false);
  // The calibration commands get this object, and their Calibrate action joins the same bar group.
  FCalibration = new TCalibrationCommands(context, *this);
  bar.Add(TBar::Label, TBar::Printing, FCalibration->Calibrate);
  bar.AddToAppMenu(TAppMenuSection::Print, Print);
  bar.AddToAppMenu(TAppMenuSection::Print, Preview);
  bar.AddToAppMenu(TAppMenuSection::Print, Check);
}

int TPrintCommands::PrinterIndex() const { return FContext.Session.Environment().Options().PrintIndex; }

QString TPrintCommands::PagesFolder() const {
  const QString label = FContext.FileName();
  // An unsaved label uses the labels folder; a saved one uses its own file's folder.
  return label.isEmpty() ? FContext.Session.Environment().Folders().LabelsDir : QFileInfo(label).absolutePath();
}

bool TPrintCommands::UseChosenPrinter(TMVPrinter& printer) const {
  // A stored index outside the current list, -1 included, leaves the printer unchanged and returns
  // false.
  if (PrinterIndex() < 0 || PrinterIndex() >= printer.Printers().size()) return false;
  printer.SetPrinterIndex(PrinterIndex());
  return true;
}

int TPrintCommands::Copies() const { return FCopiesBox->value(); }

void TPrintCommands::FillPrinterList(const QStringList& names) {
  FPrinters = names;
  QMenu* menu = FPrinterList->menu();
  menu->clear();
  // Old actions leave the group as well as the menu, so the exclusive check spans only the new
  // list.
  for (QAction* old : FPrinterGroup->actions()) FPrinterGroup->removeAction(old);
  for (int i = 0; i < names.size(); ++i) {
    QAction* action = menu->addAction(names[i]);
    action->setCheckable(true);
    action->setToolTip(QString::number(i));
    FPrinterGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, i] { ChoosePrinter(i); });
  }
  // Re-applies the stored index to the new list, updating the button text and check.
  ChoosePrinter(PrinterIndex());
}

void TPrintCommands::ChoosePrinter(int index) {
  // The index is saved even when out of range; the button then shows the list's placeholder text
  // instead of a name.
  FContext.Session.Environment().Options().PrintIndex = index;
  const bool known = index >= 0 && index < FPrinters.size();
  FPrinterList->setText(known ? FPrinters[index] : FContext.Languages().Text(TMVLangText::MVTprprinterList));
  if (known) FPrinterGroup->actions()[index]->setChecked(true);
}

template <class F>
void TPrintCommands::Guarded(F&& run) {
  try {
    // Only EMvException is caught; its message goes to the front end and the command ends.
    run();
  } catch (const EMvException& e) {
    FContext.FrontEnd.ShowError(e.Message());
  }
}

void TPrintCommands::PrintJob(TMVPrintJob& job, TMVPrinter& printer, int index, int copies) {
  Guarded([&] {
    // The progress object lives for the whole print.
    const TFPrintProgress progress(job, FContext.Languages(), FContext.Window, ProgressAfterMs);
    // The printer's own calibration, when one is kept for its name.
    job.Calibration = {std::nullopt, &FContext.Session.Environment().Options().Calibrations};
    job.Print(printer, index, copies);
  });
}

void TPrintCommands::RunPrint() {
  const std::unique_ptr<TMVPrinter> printer = MakePrinter();
  TMVPrintJob job(FContext.Lab);
  job.SetActiveFilter(FContext.Session.Data(), FFilterId);
  // Printers come and go while the program runs: the list is asked again.
  const qsizetype installed = printer->Printers().size();
  // No printers, or a stored index past the end of the list, stop before printing with a message
  // telling which.
  if (installed == 0 || PrinterIndex() >= installed) {
    const TMVLangText message = installed == 0 ? TMVLangText::MVENoPrinter : TMVLangText::MVEPrinterGone;
    FContext.FrontEnd.ShowError(FContext.Languages().Text(message));
    return;
  }
  PrintJob(job, *printer, PrinterIndex(), Copies());
}

void TPrintCommands::RunPreview() {
  const std::unique_ptr<TMVPrinter> printer = MakePrinter();
  TMVPrintJob job(FContext.Lab);
  job.SetActiveFilter(FContext.Session.Data(), FFilterId);
  // pages is declared outside Guarded, so Close still runs after an error has been shown.
  TMVPreviewPages pages(job);
  Guarded([&] {
    // A false render ends the command without a window.
    if (!RenderPreview(pages, job, *printer)) return;
    TMvPrw window(pages, FContext.Languages(), FContext.FrontEnd, FContext.Window);
    // The handlers capture printer by reference; they run only during exec, while printer is still
    // alive.
    window.SetPrintHandler([this, &printer] { PrintFromPreview(*printer); });
    window.SaveFolder = PagesFolder();
    // The preview's check runs a preflight on a fresh job and shows each chosen problem in this
    // same window.
    window.SetCheckHandler([this, &window, &printer] {
      // The preview holds the filter for its pages: this job leaves it alone.
      TMVPrintJob checked(FContext.Lab);
      CheckJob(checked, *printer, [this, &window](const TMVPreflightProblem& problem) {
        window.ShowLabel(problem.Page, LabelOnPaper(FContext.Lab, problem));
      });
    });
    window.exec();
  });
  pages.Close();
}

bool TPrintCommands::RenderPreview(TMVPreviewPages& pages, TMVPrintJob& job, TMVPrinter& printer) {
  // Without the remembered printer the pages still show; only the driver
  // adjustment, which needs one, is left out.
  TMVPrinter* adjusted = UseChosenPrinter(printer) ? &printer : nullptr;
  const TFPrintProgress progress(job, FContext.Languages(), FContext.Window, ProgressAfterMs);
  return pages.Render(adjusted);
}

void TPrintCommands::RunCheck() {
  const std::unique_ptr<TMVPrinter> printer = MakePrinter();
  TMVPrintJob job(FContext.Lab);
  job.SetActiveFilter(FContext.Session.Data(), FFilterId);
  // Made at the first problem shown and kept for the next ones.
  std::optional<TMVPreviewPages> pages;
  CheckJob(job, *printer, [&](const TMVPreflightProblem& problem) {
    Guarded([&] {
      if (!pages) {
        pages.emplace(job);
        bool rendered = false;
        // Pages cancelled or failed half-way are not kept for the next choice.
        const auto dropUnrendered = qScopeGuard([&] {
          if (rendered) return;
          pages->Close();
          pages.reset();
        });
        // rendered stays false on a false result or an exception, and in both cases the guard
        // closes and drops the pages.
        rendered = RenderPreview(*pages, job, *printer);
        if (!rendered) return;
      }
      TMvPrw window(*pages, FContext.Languages(), FContext.FrontEnd, FContext.Window);
      window.SetPrintHandler([this, &printer] { PrintFromPreview(*printer); });
      window.SaveFolder = PagesFolder();
      window.ShowLabel(problem.Page, LabelOnPaper(FContext.Lab, problem));
      window.exec();
    });
  });
  // The shared pages are closed once, after the preflight dialog ends.
  if (pages) pages->Close();
}

void TPrintCommands::CheckJob(TMVPrintJob& job, TMVPrinter& printer,
                              const std::function<void(const TMVPreflightProblem&)>& show) {
  Guarded([&] {
    int dpi = kCheckDpi;
    // The chosen printer's horizontal resolution is used when it reports one; otherwise kCheckDpi.
    if (UseChosenPrinter(printer) && printer.DpiX() > 0) dpi = printer.DpiX();
    TMVPreflight preflight(job, dpi);
    // A false preflight run shows no dialog.
    if (!RunPreflight(preflight, job, FContext.Languages(), FContext.Window, ProgressAfterMs)) return;
    TFPreflight dialog(preflight, FContext.Languages(), FContext.Window);
    // The dialog calls show for each problem the user opens.
    dialog.OnShow = show;
    dialog.exec();
  });
}

void TPrintCommands::PrintFromPreview(TMVPrinter& printer) {
  // A CUPS printer first gets the print dialog on its device; cancelling it prints nothing.
  if (auto* cups = dynamic_cast<TMVCupsPrinter*>(&printer)) {
    QPrintDialog dialog(&cups->Device(), FContext.Window);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  // The preview holds the filter for its pages: this job leaves it alone.
  TMVPrintJob job(FContext.Lab);
  // Prints with index -1 and one copy rather than the bar's printer and copies count.
  PrintJob(job, printer, -1, 1);
}

void TPrintCommands::RunSelPrinter() {
  // The list is read again before the dialog, so printers added since start appear.
  FillPrinterList(MakePrinter()->Printers());
  TFSelPrinter dialog(FPrinters, PrinterIndex(), Copies(), FContext.Languages(), FContext.Window);
  dialog.SetCalibrateHandler([this](int index) { FCalibration->RunCalibrate(index); });
  if (dialog.exec() != QDialog::Accepted) return;
  // A negative index from the dialog keeps the current choice; the copies always take the dialog's
  // value.
  if (dialog.PrinterIndex() >= 0) ChoosePrinter(dialog.PrinterIndex());
  FCopiesBox->setValue(dialog.Copies());
}
