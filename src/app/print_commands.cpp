#include "app/print_commands.h"

#include <QActionGroup>
#include <QMenu>
#include <QPrintDialog>
#include <QSpinBox>
#include <QToolButton>

#include "app/calibration_commands.h"
#include "app/command.h"
#include "app/command_bar.h"
#include "model/custom_lab.h"
#include "model/front_end.h"
#include "print/preview_pages.h"
#include "print/print_job.h"
#include "print/ui/preview_window.h"
#include "print/ui/printer_dialog.h"
#include "surface/cups_printer.h"

namespace {
constexpr TMVCommandInfo kPrint{"Print", TMVLangText::MVTprprint};
constexpr TMVCommandInfo kPreview{"Preview", TMVLangText::MVTprpreview};
constexpr TMVCommandInfo kSelPrinter{"SelPrinter", TMVLangText::MVTprselprint};
}  // namespace

TPrintCommands::TPrintCommands(const TMVCommandContext& context)
    : QObject(context.Window), MakePrinter([] { return std::make_unique<TMVCupsPrinter>(); }), FContext(context) {
  const TMVLanguages& languages = context.Languages();
  Print = MakeCommand(kPrint, languages, context.Window);
  Preview = MakeCommand(kPreview, languages, context.Window);
  SelPrinter = MakeCommand(kSelPrinter, languages, context.Window);
  connect(Print, &QAction::triggered, this, &TPrintCommands::RunPrint);
  connect(Preview, &QAction::triggered, this, &TPrintCommands::RunPreview);
  connect(SelPrinter, &QAction::triggered, this, &TPrintCommands::RunSelPrinter);

  FPrinterList = new QToolButton(context.Window);
  FPrinterList->setObjectName(QStringLiteral("PrinterList"));
  FPrinterList->setPopupMode(QToolButton::InstantPopup);
  FPrinterList->setToolButtonStyle(Qt::ToolButtonTextOnly);
  FPrinterList->setMenu(new QMenu(FPrinterList));
  FPrinterGroup = new QActionGroup(this);
  FCopiesBox = new QSpinBox(context.Window);
  FCopiesBox->setObjectName(QStringLiteral("CopiesBox"));
  FCopiesBox->setRange(1, TFSelPrinter::kMaxCopies);
  FCopiesBox->setValue(1);
  KeepTranslatedPrefix(FCopiesBox, TMVLangText::MVTprcopies, languages);
  FCopiesBox->setToolTip(languages.Text(TMVLangText::MVTprhintcopies));
  KeepTranslatedTip(FCopiesBox, TMVLangText::MVTprhintcopies);
  FPrinterList->setToolTip(languages.Text(TMVLangText::MVTprprinterList));
  KeepTranslatedTip(FPrinterList, TMVLangText::MVTprprinterList);
  FillPrinterList(MakePrinter()->Printers());
  TCommandBar& bar = context.Bar;
  bar.Add(TBar::Label, TBar::Printing, Print, TCommandBar::TButton::Large);
  bar.Add(TBar::Label, TBar::Printing, Preview, TCommandBar::TButton::Large);
  bar.Add(TBar::Label, TBar::Printing, SelPrinter);
  // The printer's command, list and copies stack in one column, as small buttons do.
  bar.AddWidget(TBar::Label, TBar::Printing, FPrinterList, false);
  bar.AddWidget(TBar::Label, TBar::Printing, FCopiesBox, false);
  FCalibration = new TCalibrationCommands(context, *this);
  bar.Add(TBar::Label, TBar::Printing, FCalibration->Calibrate);
  bar.AddToAppMenu(TAppMenuSection::Print, Print);
  bar.AddToAppMenu(TAppMenuSection::Print, Preview);
}

int TPrintCommands::PrinterIndex() const { return FContext.Session.Environment().Options().PrintIndex; }

int TPrintCommands::Copies() const { return FCopiesBox->value(); }

void TPrintCommands::FillPrinterList(const QStringList& names) {
  FPrinters = names;
  QMenu* menu = FPrinterList->menu();
  menu->clear();
  for (QAction* old : FPrinterGroup->actions()) FPrinterGroup->removeAction(old);
  for (int i = 0; i < names.size(); ++i) {
    QAction* action = menu->addAction(names[i]);
    action->setCheckable(true);
    action->setToolTip(QString::number(i));
    FPrinterGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, i] { ChoosePrinter(i); });
  }
  ChoosePrinter(PrinterIndex());
}

void TPrintCommands::ChoosePrinter(int index) {
  FContext.Session.Environment().Options().PrintIndex = index;
  const bool known = index >= 0 && index < FPrinters.size();
  FPrinterList->setText(known ? FPrinters[index] : FContext.Languages().Text(TMVLangText::MVTprprinterList));
  if (known) FPrinterGroup->actions()[index]->setChecked(true);
}

template <class F>
void TPrintCommands::Guarded(F&& run) {
  try {
    run();
  } catch (const EMvException& e) {
    FContext.FrontEnd.ShowError(e.Message());
  }
}

void TPrintCommands::PrintJob(TMVPrintJob& job, TMVPrinter& printer, int index, int copies) {
  Guarded([&] {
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
  // The remembered index goes unchecked: one that names no printer any more
  // fails with the printer's own error.
  PrintJob(job, *printer, PrinterIndex(), Copies());
}

void TPrintCommands::RunPreview() {
  const std::unique_ptr<TMVPrinter> printer = MakePrinter();
  TMVPrintJob job(FContext.Lab);
  job.SetActiveFilter(FContext.Session.Data(), FFilterId);
  TMVPreviewPages pages(job);
  Guarded([&] {
    // Without the remembered printer the pages still show; only the driver
    // adjustment, which needs one, is left out.
    TMVPrinter* adjusted = nullptr;
    if (PrinterIndex() >= 0 && PrinterIndex() < printer->Printers().size()) {
      printer->SetPrinterIndex(PrinterIndex());
      adjusted = printer.get();
    }
    bool rendered = false;
    {
      const TFPrintProgress progress(job, FContext.Languages(), FContext.Window, ProgressAfterMs);
      rendered = pages.Render(adjusted);
    }
    if (!rendered) return;
    TMvPrw window(pages, FContext.Languages(), FContext.FrontEnd, FContext.Window);
    window.SetPrintHandler([this, &printer] { PrintFromPreview(*printer); });
    window.exec();
  });
  pages.Close();
}

void TPrintCommands::PrintFromPreview(TMVPrinter& printer) {
  if (auto* cups = dynamic_cast<TMVCupsPrinter*>(&printer)) {
    QPrintDialog dialog(&cups->Device(), FContext.Window);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  // The preview holds the filter for its pages: this job leaves it alone.
  TMVPrintJob job(FContext.Lab);
  PrintJob(job, printer, -1, 1);
}

void TPrintCommands::RunSelPrinter() {
  FillPrinterList(MakePrinter()->Printers());
  TFSelPrinter dialog(FPrinters, PrinterIndex(), Copies(), FContext.Languages(), FContext.Window);
  dialog.SetCalibrateHandler([this](int index) { FCalibration->RunCalibrate(index); });
  if (dialog.exec() != QDialog::Accepted) return;
  if (dialog.PrinterIndex() >= 0) ChoosePrinter(dialog.PrinterIndex());
  FCopiesBox->setValue(dialog.Copies());
}
