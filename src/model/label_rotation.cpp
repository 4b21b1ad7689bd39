// Turning the whole label by 90 degrees, elements included.

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/element.h"

namespace {
int NextAngle(int angle, bool left) {
  switch (angle) {
    case 0:
      return left ? 90 : 270;
    case 90:
      return left ? 180 : 0;
    case 180:
      return left ? 270 : 90;
    case 270:
      return left ? 0 : 180;
    default:
      return angle;
  }
}
}  // namespace

void TMVCustomLab::Rotate(bool left) {
  FMeasure.SetPaperRaw(FMeasure.PaperHeightRaw(), FMeasure.PaperWidthRaw());
  FMeasure.SetRaw(FMeasure.HeightRaw(), FMeasure.WidthRaw());
  // The sheet turns with the label: its rows become columns and the margins
  // and gaps follow, or labels that fitted the paper would fall off it.
  FMeasure.SetMarginsRaw(FMeasure.MarTopRaw(), FMeasure.MarLeftRaw(), FMeasure.DiVerRaw(), FMeasure.DiHorRaw());
  FMeasure.SetCountsRaw(FMeasure.NuVer(), FMeasure.NuHor());
  const int32_t firstRow = FPrintInfo.FirstRow();
  FPrintInfo.SetFirstRow(FPrintInfo.FirstCol());
  FPrintInfo.SetFirstCol(firstRow);
  const int32_t newWidth = FMeasure.WidthRaw();
  const int32_t newHeight = FMeasure.HeightRaw();
  auto turn = [&](TPoint p) -> TPoint { return left ? TPoint{p.y, newHeight - p.x} : TPoint{newWidth - p.y, p.x}; };
  for (const auto& e : FElements) {
    e->SetAngleRaw(NextAngle(e->Angle(), left));
    e->SetP1Raw(turn(e->P1()));
    if (e->SelType() != TMVSelType::stPoint) {
      e->SetP2Raw(turn(e->P2()));
      e->NormalizePoints();
    }
    e->Rotated();
  }
  if (FEditor) {
    FEditor->LabelSizeChanged();
    FEditor->UpdateEditor(false);
  }
  FModified = true;
}

void TMVCustomLab::RotateLeft() { Rotate(true); }
void TMVCustomLab::RotateRight() { Rotate(false); }
