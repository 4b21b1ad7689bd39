/*
 * Property grid for the editor's selection. It lists the leading properties that every selected
 * element shares, or the label's measure when nothing is selected, with the primary element's
 * values shown. Apply writes a new value to every target whose value differs and groups quick
 * successive edits into one undo step while FTimerUnRe runs. It then ends the editor's update
 * either at once or after FTimeRefresh milliseconds through FTimer, so that bursts of edits redraw
 * once. Rows scroll by whole items, and scrolling discards the single edit control.
 */
#include "editor/custom_inspector.h"

#include <QScrollBar>
#include <algorithm>

#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/element.h"
#include "model/front_end.h"
#include "surface/mv_exception.h"

namespace {
// The row height never goes below this, so the pictures and editors fit.
constexpr int kMinItemHeight = 26;
// The upper bound for the deferred repaint delay, in milliseconds.
constexpr int kMaxTimeRefresh = 2000;
// The split keeps this much of each column.
constexpr int kSplitMargin = 30;

// How many leading properties two lists share: the properties of their
// nearest common ancestor class, as every list starts with its base's.
size_t CommonPrefix(const TMVPropList& a, const TMVPropList& b) {
  // Example: the lists [A, B, C] and [a, B, D] give 2, because names match case-insensitively but
  // both the kind and the name must agree.
  const auto& x = a.Items();
  const auto& y = b.Items();
  size_t n = 0;
  while (n < x.size() && n < y.size() && x[n].Kind == y[n].Kind &&
         x[n].Name.compare(y[n].Name, Qt::CaseInsensitive) == 0)
    ++n;
  return n;
}
}  // namespace

TMVCustomInspector::TMVCustomInspector(QWidget* parent) : TMVBaseInspector(parent) {
  resize(225, 200);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setMouseTracking(true);
  // When this single-shot timer expires, grouping ends, so the next grouped edit starts a new undo
  // step.
  FTimerUnRe.setSingleShot(true);
  FTimerUnRe.setInterval(kUndoGroupMs);
  connect(&FTimerUnRe, &QTimer::timeout, this, [this] { FAllowUndo = true; });
  FTimer.setSingleShot(true);
  // This deferred EndUpdate pairs with the BeginUpdate made in Apply.
  connect(&FTimer, &QTimer::timeout, this, [this] {
    if (FEditor) FEditor->EndUpdate();
  });
}

TMVCustomInspector::~TMVCustomInspector() {
  FTimer.stop();
  FreeEditControl();
}

TMVCustomLab* TMVCustomInspector::Lab() const { return FEditor ? FEditor->Marvik() : nullptr; }

std::vector<TMVPersistent*> TMVCustomInspector::Targets() const {
  std::vector<TMVPersistent*> targets;
  TMVCustomLab* lab = Lab();
  if (!lab) return targets;
  // Targets are taken in selection order, so the primary element comes first and supplies the
  // values shown.
  for (int i = 1; i <= FEditor->GetSelectedCount(); ++i) targets.push_back(FEditor->GetSelected(i));
  // With nothing selected, the label's measure is inspected instead.
  if (targets.empty()) targets.push_back(&lab->Measure());
  return targets;
}

void TMVCustomInspector::AddExcludePropety(const QString& propName) {
  // Duplicates are ignored, even when they differ only in case.
  if (!FExcludeProp.contains(propName, Qt::CaseInsensitive)) FExcludeProp << propName;
}

