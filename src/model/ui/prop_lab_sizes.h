#pragma once

// The sizes tab: the label's name, size, gaps, margins, rows and columns,
// the paper with its orientation, the shape, and the sheet miniature whose
// cells choose where printing starts.

#include "model/ui/prop_lab_page.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class TMvSpinEditFloat;
class TMVPrinter;
class TMVSheetMiniature;

class TPropLabSizes : public TPropLabPage {
  Q_OBJECT

 public:
  TPropLabSizes(TMVCustomLab& lab, const TMVLanguageFile& texts, const TMVPrinter* printer, QWidget* parent);

  // The name as typed; the dialog stores it when it closes.
  QString LabelName() const;
  void ShowMiniature();

 signals:
  // The rows or columns changed: where printing may start changed too.
  void SheetChanged();

 protected:
  void DoFill() override;

 private:
  void Build();
  void ChoosePaper(int index);
  void ShowPaperSize();

  const TMVPrinter* FPrinter;
  QLineEdit* FName = nullptr;
  TMvSpinEditFloat* FWidth = nullptr;
  TMvSpinEditFloat* FHeight = nullptr;
  TMvSpinEditFloat* FDiHor = nullptr;
  TMvSpinEditFloat* FDiVer = nullptr;
  TMvSpinEditFloat* FMarLeft = nullptr;
  TMvSpinEditFloat* FMarTop = nullptr;
  TMvSpinEditFloat* FRows = nullptr;
  TMvSpinEditFloat* FColumns = nullptr;
  QComboBox* FPaper = nullptr;
  TMvSpinEditFloat* FPaperWidth = nullptr;
  TMvSpinEditFloat* FPaperHeight = nullptr;
  QRadioButton* FPortrait = nullptr;
  QRadioButton* FLandscape = nullptr;
  QRadioButton* FRectangular = nullptr;
  QRadioButton* FCircular = nullptr;
  TMvSpinEditFloat* FInnerCircle = nullptr;
  TMVSheetMiniature* FMiniature = nullptr;
};
