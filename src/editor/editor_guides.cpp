// Dragging a background guide by its marker on a ruler. While the drag
// lasts the guides are drawn in the selection layer, so moving them
// re-records only that layer.

#include "editor/custom_editor.h"
#include "model/custom_lab.h"

void TMVCustomEditor::GuideDragBegins() {
  if (!FLab) return;
  FDrawAlign = true;
  MarkLayers(true, true);
  UpdateEditor(false);
}

void TMVCustomEditor::GuideMoved() {
  if (!FLab) return;
  TMVBackSurf& back = FLab->BackSurf();
  const TMVDataRuler& data = FRulers.Data();
  if (data.AlignX() != back.AlignX()) back.SetAlignX(data.AlignX());
  if (data.AlignY() != back.AlignY()) back.SetAlignY(data.AlignY());
}

void TMVCustomEditor::GuideDragEnds() {
  if (!FLab) return;
  TMVBackSurf& back = FLab->BackSurf();
  FDrawAlign = false;
  MarkLayers(true, true);
  UpdateEditor(false);
  // The background kept the guide inside the label; the marker follows it.
  TMVDataRuler& data = FRulers.Data();
  data.PutAlignX(back.AlignX(), true);
  data.PutAlignY(back.AlignY(), true);
}
