// Undo and redo: bounded lists of steps, each a byte stream of the entries
// of one user action. An entry names its element by serial number, so a
// step still finds an element that was deleted and re-created since.
//
// Step: int32 entry count, int16 kind (0 changed, 1 inserted, 2 deleted,
// 3 reordered), then entries: uint32 serial, followed (when the entry
// carries the element) by int32 byte count, the element's record with its
// kind byte and its membership (uint32 serial of its layout or 0, uint16
// row, uint16 column: a record holds no membership, and a layout made again
// gets a new number), or for a reorder by the element's int32 index in the
// stacking order. An element made again goes to the back of that order.
// The count is that of the entries really recorded: a setter that
// finds its value unchanged records nothing, and the step must not then
// claim an entry it lacks.

#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
enum StepKind : int16_t { kChanged = 0, kInserted = 1, kDeleted = 2, kReordered = 3 };

struct TMembership {
  uint32_t Layout = 0;  // serial
  uint16_t Row = 0;
  uint16_t Col = 0;
};

TMembership ReadMembership(TMVReader& r) {
  TMembership m;
  m.Layout = r.UInt32();
  m.Row = r.UInt16();
  m.Col = r.UInt16();
  return m;
}

void WriteOrderEntry(TMVWriter& w, const TMVElement& e, int32_t index) {
  w.UInt32(e.Serial());
  w.Int32(index);
}

QByteArray ReadRecord(TMVReader& r) { return r.Raw(r.Int32()); }

bool IsLayout(const TMVElement& e) { return dynamic_cast<const TMVCustomLayout*>(&e) != nullptr; }

// The entry count at the start of a step.
void CountEntry(QByteArray& step) {
  TMVReader r(step);
  TMVWriter count;
  count.Int32(r.Int32() + 1);
  step.replace(0, 4, count.Data());
}
}  // namespace

void TMVCustomLab::WriteEntry(TMVWriter& w, const TMVElement& e, bool withRecord) const {
  w.UInt32(e.Serial());
  if (!withRecord) return;
  TMVWriter record;
  e.SaveToStream(record);
  w.Int32(static_cast<int32_t>(record.Data().size()));
  w.Raw(record.Data());
  const TMVCustomLayout* layout = e.IDLayout > 0 && !IsLayout(e) ? FindLayout(e.IDLayout) : nullptr;
  w.UInt32(layout ? layout->Serial() : 0);
  w.UInt16(layout ? e.RowLayout : 0);
  w.UInt16(layout ? e.ColLayout : 0);
}

void TMVCustomLab::RestoreMembership(TMVElement& e, uint32_t layoutSerial, uint16_t row, uint16_t col) {
  if (IsLayout(e)) return;
  auto* layout = dynamic_cast<TMVCustomLayout*>(ElementBySerial(layoutSerial));
  if (layout && e.IDLayout == layout->LayoutNumber() && e.RowLayout == row && e.ColLayout == col) return;
  if (e.IDLayout > 0)
    if (TMVCustomLayout* owner = FindLayout(e.IDLayout)) owner->RemoveMember(&e);
  e.ClearLayout();
  if (!layout) return;
  e.IDLayout = layout->LayoutNumber();
  e.RowLayout = row;
  e.ColLayout = col;
  layout->AddMember(&e);
}

void TMVCustomLab::SetUnReState(int16_t value, int32_t n) {
  if (FUndoRedoState == -1 && n != 0) return;
  FUndoRedoState = value;
  FElementsAfected = n;
  // State 1 announces a new step: entries of state 2 join only a step that
  // was started after it.
  if (value == 1) FStepOpen = false;
}

void TMVCustomLab::NotifyUndoRedo() {
  if (OnUndoRedoEvent && !FDestroying) OnUndoRedoEvent(this, FUndoList.empty(), FRedoList.empty());
}

void TMVCustomLab::PushStep(std::deque<QByteArray>& list, QByteArray step) {
  list.push_back(std::move(step));
  while (static_cast<int>(list.size()) > kUndoRedoCapacity) list.pop_front();
}

void TMVCustomLab::ClearUndoRedo(bool notify) {
  FUndoList.clear();
  FRedoList.clear();
  FStepOpen = false;
  if (notify) NotifyUndoRedo();
}

