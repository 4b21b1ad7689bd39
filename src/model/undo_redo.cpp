// Undo and redo: bounded lists of steps, each a byte stream of the entries
// of one user action. An entry names its element by serial number, so a
// step still finds an element that was deleted and re-created since.
//
// Step: int32 entry count, int16 kind (0 changed, 1 inserted, 2 deleted),
// then entries: uint32 serial, followed (when the entry carries the element)
// by int32 byte count and the element's record with its kind byte.

#include "model/custom_lab.h"
#include "model/custom_layout.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "model/label_stream.h"
#include "model/mv_error.h"

namespace {
enum StepKind : int16_t { kChanged = 0, kInserted = 1, kDeleted = 2 };

void WriteEntry(TMVWriter& w, const TMVElement& e, bool withRecord) {
  w.UInt32(e.Serial());
  if (!withRecord) return;
  TMVWriter record;
  e.SaveToStream(record);
  w.Int32(static_cast<int32_t>(record.Data().size()));
  w.Raw(record.Data());
}

QByteArray ReadRecord(TMVReader& r) { return r.Raw(r.Int32()); }
}  // namespace

void TMVCustomLab::SetUnReState(int16_t value, int32_t n) {
  if (FUndoRedoState == -1 && n != 0) return;
  FUndoRedoState = value;
  FElementsAfected = n;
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
  if (notify) NotifyUndoRedo();
}

void TMVCustomLab::RecordUndo(int16_t kind, TMVElement* element) {
  if (!element || FUndoRedoState <= 0) return;
  TMVWriter w;
  if (FUndoRedoState == 1 || FUndoList.empty()) {
    // A step holds at least the entry that starts it, even when the count
    // was left at 0 (as loading does).
    w.Int32(std::max(1, FElementsAfected));
    w.Int16(kind);
    WriteEntry(w, *element, kind != kInserted);
    PushStep(FUndoList, w.Take());
    NotifyUndoRedo();
    return;
  }
  WriteEntry(w, *element, kind != kInserted);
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
  for (int32_t i = 0; i < n && !r.AtEnd(); ++i) {
    const uint32_t serial = r.UInt32();
    if (kind == kChanged) {
      const QByteArray record = ReadRecord(r);
      TMVElement* e = ElementBySerial(serial);
      if (!e) continue;
      WriteEntry(inverse, *e, true);
      TMVReader rr(record, kLabelFileVersion, 1);  // past the kind byte
      e->ClearOwned();
      e->LoadFromStream(rr);
      if (auto* layout = dynamic_cast<TMVCustomLayout*>(e)) layout->RealignMembers();
    } else if (removes) {
      TMVElement* e = ElementBySerial(serial);
      if (!e) continue;
      WriteEntry(inverse, *e, true);
      RemoveElement(e, false);
    } else {
      const QByteArray record = ReadRecord(r);
      TMVReader rr(record);
      auto e = MakeElement(static_cast<TMVEle>(rr.Byte()), this);
      if (!e) continue;
      e->LoadFromStream(rr);
      WriteEntry(inverse, *AddElementWithSerial(std::move(e), serial), false);
    }
  }
  SetUnReState(0, 0);
  // Undoing past a save changes the label as much as the edit did.
  FModified = true;
  RequestRepaint(kind == kChanged ? TMVRepaintKind::rkLayersBitmap : TMVRepaintKind::rkElements, true, QString());
  PushStep(to, inverse.Take());
  NotifyUndoRedo();
}

void TMVCustomLab::Undo() { ApplyStep(FUndoList, FRedoList, true); }
void TMVCustomLab::Redo() { ApplyStep(FRedoList, FUndoList, false); }