void TMVCustomInspector::Inspect() {
  FPropArray.clear();
  FClickX = -1;
  FActiveProp = -1;
  FreeEditControl();
  // Typing groups into one step only on the rows it began on: the next
  // change of other rows (another selection, an undo) records its own.
  FAllowUndo = true;
  FTimerUnRe.stop();
  const std::vector<TMVPersistent*> targets = Targets();
  if (!targets.empty()) {
    const TMVPropList& list = targets.front()->Properties();
    size_t shown = list.Items().size();
    // Taking the smallest common prefix keeps only the properties that every target has.
    for (const TMVPersistent* t : targets) shown = std::min(shown, CommonPrefix(list, t->Properties()));
    const auto* element = dynamic_cast<const TMVElement*>(targets.front());
    const bool paragraph = element && element->ElementType() == TMVEle::deParagraph;
    for (size_t i = 0; i < shown; ++i) {
      const TMVPropInfo& info = list.Items()[i];
      if (FExcludeProp.contains(info.Name, Qt::CaseInsensitive)) continue;
      TMvProp row;
      row.Name = info.Name;
      row.TypeInfo = &info;
      row.Kind = PropKind(info, paragraph);
      row.Valor = info.Get(*targets.front());
      // Boolean values are normalised to true or false, so 0 and 1 from the getter compare like a
      // bool.
      if (row.Kind == TMVElementProp::epBoolean) row.Valor = row.Valor.toLongLong() != 0;
      if (row.Kind == TMVElementProp::epFontName) FFontName = row.Valor.toString();
      FPropArray.push_back(std::move(row));
    }
  }
  // Keeps the top row valid for the new list. For example, 10 rows with the top at 15 becomes 9,
  // and an empty list becomes 0.
  FTopProp = std::min(FTopProp, std::max(0, Count() - 1));
  UpdateScrollBar();
  viewport()->update();
}

void TMVCustomInspector::RereadValues() {
  const std::vector<TMVPersistent*> targets = Targets();
  if (targets.empty() || FPropArray.empty()) return;
  for (TMvProp& row : FPropArray) {
    // Every row is reread from the primary target only.
    row.Valor = row.TypeInfo->Get(*targets.front());
    if (row.Kind == TMVElementProp::epBoolean) row.Valor = row.Valor.toLongLong() != 0;
  }
}

void TMVCustomInspector::RefreshProperty(const QString& propName) {
  if (FPropArray.empty() || Targets().empty()) return;
  for (int i = 0; i < Count(); ++i) {
    TMvProp& row = FPropArray[static_cast<size_t>(i)];
    if (row.Name.compare(propName, Qt::CaseInsensitive) != 0) continue;
    const QVariant old = row.Valor;
    // This rereads every row, not just the named one, and then the loop stops at the first match.
    RereadValues();
    // Live update: an editor the user is not typing into follows the value.
    if (i == FActiveProp && FEditControl && !FEditControl->hasFocus() && old != row.Valor) ShowEditValue();
    break;
  }
  viewport()->update();
}

void TMVCustomInspector::Apply(const std::vector<QVariant>& values, bool grouped) {
  TMVCustomLab* lab = Lab();
  if (FActiveProp < 0 || !lab) return;
  TMvProp& row = FPropArray[static_cast<size_t>(FActiveProp)];
  const std::vector<TMVPersistent*> targets = Targets();
  // Only the targets whose value changes (case counts) take part in the step.
  std::vector<std::pair<TMVPersistent*, QVariant>> changes;
  for (size_t i = 0; i < targets.size(); ++i) {
    // A single value goes to every target; otherwise each target takes the value at its own index.
    const QVariant& v = values.size() == 1 ? values.front() : values[i];
    const QVariant current = row.TypeInfo->Get(*targets[i]);
    // The string and the type are both compared, so "abc" to "ABC" counts as a change, and so does
    // the same text in another type.
    if (current.toString() == v.toString() && current.typeId() == v.typeId()) continue;
    changes.emplace_back(targets[i], v);
  }
  if (changes.empty()) return;
  // A new undo step is started unless this is a grouped edit inside an open grouping window.
  const bool newStep = FAllowUndo || !grouped;
  FEditor->BeginUpdate();
  const auto n = static_cast<int32_t>(changes.size());
  for (size_t i = 0; i < changes.size(); ++i) {
    // In a new step, the first change passes 1 and the rest pass 2, each with n. Edits joining a
    // running group pass (0, 1) instead.
    if (newStep)
      lab->SetUnReState(i == 0 ? 1 : 2, n);
    else
      lab->SetUnReState(0, 1);
    try {
      SetPropValue(*changes[i].first, row.Name, changes[i].second);
    } catch (const EMvException& e) {
      // The setter refused the value and kept the element as it was.
      if (TMVFrontEnd* frontEnd = lab->FrontEnd()) frontEnd->ShowError(e.Message());
      // Targets already changed keep their new value; the remaining targets are skipped.
      break;
    }
  }
  // The first grouped edit opens the window; later grouped edits within kUndoGroupMs join its
  // step.
  if (grouped && FAllowUndo) {
    FAllowUndo = false;
    FTimerUnRe.start();
  }
  lab->SetUnReState(1, 1);
  RereadValues();
  EndChange();
  viewport()->update();
}

