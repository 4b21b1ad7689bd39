// The editor's own element clipboard: a count, then each copied element's
// record as label files hold it. Pasting makes new elements from the
// records, as one undo step.

#include <algorithm>

#include "editor/custom_editor.h"
#include "elements/layout/col_row.h"
#include "model/custom_lab.h"
#include "model/custom_layout.h"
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
  // Membership is no part of a record; a member copied with its layout
  // remembers which record that layout is and its cell.
  FCopiedCells.clear();
  for (const TMVElement* e : ElementsSelected) {
    TMVCopiedCell cell;
    cell.Member = e->IDLayout > 0 && e->ElementType() != TMVEle::deColRowLay;
    const auto layout = std::ranges::find_if(ElementsSelected, [e](const TMVElement* l) {
      const auto* layout = dynamic_cast<const TMVCustomLayout*>(l);
      return layout && e->IDLayout > 0 && layout->LayoutNumber() == e->IDLayout;
    });
    if (cell.Member && layout != ElementsSelected.end())
      cell = {true, static_cast<int>(layout - ElementsSelected.begin()), e->RowLayout, e->ColLayout};
    FCopiedCells.push_back(cell);
  }
}

void TMVCustomEditor::CutSelection() {
  if (!FLab || ElementsSelected.empty()) return;
  CopySelection();
  FCutEle = true;
  DeleteSelection();
}

void TMVCustomEditor::EmptyCopied() {
  TempStream.clear();
  FCopiedCells.clear();
  FCutEle = false;
}

void TMVCustomEditor::PasteSelection(int x, int y) {
  if (!FLab || TempStream.isEmpty()) return;
  // Each new element with the number of the record it was read from.
  std::vector<std::pair<int, std::unique_ptr<TMVElement>>> made;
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
      made.emplace_back(i, std::move(e));
    }
  } catch (const EMvError&) {
    // A damaged clipboard pastes the elements read before the damage.
  }
  if (made.empty()) return;
  const double step = FLab->Units() == TMVUnits::unINCH ? 0.1 : FLab->Units() == TMVUnits::unCM ? 0.2 : 2.0;
  std::vector<TMVElement*> pasted;
  std::vector<int> records;
  for (auto& [record, owned] : made) {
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
    pasted.push_back(e);
    records.push_back(record);
  }
  RecordStep(pasted, 1);
  JoinPastedLayouts(pasted, records);
  EndStep();
  FLab->SetModified(true);
  MarkLayers(true, false);
  UpdateEditor(false);
}

void TMVCustomEditor::JoinPastedLayouts(const std::vector<TMVElement*>& pasted, const std::vector<int>& records) {
  std::vector<TMVCustomLayout*> layouts;
  for (size_t i = 0; i < pasted.size(); ++i) {
    TMVElement* e = pasted[i];
    const auto record = static_cast<size_t>(records[i]);
    const TMVCopiedCell cell = record < FCopiedCells.size() ? FCopiedCells[record] : TMVCopiedCell{};
    const auto owner = std::ranges::find(records, cell.Layout);
    auto* layout = owner == records.end()
                       ? nullptr
                       : dynamic_cast<TMVCustomLayout*>(pasted[static_cast<size_t>(owner - records.begin())]);
    if (auto* self = dynamic_cast<TMVCustomLayout*>(e)) layouts.push_back(self);
    if (layout) {
      // The copy joins the pasted layout, whose number is its own, in the
      // cell the original held.
      e->IDLayout = layout->LayoutNumber();
      e->RowLayout = cell.Row;
      e->ColLayout = cell.Col;
      layout->AddMember(e);
    } else if (cell.Member) {
      // A member pasted without its layout is free, so that placing it
      // again never attaches it to the layout it was copied from.
      e->SetEleAlignRaw(TMVEleAlign::eaNone);
    }
  }
  for (TMVCustomLayout* layout : layouts) layout->RealignMembers();
}
