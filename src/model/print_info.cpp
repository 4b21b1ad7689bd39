/*
 * Copies, publishes and sets the print settings of a label; only Repetition and QuantityField
 * changes mark the owning label modified, and the first row and column are clamped by the owner's
 * measure.
 */
#include "model/print_info.h"

#include "model/custom_lab.h"

// Leaves the owner and the current job's values (pages, labels, detail search, requested page,
// fill type) unchanged.
void TMVPrintInfo::Assign(const TMVPrintInfo& s) {
  FFirstRow = s.FFirstRow;
  FFirstCol = s.FFirstCol;
  FFirstLab = s.FFirstLab;
  FColor = s.FColor;
  FLastLab = s.FLastLab;
  FLabs = s.FLabs;
  FRepetition = s.FRepetition;
  FPaperSize = s.FPaperSize;
  FOrient = s.FOrient;
  FQuantityField = s.FQuantityField;
  FMaLeft = s.FMaLeft;
  FMaTop = s.FMaTop;
  FMaRight = s.FMaRight;
  FMaBottom = s.FMaBottom;
  FWidth = s.FWidth;
  FHeight = s.FHeight;
  FDpiH = s.FDpiH;
  FDpiV = s.FDpiV;
}

const TMVPropList& TMVPrintInfo::Properties() const {
  using P = TMVProps<TMVPrintInfo>;
  // Built once and shared by every instance; margins, page size and resolution are not published.
  static const TMVPropList list({
      P::Color(QStringLiteral("MarginColor"), &TMVPrintInfo::MarginColor, &TMVPrintInfo::SetMarginColor),
      P::Int(QStringLiteral("NumLabs"), &TMVPrintInfo::NumLabs, &TMVPrintInfo::SetNumLabs),
      P::Int(QStringLiteral("Repetition"), &TMVPrintInfo::Repetition, &TMVPrintInfo::SetRepetition),
      P::Int(QStringLiteral("FirstRow"), &TMVPrintInfo::FirstRow, &TMVPrintInfo::SetFirstRow),
      P::Int(QStringLiteral("FirstCol"), &TMVPrintInfo::FirstCol, &TMVPrintInfo::SetFirstCol),
      P::Int(QStringLiteral("FirstLab"), &TMVPrintInfo::FirstLab, &TMVPrintInfo::SetFirstLab),
      P::Int(QStringLiteral("LastLab"), &TMVPrintInfo::LastLab, &TMVPrintInfo::SetLastLab),
      P::Int(QStringLiteral("PaperSize"), &TMVPrintInfo::PaperSize, &TMVPrintInfo::SetPaperSize),
      P::Int(QStringLiteral("Orientation"), &TMVPrintInfo::Orientation, &TMVPrintInfo::SetOrientation),
      P::WString(QStringLiteral("QuantityField"), &TMVPrintInfo::QuantityField, &TMVPrintInfo::SetQuantityField),
  });
  return list;
}

void TMVPrintInfo::SetRepetition(int32_t v) {
  // Values below 1 become 1, e.g. 0 gives one label per record.
  v = std::max(1, v);
  if (v == FRepetition) return;
  FRepetition = v;
  FOwner->SetModified(true);
}

void TMVPrintInfo::SetQuantityField(const QString& v) {
  const QString name = v.trimmed();
  if (name == FQuantityField) return;
  FQuantityField = name;
  // Stored in the file, unlike the first row and column of a run.
  FOwner->SetModified(true);
}

// A NuHor below 1 still allows 1, e.g. NuHor 0 with v 5 gives 1; the label is not marked modified.
void TMVPrintInfo::SetFirstRow(int32_t v) { FFirstRow = std::clamp(v, 1, std::max(1, FOwner->Measure().NuHor())); }

void TMVPrintInfo::SetFirstCol(int32_t v) { FFirstCol = std::clamp(v, 1, std::max(1, FOwner->Measure().NuVer())); }

// A last label of 0 is kept; otherwise it is raised, e.g. first 7 with last 5 makes last 7.
void TMVPrintInfo::SetFirstLab(int32_t v) {
  FFirstLab = v;
  if (FLastLab != 0 && FFirstLab > FLastLab) FLastLab = FFirstLab;
}