void TMVCustomLab::RecordUndo(int16_t kind, TMVElement* element) {
  if (!element || FUndoRedoState <= 0) return;
  TMVWriter w;
  if (kind == kReordered)
    WriteOrderEntry(w, *element, IndexOf(element));
  else
    WriteEntry(w, *element, kind != kInserted);
  if (FUndoRedoState == 1 || !FStepOpen || FUndoList.empty()) {
    TMVWriter step;
    step.Int32(1);
    step.Int16(kind);
    step.Raw(w.Data());
    PushStep(FUndoList, step.Take());
    FStepOpen = true;
    NotifyUndoRedo();
    return;
  }
  CountEntry(FUndoList.back());
  FUndoList.back().append(w.Data());
}

TMVElement* TMVCustomLab::AddElementWithSerial(std::unique_ptr<TMVElement> element, uint32_t serial) {
  element->SetSerial(serial);
  return AddElement(std::move(element));
}

void TMVCustomLab::ApplyStep(std::deque<QByteArray>& from, std::deque<QByteArray>& to, bool undo) {
  if (from.empty()) return;
  const QByteArray step = std::move(from.back());
  from.pop_back();
  TMVReader r(step);
  const int32_t n = r.Int32();
  const int16_t kind = r.Int16();
  // In the undo list inserted steps hold references and deleted steps hold
  // records; the inverse steps in the redo list hold the opposite.
  const bool removes = (kind == kInserted) == undo;
  TMVWriter inverse;
  inverse.Int32(n);
  inverse.Int16(kind);

  SetUnReState(-1, 0);
  // Elements are removed and given back their memberships only once every
  // entry is read: removing a layout frees its members, and a member may
  // come back before its layout does.
  std::vector<TMVElement*> doomed;
  std::vector<std::pair<TMVElement*, TMembership>> joins;
  for (int32_t i = 0; i < n && !r.AtEnd(); ++i) {
    const uint32_t serial = r.UInt32();
    if (kind == kReordered) {
      const int32_t index = r.Int32();
      TMVElement* e = ElementBySerial(serial);
      if (!e) continue;
      WriteOrderEntry(inverse, *e, IndexOf(e));
      MoveElement(e, index);
    } else if (kind == kChanged) {
      const QByteArray record = ReadRecord(r);
      const TMembership membership = ReadMembership(r);
      TMVElement* e = ElementBySerial(serial);
      if (!e) continue;
      WriteEntry(inverse, *e, true);
      TMVReader rr(record, kLabelFileVersion, 1);  // past the kind byte
      e->ClearOwned();
      e->LoadFromStream(rr);
      joins.emplace_back(e, membership);
    } else if (removes) {
      TMVElement* e = ElementBySerial(serial);
      if (!e) continue;
      WriteEntry(inverse, *e, true);
      doomed.push_back(e);
    } else {
      const QByteArray record = ReadRecord(r);
      const TMembership membership = ReadMembership(r);
      TMVReader rr(record);
      auto element = MakeElement(static_cast<TMVEle>(rr.Byte()), this);
      if (!element) continue;
      element->LoadFromStream(rr);
      TMVElement* e = AddElementWithSerial(std::move(element), serial);
      WriteEntry(inverse, *e, false);
      joins.emplace_back(e, membership);
    }
  }
  for (TMVElement* e : doomed) RemoveElement(e, false);
  for (const auto& [e, m] : joins) RestoreMembership(*e, m.Layout, m.Row, m.Col);
  for (const auto& [e, m] : joins)
    if (auto* layout = dynamic_cast<TMVCustomLayout*>(e); layout && kind == kChanged) layout->RealignMembers();
  SetUnReState(0, 0);
  FStepOpen = false;
  // Undoing past a save changes the label as much as the edit did.
  FModified = true;
  RequestRepaint(kind == kChanged ? TMVRepaintKind::rkLayersBitmap : TMVRepaintKind::rkElements, true, QString());
  PushStep(to, inverse.Take());
  NotifyUndoRedo();
}

void TMVCustomLab::Undo() { ApplyStep(FUndoList, FRedoList, true); }

void TMVCustomLab::RevertStep() {
  if (FUndoList.empty()) return;
  ApplyStep(FUndoList, FRedoList, true);
  FRedoList.pop_back();
  NotifyUndoRedo();
}
void TMVCustomLab::Redo() { ApplyStep(FRedoList, FUndoList, false); }
