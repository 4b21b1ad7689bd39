/*
 * Builds the printing tab: six count edits, a margins check box and the counters group. Each edit
 * writes its value, clamped to its limits, to the label's print info and marks the label modified.
 * ShowLimits ties the column and row limits to the sheet. It enables either the label count or the
 * record range, depending on whether the label is bound to extracted data.
 */
#include "model/ui/prop_lab_print.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "editor/float_edit.h"
#include "model/custom_lab.h"
#include "model/ui/counters_group.h"
#include "model/ui/form_group.h"
#include "model/ui/number_edits.h"

namespace {
// The first column and row run from 1 to at most 50; ShowLimits lowers the top to what the sheet
// holds.
constexpr TMVValueLimits kCellLimits{1, 50};
constexpr TMVValueLimits kLabelCountLimits{1, 3000};

int Count(const TMvSpinEditFloat* edit) { return static_cast<int>(edit->Clamp(edit->AsInteger())); }
}  // namespace

TPropLabPrint::TPropLabPrint(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent)
    : TPropLabPage(lab, texts, parent) {
  using T = TMVLangText;
  setObjectName(QStringLiteral("PrintPage"));
  FNumLabs = MakeCountEdit(this, "NumLabs", kLabelCountLimits);
  FFirstCol = MakeCountEdit(this, "FirstCol", kCellLimits);
  FFirstRow = MakeCountEdit(this, "FirstRow", kCellLimits);
  // From and to start with placeholder limits; ShowLimits sets their real maximum before DoFill
  // shows their values.
  FFirstLab = MakeCountEdit(this, "FirstLab", {1, 1});
  FLastLab = MakeCountEdit(this, "LastLab", {0, 0});
  FRepetition = MakeCountEdit(this, "Repetition", kLabelCountLimits);
  FShowMargins = new QCheckBox(Text(T::MvPLShowMargins), this);
  FShowMargins->setObjectName(QStringLiteral("ShowMargins"));
  FCounters = new TCountersGroup(lab, texts, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FormGroup(this, Text(T::MvPLTabPrint),
                              {{Text(T::MvPLNumLabs), FNumLabs},
                               {Text(T::MvPLFirstCol), FFirstCol},
                               {Text(T::MvPLFirstRow), FFirstRow},
                               {Text(T::MvPLPrintFrom), FFirstLab},
                               {Text(T::MvPLPrintTo), FLastLab},
                               {Text(T::MvPLRepetitions), FRepetition},
                               {QString(), FShowMargins}}));
  layout->addWidget(FCounters, 1);

  TMVPrintInfo& info = FLab.PrintInfo();
  const auto count = [this](TMvSpinEditFloat* edit, auto set) {
    connect(edit, &TMvSpinEditFloat::Changed, this, [this, edit, set] {
      Apply([&] {
        set(Count(edit));
        FLab.SetModified(true);
      });
    });
  };
  count(FNumLabs, [&info](int v) { info.SetNumLabs(v); });
  count(FFirstCol, [&info](int v) { info.SetFirstCol(v); });
  count(FFirstRow, [&info](int v) { info.SetFirstRow(v); });
  count(FFirstLab, [&info](int v) { info.SetFirstLab(v); });
  count(FLastLab, [&info](int v) { info.SetLastLab(v); });
  count(FRepetition, [&info](int v) { info.SetRepetition(v); });
  connect(FShowMargins, &QCheckBox::toggled, this, [this](bool on) {
    Apply([&] {
      FLab.ShowMargins = on;
      FLab.SetModified(true);
      // Margins change what the editor draws, so the whole label is repainted.
      FLab.RequestRepaint(TMVRepaintKind::rkAll, true, QString());
    });
  });
}

bool TPropLabPrint::BoundToData() const { return FLab.ExtractData && FLab.DataSet(); }

void TPropLabPrint::ShowLimits() {
  const TMVMeasure& m = FLab.Measure();
  const bool bound = BoundToData();
  // The column is capped by NuVer and the row by NuHor, each also by 50. For example, NuVer 4
  // allows a first column from 1 to 4.
  FFirstCol->SetMaxValue(std::min<double>(kCellLimits.Max, m.NuVer()));
  FFirstRow->SetMaxValue(std::min<double>(kCellLimits.Max, m.NuHor()));
  // Without data, from and to keep any value above their minimum.
  const int numLabs = FLab.PrintInfo().NumLabs();
  // When bound to data, from and to range up to the label count, for example up to 120 for 120
  // records. When unbound, each maximum is set to its own minimum.
  FFirstLab->SetMaxValue(bound ? numLabs : FFirstLab->MinValue());
  FLastLab->SetMaxValue(bound ? numLabs : FLastLab->MinValue());
  // The label count is typed in only when unbound; when bound, it follows the record count that
  // the data tab sets.
  FNumLabs->setEnabled(!bound);
  FFirstLab->setEnabled(bound);
  FLastLab->setEnabled(bound);
}

void TPropLabPrint::ShowFirstCell() {
  // The limits follow the sheet before the cell values are shown again.
  ShowLimits();
  Quietly([this] {
    FFirstCol->SetAsInteger(FLab.PrintInfo().FirstCol());
    FFirstRow->SetAsInteger(FLab.PrintInfo().FirstRow());
  });
}

void TPropLabPrint::DoFill() {
  const TMVPrintInfo& info = FLab.PrintInfo();
  ShowLimits();
  FNumLabs->SetAsInteger(info.NumLabs());
  FFirstCol->SetAsInteger(info.FirstCol());
  FFirstRow->SetAsInteger(info.FirstRow());
  FFirstLab->SetAsInteger(info.FirstLab());
  FLastLab->SetAsInteger(info.LastLab());
  FRepetition->SetAsInteger(info.Repetition());
  FShowMargins->setChecked(FLab.ShowMargins);
  FCounters->Fill();
}
