#pragma once

// The background tab: background style, gradient colours, picture file and
// whether the background prints; and the frame drawn around every label.

#include "editor/color_swatch.h"
#include "model/ui/prop_lab_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TMvSpinEditFloat;

class TPropLabBack : public TPropLabPage {
  Q_OBJECT

 public:
  TPropLabBack(TMVCustomLab& lab, const TMVLanguageFile& texts, const TColorSwatch::TChooser& chooseColor,
               QWidget* parent);

 protected:
  void DoFill() override;

 private:
  void SetFileImage(const QString& fileName);
  void ChooseFileImage();

  QComboBox* FStyle = nullptr;
  TColorSwatch* FColor = nullptr;
  TColorSwatch* FToColor = nullptr;
  QLineEdit* FFileImage = nullptr;
  QString FTriedImage;  // the name last given to the background
  QCheckBox* FPrint = nullptr;
  QComboBox* FFrameStyle = nullptr;
  TColorSwatch* FFrameColor = nullptr;
  TMvSpinEditFloat* FDist1 = nullptr;
  TMvSpinEditFloat* FDist2 = nullptr;
  TMvSpinEditFloat* FPenWidth = nullptr;
  TMvSpinEditFloat* FRadio = nullptr;
};
