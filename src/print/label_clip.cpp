#include "print/label_clip.h"

#include <algorithm>
#include <vector>

#include "model/custom_lab.h"
#include "print/sheet_grid.h"

namespace {
// More label circles than any real sheet holds; a damaged file may claim
// millions of them.
constexpr size_t kMaxCircles = 10000;

// Uniting in pairs keeps every union between paths of similar size.
TMVRegion UniteAll(std::vector<TMVRegion> regions) {
  while (regions.size() > 1) {
    std::vector<TMVRegion> next;
    for (size_t i = 0; i + 1 < regions.size(); i += 2) next.push_back(regions[i].United(regions[i + 1]));
    if (regions.size() % 2 != 0) next.push_back(regions.back());
    regions = std::move(next);
  }
  return regions.empty() ? TMVRegion::Rect({0, 0, 0, 0}) : regions.front();
}
}  // namespace

TMVRegion SheetClipRegion(const TMVCustomLab& lab, TPoint offset) {
  const TMVSheetGrid grid(lab);
  const TMVLabelPlacer placer(lab, offset);
  // Cells off the paper cannot show anything, so only those on it are united.
  const int32_t side = std::max(lab.Measure().PaperWidthRaw(), lab.Measure().PaperHeightRaw());
  const TRect paper{-offset.x, -offset.y, side - offset.x, side - offset.y};
  // Cells that do not move on from one to the next all lie on the first.
  const int32_t rows = placer.Position(2, 1).y > placer.Position(1, 1).y ? grid.Down : 1;
  const int32_t cols = placer.Position(1, 2).x > placer.Position(1, 1).x ? grid.Across : 1;
  std::vector<TMVRegion> circles;
  for (int32_t row = 1; row <= rows && circles.size() < kMaxCircles; ++row) {
    if (placer.Position(row, 1).y >= paper.Bottom) break;
    for (int32_t col = 1; col <= cols && circles.size() < kMaxCircles; ++col) {
      const TRect cell = placer.LabelRect(row, col);
      if (cell.Left >= paper.Right) break;
      if (cell.Intersects(paper)) circles.push_back(TMVRegion::Elliptic(cell));
    }
  }
  return UniteAll(std::move(circles));
}
