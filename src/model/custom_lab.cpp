/*
 * The label document: it owns the elements in stacking order, the counters and the settings
 * objects, and it forwards repaint and selection work to the editor when one is linked. Elements
 * get a serial when they are added, which undo steps and layouts use to find them, and an
 * identifier built from a stem and the first free number. Removing elements or counters also
 * unlinks them from layouts, selection and data elements. AskQuestions gathers question-text
 * elements and lets the front end and OnAskText fill their answers before printing.
 */
#include "model/custom_lab.h"

#include <QFileInfo>

#include "model/custom_layout.h"
#include "model/data_element.h"
#include "model/editor_link.h"
#include "model/element.h"
#include "model/element_factory.h"
#include "model/front_end.h"
#include "platform/ini_file.h"

// Each settings object is given this document as its owner.
TMVCustomLab::TMVCustomLab() : FBackSurf(this), FFrame(this), FMeasure(this), FTitle(this), FPrintInfo(this) {}

TMVCustomLab::~TMVCustomLab() {
  // The flag is set before the undo lists are cleared, and they are cleared without the undo
  // event.
  FDestroying = true;
  ClearUndoRedo(false);
  FElements.clear();
  FCounters.clear();
}

// Elements.

TMVElement* TMVCustomLab::GetElement(int elementNo) const {
  if (elementNo < 1 || elementNo > ElementCount()) return nullptr;
  return FElements[static_cast<size_t>(elementNo - 1)].get();
}

int TMVCustomLab::IndexOf(const TMVElement* element) const {
  for (size_t i = 0; i < FElements.size(); ++i)
    if (FElements[i].get() == element) return static_cast<int>(i);
  return -1;
}

TMVElement* TMVCustomLab::AddElement(std::unique_ptr<TMVElement> element) {
  // A zero serial takes the next number; a given serial is kept and raises the counter, e.g.
  // adding serial 5 when the counter is 3 makes the next new element 6.
  if (element->Serial() == 0) element->SetSerial(++FNextSerial);
  FNextSerial = std::max(FNextSerial, element->Serial());
  FElements.push_back(std::move(element));
  return FElements.back().get();
}

void TMVCustomLab::AssignNewID(TMVElement& element) const {
  element.SetIDRaw(NewElementID(element.IDStem(), element.ElementType()));
}

TMVElement* TMVCustomLab::CreateElement(TMVEle kind) {
  std::unique_ptr<TMVElement> element = MakeElement(kind, this);
  if (!element) return nullptr;
  AssignNewID(*element);
  element->AddFirstContent();
  return AddElement(std::move(element));
}

// Layouts release their members first. Without an editor the removal is recorded as undo kind 2;
// with an editor the element is unselected and repainted, and a layout member is also taken out of
// its layout. The selection is cleared before the erase below destroys the element.
bool TMVCustomLab::RemoveElement(TMVElement* element, bool update) {
  const int index = IndexOf(element);
  if (index < 0) return false;
  if (FSelected == element) FSelected = nullptr;
  auto* layout = dynamic_cast<TMVCustomLayout*>(element);
  if (layout) layout->ReleaseMembers();
  if (!FEditor) {
    RecordUndo(2, element);
  } else if (layout) {
    FEditor->Unselect(element);
    RequestRepaint(TMVRepaintKind::rkElements, true, QString());
  } else {
    if (element->IDLayout > 0)
      if (TMVCustomLayout* owner = FindLayout(element->IDLayout)) owner->RemoveMember(element);
    const bool wasSelected = element->IsSelected();
    FEditor->Unselect(element);
    RequestRepaint(LayerRepaint(wasSelected), true, QString());
  }
  FElements.erase(FElements.begin() + index);
  if (update && FEditor) FEditor->UpdateEditor(false);
  return true;
}

void TMVCustomLab::MoveElement(TMVElement* element, int newIndex) {
  const int index = IndexOf(element);
  if (index < 0) return;
  // Clamped against the count before removal, which is the last valid index after reinsertion;
  // e.g. with three elements, index 10 becomes 2, the back-most place.
  newIndex = std::clamp(newIndex, 0, ElementCount() - 1);
  auto owned = std::move(FElements[static_cast<size_t>(index)]);
  FElements.erase(FElements.begin() + index);
  FElements.insert(FElements.begin() + newIndex, std::move(owned));
}

void TMVCustomLab::Clear() {
  ClearUndoRedo();
  FSelected = nullptr;
  if (FEditor) FEditor->ClearSelection();
  FElements.clear();
  if (FEditor) RequestRepaint(TMVRepaintKind::rkLayersBitmap, true, QString());
}

TMVElement* TMVCustomLab::FindElement(const QString& id) const {
  for (const auto& e : FElements)
    if (e->ID().compare(id, Qt::CaseInsensitive) == 0) return e.get();
  return nullptr;
}

bool TMVCustomLab::ElementExists(const QString& id) const { return FindElement(id) != nullptr; }

bool TMVCustomLab::ElementByID(const QString& id) {
  TMVElement* element = FindElement(id);
  if (!element) return false;
  SetSelected(element);
  return true;
}

TMVElement* TMVCustomLab::ElementBySerial(uint32_t serial) const {
  for (const auto& e : FElements)
    if (e->Serial() == serial) return e.get();
  return nullptr;
}

// Counts up from 1 while the name is taken, trying at most one number per element of this kind;
// e.g. with Text1 and Text2 present it returns Text3.
QString TMVCustomLab::NewElementID(const QString& baseName, TMVEle kind) const {
  int n = 1;
  for (const auto& e : FElements) {
    if (e->ElementType() != kind) continue;
    if (!ElementExists(baseName + QString::number(n))) break;
    ++n;
  }
  return baseName + QString::number(n);
}

