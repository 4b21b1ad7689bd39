/*
 * Builds the label properties dialog from its tab pages, each of which writes straight to the
 * label. It also wires the signals that keep the printing tab's limits in step with the sheet and
 * the data. The pages are filled only after all of them are built and connected. Closing validates
 * the label and reports any error, but the dialog closes anyway; destruction stores the sizes
 * tab's label name.
 */
#include "model/ui/prop_lab.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/custom_lab.h"
#include "model/front_end.h"
#include "model/ui/prop_lab_back.h"
#include "model/ui/prop_lab_data.h"
#include "model/ui/prop_lab_print.h"
#include "model/ui/prop_lab_sizes.h"
#include "platform/help_topic.h"
#include "surface/mv_exception.h"

TFPropLab::TFPropLab(TMVCustomLab& lab, int tab, const TMVPrinter* printer, QWidget* parent)
    : QDialog(parent), FLab(lab) {
  SetHelpTopic(this, THelpTopic::LabelSettings);
  using T = TMVLangText;
  setObjectName(QStringLiteral("FPropLab"));
  if (!lab.IniTranslate.isEmpty()) FTexts.Load(lab.IniTranslate);
  setWindowTitle(FTexts.Text(T::MvPLCaption));
  FTabs = new QTabWidget(this);
  FSizes = new TPropLabSizes(lab, FTexts, printer, FTabs);
  FPrint = new TPropLabPrint(lab, FTexts, FTabs);
  FBack = new TPropLabBack(lab, FTexts, ChooseColor, FTabs);
  FTabs->addTab(FSizes, FTexts.Text(T::MvPLTabSizes));
  FTabs->addTab(FPrint, FTexts.Text(T::MvPLTabPrint));
  FTabs->addTab(FBack, FTexts.Text(T::MvPLTabBack));
  // The data tab exists only when the label has data access. Otherwise FData stays null and the
  // dialog has three tabs.
  if (lab.DataAccessType != TMVDataAccessType::daNone) {
    FData = new TPropLabData(lab, FTexts, FTabs);
    FTabs->addTab(FData, FTexts.Text(T::MvPLTabData));
    connect(FData, &TPropLabData::DataChanged, FPrint, &TPropLabPrint::ShowLimits);
  }
  connect(FSizes, &TPropLabSizes::SheetChanged, FPrint, &TPropLabPrint::ShowLimits);
  // The miniature's clicks and the sheet change the first cell behind the
  // printing tab's back: it shows it again when it comes up.
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (FTabs->widget(index) == FPrint) FPrint->ShowFirstCell();
    if (FTabs->widget(index) == FSizes) FSizes->ShowMiniature();
  });

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(FTexts.Text(T::MvPLClose), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Close"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FTabs);
  layout->addWidget(buttons);

  FSizes->Fill();
  FPrint->Fill();
  FBack->Fill();
  if (FData) FData->Fill();
  // A tab index beyond the pages present, such as 3 without data access, falls back to the sizes
  // tab.
  const bool known = tab >= 0 && tab < FTabs->count();
  FTabs->setCurrentIndex(known ? tab : static_cast<int>(TPropLabTab::tbSizes));
}

TFPropLab::~TFPropLab() { FLab.Measure().SetLabelName(FSizes->LabelName()); }

void TFPropLab::done(int result) {
  try {
    // A validation error is shown, but done still closes the dialog with the given result.
    FLab.ValidData(false, false);
  } catch (const EMvException& e) {
    if (TMVFrontEnd* frontEnd = FLab.FrontEnd()) frontEnd->ShowError(e.Message());
  }
  QDialog::done(result);
}
