/*
 * Builds the printer selection dialog: a box of the given printer names, a copies box, OK and
 * Cancel, and a Calibrate button that stays hidden until SetCalibrateHandler supplies a handler.
 * PrinterIndex and Copies read straight from the two widgets, so they return whatever the boxes
 * hold when called, whether the dialog was accepted or not.
 */
#include "print/ui/printer_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/help_topic.h"
#include "platform/language_file.h"

TFSelPrinter::TFSelPrinter(const QStringList& printers, int index, int copies, const TMVLanguages& languages,
                           QWidget* parent)
    : QDialog(parent),
      FPrinters(new QComboBox(this)),
      FCopies(new QSpinBox(this)),
      FCalibrate(new QPushButton(languages.Text(TMVLangText::MVTprcalibrate) + QStringLiteral("..."), this)) {
  SetHelpTopic(this, THelpTopic::Printing);
  setObjectName(QStringLiteral("SelPrinter"));
  setWindowTitle(languages.Text(TMVLangText::MVTfoselprint));
  FPrinters->setObjectName(QStringLiteral("Printers"));
  FPrinters->addItems(printers);
  // An index outside the list, such as 5 with three printers, selects no entry, so PrinterIndex
  // returns -1 rather than some other printer.
  FPrinters->setCurrentIndex(index >= 0 && index < printers.size() ? index : -1);
  FPrinters->setMinimumWidth(260);
  FCopies->setObjectName(QStringLiteral("Copies"));
  FCopies->setRange(1, kMaxCopies);
  // Copies outside 1 ... kMaxCopies are brought into range: 0 shows as 1, 12000 as 9999.
  FCopies->setValue(std::clamp(copies, 1, kMaxCopies));
  FCopies->setToolTip(languages.Text(TMVLangText::MVTprhintcopies));
  auto* ok = new QPushButton(languages.Text(TMVLangText::MvOK), this);
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(languages.Text(TMVLangText::MvCancel), this);
  cancel->setObjectName(QStringLiteral("Cancel"));
  FCalibrate->setObjectName(QStringLiteral("Calibrate"));
  // Not auto-default, so Enter presses OK, the default button, even while Calibrate has the focus.
  FCalibrate->setAutoDefault(false);
  FCalibrate->hide();
  connect(FCalibrate, &QPushButton::clicked, this, [this] {
    // With no printer chosen (-1), the handler is not called.
    if (PrinterIndex() >= 0) FCalibrateHandler(PrinterIndex());
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* fields = new QFormLayout;
  fields->addRow(languages.Text(TMVLangText::MVTprprinter), FPrinters);
  fields->addRow(languages.Text(TMVLangText::MVTprcopies), FCopies);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FCalibrate);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
}

int TFSelPrinter::PrinterIndex() const { return FPrinters->currentIndex(); }

int TFSelPrinter::Copies() const { return FCopies->value(); }

void TFSelPrinter::SetCalibrateHandler(std::function<void(int printerIndex)> calibrate) {
  FCalibrateHandler = std::move(calibrate);
  // Without a handler the button is hidden, so the user cannot reach the call of an empty handler.
  FCalibrate->setVisible(FCalibrateHandler != nullptr);
}
