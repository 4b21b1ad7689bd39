/*
 * Copies a ready-made sheet definition onto a label through its setters. The definition is first
 * passed through Limited(), and the editor is refreshed at the end.
 */
#include "model/label_definition_apply.h"

#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "platform/label_definition.h"

void AssignLabelDefinition(TMVCustomLab& lab, const TMVLabelDef& source) {
  const TMVLabelDef def = source.Limited();
  // A Units value outside 0..2 falls back to 0.
  const int units = def.Units >= 0 && def.Units <= 2 ? def.Units : 0;
  lab.SetUnits(static_cast<TMVUnits>(units));
  TMVMeasure& m = lab.Measure();
  m.SetPaperName(def.PaperName);
  const TMVPaperSize& paper = def.Paper();
  lab.PrintInfo().SetPaperSize(static_cast<int16_t>(paper.Code));
  // A user paper takes the definition's width and height. A listed paper takes its millimetre size
  // from the paper entry.
  if (def.UserPaper()) {
    m.SetPaperWidth(static_cast<float>(def.PaperWidth));
    m.SetPaperHeight(static_cast<float>(def.PaperHeight));
  } else {
    m.SetPaperSizeMM(paper.WidthMM, paper.HeightMM);
  }
  m.SetLabelType(def.LabelType == 1 ? TMVLabelType::ltCircle : TMVLabelType::ltRect);
  m.SetWidth(static_cast<float>(def.Width));
  // A round label's diameter is the definition's width; its height follows.
  if (def.LabelType != 1) m.SetHeight(static_cast<float>(def.Height));
  m.SetDiHor(static_cast<float>(def.DiHor));
  m.SetDiVer(static_cast<float>(def.DiVer));
  m.SetMarLeft(static_cast<float>(def.MarLeft));
  m.SetMarTop(static_cast<float>(def.MarTop));
  m.SetNuVer(def.NuVer);
  m.SetNuHor(def.NuHor);
  if (TMVEditorLink* editor = lab.Editor()) editor->UpdateEditor(true);
}
