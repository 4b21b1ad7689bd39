// Alignment lines: while one element is selected, dotted segments join its
// anchor points to every other element's points that share an x or a y. A
// drag compares the box it would drop instead, and the drop lands on the
// first coordinate matched.

#include "editor/back_lab.h"
#include "editor/custom_editor.h"
#include "model/custom_lab.h"
#include "model/element.h"

namespace {
// A negative coordinate marks an unplaced point, such as the unused second point of a one-point
// element.
bool Placed(TPoint p) { return p.x >= 0 && p.y >= 0; }
}  // namespace

bool TMVCustomEditor::ShowsAlignLines() const {
  return FShowLines && FLab && GetSelectedCount() == 1 && GetSelect()->ElementType() != TMVEle::deColRowLay;
}

void TMVCustomEditor::RefreshAlignLines() {
  auto& lines = FBackLab->RefLines;
  // Repaint if old lines must be erased or new ones drawn; with neither, no paint happens.
  const bool had = !lines.empty();
  lines.clear();
  if (ShowsAlignLines()) {
    const TMVElement* e = GetSelect();
    const TMVPoints a = e->GetPoints();
    auto pixel = [this](TPoint l) { return TPoint{LabelToPixelX(l.x), LabelToPixelY(l.y)}; };
    for (int i = 0; i < FLab->ElementCount(); ++i) {
      const TMVElement* other = FLab->ElementAt(i);
      if (other == e) continue;
      const TMVPoints b = other->GetPoints();
      // Each of the selected element's two points is paired with each of the other's two, giving
      // up to four segments per element, joined in pixel coordinates.
      for (const TPoint p : {a.P1, a.P2})
        for (const TPoint q : {b.P1, b.P2})
          if (Placed(p) && Placed(q) && (p.x == q.x || p.y == q.y)) lines.emplace_back(pixel(p), pixel(q));
    }
  }
  if (had || !lines.empty()) Paint();
}

void TMVCustomEditor::MovingAlignLines(const TMVElement& e, const TRect& box) {
  TMVBackLab& c = *FBackLab;
  c.RefLines.clear();
  // ChkPts holds the matched x and y for the dragged first point (slots 0, 1) and second point
  // (slots 2, 3); -1 means no match.
  c.ChkPts = {-1, -1, -1, -1};
  if (!ShowsAlignLines()) return;
  const TMVPoints a = e.GetHandlePoints(box);
  for (int i = 0; i < FLab->ElementCount(); ++i) {
    const TMVElement* other = FLab->ElementAt(i);
    if (other == &e) continue;
    const TMVPoints b = other->GetHandlePoints(other->Border());
    const TMVPoints values = other->GetPoints();
    const std::array<TPoint, 2> mine{a.P1, a.P2};
    // Each of the other element's handle points, compared on screen, is paired with its stored
    // label coordinate, which is what a snap takes.
    const std::array<std::pair<TPoint, TPoint>, 2> theirs{{{b.P1, values.P1}, {b.P2, values.P2}}};
    for (size_t k = 0; k < mine.size(); ++k)
      for (const auto& [q, value] : theirs) {
        const TPoint p = mine[k];
        if (!Placed(p) || !Placed(q)) continue;
        if (p.x == q.x) {
          // Only the first match for a slot is kept, in element order; later matches add lines but
          // never change the kept value.
          if (c.ChkPts[2 * k] < 0) c.ChkPts[2 * k] = value.x;
          c.RefLines.emplace_back(p, q);
        }
        if (p.y == q.y) {
          if (c.ChkPts[2 * k + 1] < 0) c.ChkPts[2 * k + 1] = value.y;
          c.RefLines.emplace_back(p, q);
        }
      }
  }
}

void TMVCustomEditor::SnapToAlignLines(TMVElement& e) {
  const auto& k = FBackLab->ChkPts;
  const TMVPoints p = e.GetPoints();
  // Each coordinate takes the kept match or keeps its own: ChkPts {500, -1, -1, -1} sets P1.x to
  // 500 and leaves P1.y.
  auto pick = [](int32_t kept, int32_t own) { return kept >= 0 ? kept : own; };
  if (k[0] >= 0 || k[1] >= 0) e.SetPoint1(pick(k[0], p.P1.x), pick(k[1], p.P1.y));
  // The second point is snapped only when the element has one placed.
  if (Placed(p.P2) && (k[2] >= 0 || k[3] >= 0)) e.SetPoint2(pick(k[2], p.P2.x), pick(k[3], p.P2.y));
}
