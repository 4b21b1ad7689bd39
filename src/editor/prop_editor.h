#pragma once

// The editor properties dialog: guides, grid, selection colour and the
// rulers' size display. Its controls act on the editor at once; Cancel puts
// back every value it can change.

#include <QDialog>

#include "editor/color_swatch.h"
#include "editor/editor_types.h"
#include "model/model_types.h"
#include "platform/language_file.h"
#include "surface/color.h"

class QCheckBox;
class QRadioButton;
class TMvSpinEditFloat;
class TMVCustomEditor;

class TFPropEditor : public QDialog {
  Q_OBJECT

 public:
  TFPropEditor(TMVCustomEditor& editor, QWidget* parent = nullptr);

  // How the colour swatches ask for a colour; tests answer for the user.
  TColorSwatch::TChooser ChooseColor;

  void reject() override;

 private:
  // What Cancel restores.
  struct TSaved {
    float AlignX = 0;
    float AlignY = 0;
    bool ShowAlign = false;
    TColor AlignColor = 0;
    TColor GridColor = 0;
    TColor SelColor = 0;
    int32_t IncX = 0;
    int32_t IncY = 0;
    bool GridShow = false;
    TMVGridDraw GridStyle = TMVGridDraw::gdPoints;
    bool AdjustAligns = false;
    bool ShowSize = false;
    TColor SizeColor = 0;
    TMVSnap Snap = TMVSnap::snNone;
  };

  void Build();
  void Fill();
  // Runs a change made through a control, unless the controls are being filled.
  template <class F>
  void Apply(F change) {
    if (!FFilling) change();
  }

  TMVCustomEditor& FEditor;
  TMVLanguageFile FTexts;
  TSaved FSaved;
  bool FFilling = false;
  TMvSpinEditFloat* FAlignLeft = nullptr;
  TMvSpinEditFloat* FAlignTop = nullptr;
  TColorSwatch* FAlignColor = nullptr;
  QCheckBox* FShowLines = nullptr;
  QCheckBox* FAdjustLines = nullptr;
  TMvSpinEditFloat* FGridX = nullptr;
  TMvSpinEditFloat* FGridY = nullptr;
  TColorSwatch* FGridColor = nullptr;
  QCheckBox* FShowGrid = nullptr;
  QCheckBox* FSnapGrid = nullptr;
  TColorSwatch* FSelColor = nullptr;
  TColorSwatch* FSizeColor = nullptr;
  QCheckBox* FShowSize = nullptr;
  QRadioButton* FGridPoints = nullptr;
  QRadioButton* FGridLines = nullptr;
};
