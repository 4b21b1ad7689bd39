// The editor's own element clipboard: a count, then each copied element's
// record as label files hold it. Pasting makes new elements from the
// records, as one undo step.

#include "editor/custom_editor.h"
#include "elements/layout/col_row.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

void TMVCustomEditor::CopySelection() {
  if (!FLab || ElementsSelected.empty()) return;
  FCutEle = false;
  TMVWriter w;
  w.Int32(static_cast<int32_t>(ElementsSelected.size()));
  for (const TMVElement* e : ElementsSelected) e->SaveToStream(w);
  TempStream = w.Take();
}

void TMVCustomEditor::CutSelection() {
  if (!FLab || ElementsSelected.empty()) return;
  CopySelection();
  FCutEle = true;
  DeleteSelection();
}

void TMVCustomEditor::EmptyCopied() {
  TempStream.clear();
  FCutEle = false;
}

void TMVCustomEditor::PasteSelection(int x, int y) {
  if (!FLab || TempStream.isEmpty()) return;
  std::vector<std::unique_ptr<TMVElement>> made;
  try {
    TMVReader r(TempStream);
    const int32_t n = r.Int32();
    for (int32_t i = 0; i < n && !r.AtEnd(); ++i) {
      const auto kind = static_cast<TMVEle>(r.Byte());
      if (kind == TMVEle::deColRowLay) {
        // A layout's divider is no element of its own: its record is read
        // past so that the records after it stay in step.
        TMVColLayout(FLab, nullptr).LoadFromStream(r);
        continue;
      }
      auto e = MakeElement(kind, FLab);
      if (!e) break;  // nothing after an unknown kind can be found
      e->LoadFromStream(r);
      made.push_back(std::move(e));
    }
  } catch (const EMvError&) {
    // A damaged clipboard pastes the elements read before the damage.
  }
  if (made.empty()) return;
  const double step = FLab->Units() == TMVUnits::unINCH ? 0.1 : FLab->Units() == TMVUnits::unCM ? 0.2 : 2.0;
  std::vector<TMVElement*> pasted;
  for (auto& owned : made) {
    TMVElement* e = FLab->AddElement(std::move(owned));
    // Two elements of one label never share an identifier.
    if (FLab->FindElement(e->ID()) != e) e->SetID(FLab->NewElementID(e->IDStem(), e->ElementType()));
    if (x != 0 || y != 0) {
      const TPoint to{PixelToLabelX(x), PixelToLabelY(y)};
      const TPoint d = to - e->P1();
      e->SetP1Raw(to);
      if (e->P2().x >= 0) e->SetP2Raw(e->P2() + d);
    } else if (!FCutEle) {
      e->Move(step, step);
    }
    e->ClearLayout();
    pasted.push_back(e);
  }
  RecordStep(pasted, 1);
  EndStep();
  FLab->SetModified(true);
  MarkLayers(true, false);
  UpdateEditor(false);
}
