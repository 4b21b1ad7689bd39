/*
 * Builds the printer list button and the copies box of the printing group and restores the saved
 * printer choice. Each printer name gets a checkable action in one exclusive group; triggering it
 * calls SetPrinter with that action's position. SetPrinter stores the index in the program options
 * and shows the printer's name on the button. PrinterIndex reads the index back from the options,
 * so the options are the only place the choice is kept.
 */
#include "app/printer_commands.h"

#include <QActionGroup>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "app/command.h"
#include "app/command_bar.h"
#include "app/command_icons.h"
#include "platform/environment.h"

namespace {
// Upper bound of the copies box; its lower bound is 1, so the box shows 1 until the user changes
// it.
constexpr int kMaxCopies = 9999;
}  // namespace

TPrinterCommands::TPrinterCommands(const TMVCommandContext& context, const QStringList& printers)
    : QObject(context.Window), FContext(context) {
  const TMVLanguages& languages = context.Languages();
  auto* menu = new QMenu(context.Window);
  auto* group = new QActionGroup(this);
  group->setObjectName(QStringLiteral("Printers"));
  for (int i = 0; i < printers.size(); ++i) {
    QAction* printer = menu->addAction(printers[i]);
    printer->setCheckable(true);
    // The tooltip carries the printer's index as a number, not its name.
    printer->setToolTip(QString::number(i));
    group->addAction(printer);
    // i is captured by value, so each action sets its own index rather than the loop's last one.
    connect(printer, &QAction::triggered, this, [this, i] { SetPrinter(i); });
    FPrinters.push_back(printer);
  }
  FList = new QToolButton(context.Window);
  FList->setObjectName(QStringLiteral("PrinterList"));
  FList->setMenu(menu);
  FList->setPopupMode(QToolButton::InstantPopup);
  FList->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FList->setIcon(CommandIcon(QStringLiteral("Print")));
  FList->setToolTip(languages.Text(TMVLangText::MVTprprinterList));
  KeepTranslatedTip(FList, TMVLangText::MVTprprinterList);
  FList->setAutoRaise(true);
  // With no printers the button is disabled and cannot open its empty menu.
  FList->setEnabled(!printers.isEmpty());
  FCopies = new QSpinBox(context.Window);
  FCopies->setObjectName(QStringLiteral("Copies"));
  FCopies->setRange(1, kMaxCopies);
  FCopies->setToolTip(languages.Text(TMVLangText::MVTprhintcopies));
  KeepTranslatedTip(FCopies, TMVLangText::MVTprhintcopies);
  context.Bar.AddWidget(TBar::Label, TBar::Printing, FList);
  context.Bar.AddWidget(TBar::Label, TBar::Printing, FCopies);
  // A printer removed since the index was saved falls back to the first.
  const int saved = context.Session.Environment().Options().PrintIndex;
  // For example, a saved index of 3 with two printers becomes 0. With no printers, 0 is still out
  // of range, so SetPrinter only shows the dash.
  SetPrinter(saved >= 0 && saved < printers.size() ? saved : 0);
}

void TPrinterCommands::SetPrinter(int index) {
  // An out-of-range index leaves the stored option and the checked action untouched; the button
  // then shows a dash instead of a name.
  if (index < 0 || index >= static_cast<int>(FPrinters.size())) {
    FList->setText(QStringLiteral("\u2014"));
    return;
  }
  // Only indexes that pass the range check are stored, so the option always names an existing
  // printer here.
  FContext.Session.Environment().Options().PrintIndex = index;
  FPrinters[static_cast<size_t>(index)]->setChecked(true);
  FList->setText(FPrinters[static_cast<size_t>(index)]->text());
}

int TPrinterCommands::PrinterIndex() const {
  // Without printers this returns -1 whatever the option holds; otherwise it returns the stored
  // option unchanged.
  return FPrinters.empty() ? -1 : FContext.Session.Environment().Options().PrintIndex;
}

int TPrinterCommands::Copies() const { return FCopies->value(); }
void TPrinterCommands::SetCopies(int copies) { FCopies->setValue(copies); }