// With an editor the editor's selection is used and FSelected is left alone.
void TMVCustomLab::SetSelected(TMVElement* element) {
  if (FEditor) {
    FEditor->ClearSelection();
    if (element) FEditor->Select(element);
  } else {
    FSelected = element;
  }
}

// Counters.

TMVCounter* TMVCustomLab::GetCounter(int counterNo) const {
  if (counterNo < 1 || counterNo > CounterCount()) return nullptr;
  return FCounters[static_cast<size_t>(counterNo - 1)].get();
}

TMVCounter* TMVCustomLab::AddCounter() {
  FCounters.push_back(std::make_unique<TMVCounter>(this));
  return FCounters.back().get();
}

TMVCounter* TMVCustomLab::FindCounter(const QString& name) const {
  for (const auto& c : FCounters)
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c.get();
  return nullptr;
}

bool TMVCustomLab::RemoveCounter(TMVCounter* counter) {
  // Data elements bound to this counter by name are unbound before the counter is destroyed.
  auto it = std::find_if(FCounters.begin(), FCounters.end(), [&](const auto& c) { return c.get() == counter; });
  if (it == FCounters.end()) return false;
  for (const auto& e : FElements) {
    auto* data = dynamic_cast<TMVData*>(e.get());
    if (data && data->IsCounter() && data->FieldNameRaw() == counter->Name()) {
      data->SetIsCounter(false);
      data->SetFieldNameRaw(QString());
      data->SetDataRaw(false);
    }
  }
  FCounters.erase(it);
  return true;
}

void TMVCustomLab::ClearCounters() {
  while (!FCounters.empty()) FCounters.pop_back();
}

void TMVCustomLab::Reset() {
  // The elements and undo steps go first, then the counters, the data binding and the file state.
  Clear();
  ClearCounters();
  FCountLayouts = 0;
  ExtractData = false;
  SetDataSet(nullptr);
  SetDetail(nullptr);
  TableDatabase.clear();
  TableName.clear();
  TableFilter.clear();
  FVaDa = false;
  FFileVersion = kLabelFileVersion;
  FModified = false;
}

// Editor.

void TMVCustomLab::RequestRepaint(TMVRepaintKind kind, bool redraw, const QString& propName) {
  if (FEditor) FEditor->RequestRepaint(kind, redraw, propName);
}

// Layouts.

TMVCustomLayout* TMVCustomLab::FindLayout(int32_t number) const {
  for (const auto& e : FElements)
    if (auto* layout = dynamic_cast<TMVCustomLayout*>(e.get()); layout && layout->LayoutNumber() == number)
      return layout;
  return nullptr;
}

bool TMVCustomLab::AssignToLayout(TMVElement* element) {
  TMVCustomLayout* found = nullptr;
  for (const auto& e : FElements) {
    auto* layout = dynamic_cast<TMVCustomLayout*>(e.get());
    // The first layout in stacking order whose border meets the element's border is taken; a
    // layout never joins itself.
    if (layout && layout != element && layout->Border().Intersects(element->Border())) {
      found = layout;
      break;
    }
  }
  if (!found) return false;
  element->IDLayout = found->LayoutNumber();
  found->AddMember(element);
  // Gives the first row or column band that meets the element's frame, or 0 when there are fewer
  // than two bands; e.g. with three rows and a frame spanning rows 1 and 2 it gives 1.
  auto band = [&](int count, auto bandOf) -> uint16_t {
    if (count < 2) return 0;
    for (int i = 0; i < count; ++i)
      if (bandOf(i).Intersects(element->Frame())) return static_cast<uint16_t>(i);
    return 0;
  };
  element->RowLayout = band(found->RowCount(), [&](int i) { return found->RowBand(i); });
  element->ColLayout = band(found->ColCount(), [&](int i) { return found->ColBand(i); });
  return true;
}

// Questions asked before printing.

void TMVCustomLab::AskQuestions() {
  QString caption = QStringLiteral("WRITE ANSWER TO QUESTION");
  // The default caption is replaced by the dialogs/MvInputText entry of the translation file when
  // that file exists.
  if (!IniTranslate.isEmpty() && QFileInfo::exists(IniTranslate))
    caption = TIniFile(IniTranslate).ReadString(QStringLiteral("dialogs"), QStringLiteral("MvInputText"), caption);
  std::vector<TMVElement*> asked;
  std::vector<TMVQuestionText> questions;
  // Walks from the last index to the first, so the first question is the back-most element, and
  // OnAskText gets 1-based positions in that order.
  for (int i = ElementCount() - 1; i >= 0; --i) {
    TMVElement* e = ElementAt(i);
    if (e->ElementType() != TMVEle::deAskText) continue;
    asked.push_back(e);
    questions.push_back({e->ID(), GetPropValue(*e, QStringLiteral("Question")).toString(),
                         GetPropValue(*e, QStringLiteral("Answer")).toString()});
  }
  // The front end can edit the answers in place; OnAskText may change each one again before it is
  // stored on the element.
  if (FFrontEnd && !questions.empty()) FFrontEnd->AnswerQuestions(caption, questions);
  for (size_t i = 0; i < asked.size(); ++i) {
    QString& answer = questions[i].Answer;
    if (OnAskText) OnAskText(this, static_cast<int>(i) + 1, asked[i]->ID(), answer);
    SetPropValue(*asked[i], QStringLiteral("Answer"), answer);
  }
}
