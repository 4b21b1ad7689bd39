#pragma once

// The printing tab: how many labels, the cell printing starts at, the
// records to print when the label is bound to data, repetitions and the
// numeric field giving each record its own number of labels, the
// printer margins in the editor, and the counters.

#include "model/ui/prop_lab_page.h"

class QCheckBox;
class QComboBox;
class TCountersGroup;
class TMvSpinEditFloat;

class TPropLabPrint : public TPropLabPage {
  Q_OBJECT

 public:
  TPropLabPrint(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent);

  // The limits, enabled states and the fields offered as quantities follow
  // the sheet and the data binding.
  void ShowLimits();
  // Shows the cell printing starts at, which the miniature also sets.
  void ShowFirstCell();

 protected:
  void DoFill() override;

 private:
  bool BoundToData() const;
  void FillQuantityFields();

  TMvSpinEditFloat* FNumLabs = nullptr;
  TMvSpinEditFloat* FFirstCol = nullptr;
  TMvSpinEditFloat* FFirstRow = nullptr;
  TMvSpinEditFloat* FFirstLab = nullptr;
  TMvSpinEditFloat* FLastLab = nullptr;
  TMvSpinEditFloat* FRepetition = nullptr;
  QComboBox* FQuantityField = nullptr;  // first item: none
  QCheckBox* FShowMargins = nullptr;
  TCountersGroup* FCounters = nullptr;
};