void TMVCustomInspector::EndChange() {
  // Restarting the single-shot timer pushes the repaint back, so a burst of changes ends in one
  // EndUpdate.
  if (FTimeRefresh <= 0)
    FEditor->EndUpdate();
  else
    FTimer.start(FTimeRefresh);
}

void TMVCustomInspector::SetTimeRefresh(int ms) {
  // Example: 5000 becomes 2000, and -1 becomes 0, which means an immediate repaint.
  FTimeRefresh = std::clamp(ms, 0, kMaxTimeRefresh);
  FTimer.stop();
  FTimer.setInterval(FTimeRefresh);
}

void TMVCustomInspector::SetSplitPos(int value) {
  FSplitWanted = value;
  FitSplit();
}

void TMVCustomInspector::FitSplit() {
  // The client width, known before the viewport is laid out.
  const int client = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
  // Each column keeps at least 30 pixels. For example, a client width of 200 with 190 wanted gives
  // 170. When the client is narrower than 60, the split falls back to 30.
  FSplit = std::max(kSplitMargin, std::min(FSplitWanted, client - kSplitMargin));
  if (FEditControl) FEditControl->setGeometry(GetVisibleItemRect(FActiveProp - FTopProp, true));
  viewport()->update();
}

void TMVCustomInspector::resizeEvent(QResizeEvent* event) {
  TMVBaseInspector::resizeEvent(event);
  FitSplit();
  UpdateScrollBar();
}

// The row height is the font height plus 3, but never below 26.
int TMVCustomInspector::ItemHeight() const { return std::max(kMinItemHeight, fontMetrics().height() + 3); }

int TMVCustomInspector::VisibleRows() const { return std::max(1, viewport()->height() / ItemHeight()); }

QRect TMVCustomInspector::GetVisibleItemRect(int vIndex, bool esData) const {
  const int h = ItemHeight();
  // The value column starts 2 pixels right of the split and the name column ends 3 pixels left of
  // it. The value rectangle stops one pixel short of the row's bottom.
  const QRect r = esData ? QRect(QPoint(FSplit + 2, 0), QPoint(viewport()->width() - 1, h - 2))
                         : QRect(QPoint(0, 0), QPoint(FSplit - 3, h - 1));
  // Rows stack by whole heights. For example, visible row 2 with a height of 26 starts at y 52.
  return r.translated(0, vIndex * h);
}

// Example: y 60 with a row height of 26 and a top row of 4 gives row 6.
int TMVCustomInspector::RowAt(int y) const { return FTopProp + y / ItemHeight(); }

void TMVCustomInspector::UpdateScrollBar() {
  QScrollBar* bar = verticalScrollBar();
  // Blocking the bar's signals keeps setValue from reaching scrollContentsBy, which would
  // otherwise discard the edit control.
  const QSignalBlocker block(bar);
  // Example: 30 rows with 10 visible gives a range of 0 to 21, which lets the last row scroll one
  // place above the bottom.
  bar->setRange(0, std::max(0, Count() - VisibleRows() + 1));
  bar->setPageStep(VisibleRows());
  bar->setValue(FTopProp);
}

void TMVCustomInspector::ScrollIntoView() {
  if (FActiveProp < FTopProp)
    FTopProp = FActiveProp;
  else if (FActiveProp >= FTopProp + VisibleRows())
    FTopProp = std::max(0, FActiveProp - VisibleRows() + 2);
  UpdateScrollBar();
  if (FEditControl) FEditControl->setGeometry(GetVisibleItemRect(FActiveProp - FTopProp, true));
  viewport()->update();
}

void TMVCustomInspector::scrollContentsBy(int, int) {
  // The top row follows the bar. The edit control is discarded rather than moved with the scroll.
  FTopProp = verticalScrollBar()->value();
  FreeEditControl();
  viewport()->update();
}
