/*
 * Turned geometry for bar and module drawing: every coordinate is clamped by Coord, TTurn rotates
 * points about an anchor, and rectangles are only filled at right angles. TTurnedFills collects
 * the rectangles so a symbol is filled in one call. DrawModules merges dark modules into
 * horizontal runs and extends identical runs downward before handing them to the fills.
 * DrawInvalidMark draws the crossed placeholder box.
 */
#include "barcodes/turned_drawing.h"

#include <algorithm>

#include "model/rotation.h"
#include "surface/surface.h"

namespace {
constexpr int64_t kCoordLimit = 10'000'000;
}  // namespace

// Clamps to ±10,000,000 hundredths of a millimetre, that is ±100 m; for example 3e9 becomes
// 10,000,000.
int32_t Coord(int64_t v) { return static_cast<int32_t>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

TPoint Offset(TPoint p, TPoint po) {
  // Each part is clamped before the addition, so the sum is at most 2e7 and fits in 64 bits before
  // it is clamped again.
  return {Coord(int64_t{Coord(p.x)} + Coord(po.x)), Coord(int64_t{Coord(p.y)} + Coord(po.y))};
}

TTurn::TTurn(TPoint anchor, int angle) : FAnchor{Coord(anchor.x), Coord(anchor.y)}, FAngle(angle) {}

// Compared exactly, so 360 or -90 are not right angles, and Fill and Add draw nothing at them.
bool TTurn::RightAngle() const { return FAngle == 0 || FAngle == 90 || FAngle == 180 || FAngle == 270; }

TPoint TTurn::Point(int64_t x, int64_t y) const { return RotatePoint({Coord(x), Coord(y)}, FAnchor, FAngle); }

TRect TTurn::Rect(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
  const TPoint a = Point(left, top);
  const TPoint b = Point(right, bottom);
  // Turning can swap the corners (at 180 degrees left and right exchange), so the rectangle is
  // normalised before use.
  return TRect{a.x, a.y, b.x, b.y}.Normalized();
}

void TTurn::Fill(TMVSurface& surface, int64_t left, int64_t top, int64_t right, int64_t bottom) const {
  if (!RightAngle()) return;
  const TRect r = Rect(left, top, right, bottom);
  if (!r.IsEmpty()) surface.FillRect(r);
}

void TTurnedFills::Add(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  // Nothing is collected at other angles, and rectangles that come out empty are skipped.
  if (!FTurn.RightAngle()) return;
  const TRect r = FTurn.Rect(left, top, right, bottom);
  if (!r.IsEmpty()) FRects.push_back(r);
}

void TTurnedFills::Fill(TMVSurface& surface) {
  surface.FillRects(FRects);
  // The list is cleared so the same object can gather another batch.
  FRects.clear();
}

void TTurn::Line(TMVSurface& surface, int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
  const TPoint a = Point(x1, y1);
  const TPoint b = Point(x2, y2);
  surface.MoveTo(a.x, a.y);
  surface.LineTo(b.x, b.y);
}

void DrawModules(TMVSurface& surface, const TTurn& turn, TPoint origin, int32_t moduleWidth, int32_t moduleHeight,
                 const TModuleGrid& grid) {
  // A run of dark modules, columns Start..End - 1, repeated on the rows
  // from FirstRow on; both lists stay ordered by Start.
  struct TRun {
    int Start, End, FirstRow;
  };
  TTurnedFills fills(turn);
  // Covers the run's columns from its FirstRow down to endRow, with endRow excluded.
  const auto fill = [&](const TRun& run, int endRow) {
    fills.Add(origin.x + int64_t{run.Start} * moduleWidth, origin.y + int64_t{run.FirstRow} * moduleHeight,
              origin.x + int64_t{run.End} * moduleWidth, origin.y + int64_t{endRow} * moduleHeight);
  };
  std::vector<TRun> open;
  std::vector<TRun> next;
  for (int row = 0; row < grid.Rows; ++row) {
    size_t k = 0;
    int col = 0;
    while (col < grid.Cols) {
      if (!grid.Dark(col, row)) {
        ++col;
        continue;
      }
      const int start = col;
      while (col < grid.Cols && grid.Dark(col, row)) ++col;
      bool continued = false;
      // Walks the open runs that start at or before this run. An exact match (same Start and End)
      // is carried on; any other such run is closed at this row. For example, an open run 2..5
      // from row 0 continues if row 1 also has 2..5, but if row 2 has 2..4 it is filled over rows
      // 0..2 and a new run starts at row 2.
      for (; k < open.size() && open[k].Start <= start; ++k) {
        if (open[k].Start == start && open[k].End == col) {
          next.push_back(open[k]);
          continued = true;
        } else {
          fill(open[k], row);
        }
      }
      // A run that matches no open run starts here, keeping next ordered by Start.
      if (!continued) next.push_back({start, col, row});
    }
    // Open runs to the right of every run on this row have no continuation and end here.
    for (; k < open.size(); ++k) fill(open[k], row);
    open.swap(next);
    next.clear();
  }
  // Runs still open after the last row reach the bottom of the grid.
  for (const TRun& run : open) fill(run, grid.Rows);
  // All rectangles are filled in a single FillRects call.
  fills.Fill(surface);
}

void DrawInvalidMark(TMVSurface& surface, const TRect& box, const TMVPen& pen, bool outline) {
  // The box is blanked white first so the diagonals lie on a clean background.
  surface.SetBrush({clWhite, TBrushStyle::bsSolid});
  surface.FillRect(box);
  surface.SetPen(pen);
  if (outline) {
    // A clear brush makes Rectangle draw only the border over the white fill.
    surface.SetBrush({clWhite, TBrushStyle::bsClear});
    surface.Rectangle(box);
  }
  surface.MoveTo(box.Left, box.Top);
  surface.LineTo(box.Right, box.Bottom);
  surface.MoveTo(box.Left, box.Bottom);
  surface.LineTo(box.Right, box.Top);
}
