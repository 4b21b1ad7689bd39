#pragma once

// The printing tab: how many labels, the cell printing starts at, the
// records to print when the label is bound to data, repetitions, the
// printer margins in the editor, and the counters.

#include "model/ui/prop_lab_page.h"

class QCheckBox;
class TCountersGroup;
class TMvSpinEditFloat;

class TPropLabPrint : public TPropLabPage {
  Q_OBJECT

 public:
  TPropLabPrint(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent);

  // The limits and enabled states follow the sheet and the data binding.
  void ShowLimits();
  // Shows the cell printing starts at, which the miniature also sets.
  void ShowFirstCell();

 protected:
  void DoFill() override;

 private:
  bool BoundToData() const;

  TMvSpinEditFloat* FNumLabs = nullptr;
  TMvSpinEditFloat* FFirstCol = nullptr;
  TMvSpinEditFloat* FFirstRow = nullptr;
  TMvSpinEditFloat* FFirstLab = nullptr;
  TMvSpinEditFloat* FLastLab = nullptr;
  TMvSpinEditFloat* FRepetition = nullptr;
  QCheckBox* FShowMargins = nullptr;
  TCountersGroup* FCounters = nullptr;
};
